// The quillo executable: parses the command line and runs the game in a window or headless.
#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"
#include "app/WindowApp.h"

static int RunQuillo(int argc, char** argv, std::chrono::steady_clock::time_point started) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = Quillo::App::ParseCommandLine(arguments);
    if (parsed.error) {
        std::cerr << *parsed.error << "\n";
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::cout << Quillo::App::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "quillo " << QUILLO_VERSION << "\n";
        return 0;
    }
    if (options.hasWindowQuery) return Quillo::App::WindowApp::CanOpenWindow() ? 0 : 1;
    if (!options.headless) {
        Quillo::App::WindowApp app(options, started);
        return app.Run(std::cout, std::cerr);
    }

    Quillo::App::HeadlessApp app(options);
    return app.Run(std::cout, std::cerr);
}

// The last resort: a failure nothing else handled ends the game with one line and exit code 2, not an abort.
int main(int argc, char** argv) {
    // The earliest point the game's own code sees: the frame benchmark times its first frame from here.
    const auto started = std::chrono::steady_clock::now();
    try {
        return RunQuillo(argc, argv, started);
    } catch (const std::exception& error) {
        std::string message = error.what();
        for (char& c : message)
            if (c == '\n' || c == '\r') c = ' ';
        std::cerr << "quillo: unexpected error: " << message << "\n";
    } catch (...) {
        std::cerr << "quillo: unexpected error\n";
    }
    return 2;
}
