// The quillo executable: parses the command line and runs the game in a window or headless.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"
#ifndef QUILLO_HEADLESS_ONLY
#include "app/WindowApp.h"
#endif

static int RunQuillo(int argc, char** argv) {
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
#ifdef QUILLO_HEADLESS_ONLY
    // The headless build has no window to open.
    if (options.hasWindowQuery) return 1;
    if (!options.headless) {
        std::cerr << "quillo: this build runs headless only (--headless)\n";
        return 2;
    }
#else
    if (options.hasWindowQuery) return Quillo::App::WindowApp::CanOpenWindow() ? 0 : 1;
    if (!options.headless) {
        Quillo::App::WindowApp app(options);
        return app.Run(std::cout, std::cerr);
    }
#endif

    Quillo::App::HeadlessApp app(options);
    return app.Run(std::cout, std::cerr);
}

// The last resort: a failure nothing else handled ends the game with one line and exit code 2, not an abort.
int main(int argc, char** argv) {
    try {
        return RunQuillo(argc, argv);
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
