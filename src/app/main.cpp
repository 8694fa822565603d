// The quillo executable: parses the command line and runs the game in a window or headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"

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
    if (options.hasWindowQuery) return 1;  // no window build yet

    Quillo::App::HeadlessApp app(options);
    return app.Run(std::cout, std::cerr);
}
