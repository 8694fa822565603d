// The quillo executable: parses the command line and runs the game in a window or headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"
#include "app/WindowApp.h"

int main(int argc, char** argv) {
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
        Quillo::App::WindowApp app(options);
        return app.Run(std::cout, std::cerr);
    }

    Quillo::App::HeadlessApp app(options);
    return app.Run(std::cout, std::cerr);
}
