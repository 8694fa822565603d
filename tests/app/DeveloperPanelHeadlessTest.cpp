// The developer panel in the headless binary, driven by keys alone: the developer key opens it, the focus keys
// and Return reach its inputs, typed digits bring its messages into the trace, and set level reaches the save.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each key of the script pressed a fifth of a second after the one before, from one second on.
std::string Script(const std::vector<std::string>& keys) {
    std::string script;
    for (std::size_t i = 0; i < keys.size(); ++i)
        script += std::to_string(1.0 + 0.2 * static_cast<double>(i)).substr(0, 4) + ":" + keys[i] + " ";
    return script;
}

TEST(DeveloperPanelHeadlessTest, KeysOpenThePanelTypeALevelAndAnExperienceAndTheTraceShowsEveryMessage) {
    Quillo::Tests::TemporaryDirectory temporary;
    const fs::path dir = temporary.Path();
    const std::vector<std::string> keys{
        "f12",  // open
        "tab",    "tab",       "return", "4",   "0",   "0",      "backspace",
        "3",  // the level row: 4, 40, 400 (past the ladder), none, 3
        "return", "tab",       "return", "1",   "5",   "0",      "return",  // the experience row: 150
        "tab",    "return",                                                 // set level: 150 is level 4's need
        "tab",    "tab",       "tab",    "tab", "tab", "tab",               // round to the experience row again
        "return", "backspace", "1",      "4",   "9",   "return",            // 149
        "tab",    "return",                                                 // set level
        "escape"};                                                          // back to the menu
    const fs::path out = dir / "out.txt";
    const std::string command = std::string("'") + QUILLO_BINARY + "' --headless --trace --data-dir '" + dir.string() +
                                "' --press \"" + Script(keys) + "\" >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string trace = ReadFile(out);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << trace;

    const std::vector<std::string> story{"screen Developer",
                                         "developer Exp to next level: 190",
                                         "developer Level not found",
                                         "developer Exp to next level: 150",
                                         "developer Exp to next level: 150",
                                         "developer Input exp more then available",
                                         "developer Exp to next level: 150",
                                         "developer level set 3 experience 149",
                                         "screen Menu"};
    std::size_t at = 0;
    for (const auto& line : story) {
        const auto found = trace.find(line + "\n", at);
        ASSERT_NE(found, std::string::npos) << "no \"" << line << "\" in order in\n" << trace;
        at = found + line.size();
    }
    const auto save = nlohmann::json::parse(ReadFile(dir / "data.dat"));
    EXPECT_EQ(save["Level"], 3);
    EXPECT_EQ(save["Experience"], 149);
}

}  // namespace
