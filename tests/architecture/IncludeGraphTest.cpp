// The include graph of src/ against the layers and the game's folder dependencies written in ARCHITECTURE.md.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "repository/TemporaryDirectory.h"

namespace fs = std::filesystem;

namespace {

// Which folders each game folder may include, as ARCHITECTURE.md lists them.
using FolderDependencies = std::map<std::string, std::set<std::string>>;

// The layers each layer may include. Every folder of src/ that is not named here is a game folder.
const std::map<std::string, std::set<std::string>> LayerIncludes = {
    {"engine", {"engine"}},
    {"game", {"engine", "game"}},
    {"content", {"engine", "content"}},
    {"scene", {"engine", "game", "content", "scene"}},
    {"render", {"engine", "render"}},
    {"app", {"engine", "content", "scene", "render", "app"}},
};

// Headers a layer may include beyond its layers, one by one.
const std::map<std::string, std::set<std::string>> HeaderExceptions = {
    // The game's records and enumerations the content files are read into; never a component.
    {"content",
     {"biomes/core/BiomeTables.h", "biomes/core/BiomeTypes.h", "forms/ExternalForms.h", "forms/InternalFormModel.h",
      "forms/InternalFormReward.h", "forms/InternalForms.h", "progression/ColorPallete.h",
      "progression/ColorPalleteReward.h", "progression/LevelInfo.h", "session/KeyValueModel.h",
      "walls/constructor/WallTypes.h", "walls/textures/WallSkins.h",
      // The animator names the code sets and waits for, which the content check holds the controllers to.
      "cameras/TrackingCameraAnimationsTriggers.h", "cameras/TrackingCameraPositions.h",
      "cameras/TrackingCameraStateTags.h", "cameras/extensions/EnumExtensions.h", "session/StartSessionAnimatorNames.h",
      "ui/gameplay/GameplayAnimatorNames.h", "ui/switchform/SwitchFormAnimatorNames.h",
      "ui/dailymissions/CompleteDailyMissionAnimatorNames.h"}},
    // The --now option is read with the save file's own date-time reader.
    {"app", {"repository/IsoDateTime.h"}},
};

const std::set<std::string> NonGameFolders = {"engine", "content", "scene", "render", "app"};

std::string LayerOf(const std::string& folder) { return NonGameFolders.contains(folder) ? folder : "game"; }

std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "no other game folder" : text;
}

// Reads the lines "- `folder` -> `other` `another` ..." of the architecture guide.
FolderDependencies ReadFolderDependencies(const std::string& guide) {
    FolderDependencies dependencies;
    const std::regex line(R"(^- `([a-z]+)` ->(( `[a-z]+`)*)\s*$)");
    const std::regex name("`([a-z]+)`");
    std::istringstream lines(guide);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        if (!std::regex_match(text, match, line)) continue;
        auto& targets = dependencies[match[1].str()];
        const std::string list = match[2].str();
        for (std::sregex_iterator it(list.begin(), list.end(), name), end; it != end; ++it) targets.insert((*it)[1]);
    }
    return dependencies;
}

// One line per include of a src/ header that the layers or the folder dependencies do not allow.
std::vector<std::string> Violations(const fs::path& src, const FolderDependencies& folders) {
    std::set<std::string> sourceFolders;
    for (const auto& entry : fs::directory_iterator(src))
        if (entry.is_directory()) sourceFolders.insert(entry.path().filename().string());

    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> violations;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string folder = relative.begin()->string();
        const std::string layer = LayerOf(folder);
        std::ifstream file(entry.path());
        for (std::string text; std::getline(file, text);) {
            std::smatch match;
            if (!std::regex_search(text, match, include)) continue;
            const std::string header = match[1].str();
            const std::string target = fs::path(header).begin()->string();
            if (target == folder || !sourceFolders.contains(target)) continue;
            const std::string where = "src/" + relative.generic_string() + ": #include \"" + header + "\": ";
            const auto exceptions = HeaderExceptions.find(layer);
            if (exceptions != HeaderExceptions.end() && exceptions->second.contains(header)) continue;
            const auto& allowed = LayerIncludes.at(layer);
            const std::string targetLayer = LayerOf(target);
            if (!allowed.contains(targetLayer)) {
                violations.push_back(where + layer + " may include " + Joined(allowed));
            } else if (layer == "game" && targetLayer == "game") {
                const auto listed = folders.find(folder);
                if (listed == folders.end() || !listed->second.contains(target))
                    violations.push_back(where + "the game folder " + folder + " may include " +
                                         Joined(listed == folders.end() ? std::set<std::string>{} : listed->second) +
                                         " (ARCHITECTURE.md, Layers)");
            }
        }
    }
    std::sort(violations.begin(), violations.end());
    return violations;
}

std::string ReadText(const fs::path& path) {
    std::ifstream stream(path);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(IncludeGraph, EveryIncludeOfSrcFollowsTheLayersAndTheWrittenFolderDependencies) {
    const fs::path root = QUILLO_SOURCE_DIR;
    const FolderDependencies folders = ReadFolderDependencies(ReadText(root / "ARCHITECTURE.md"));
    ASSERT_FALSE(folders.empty()) << "ARCHITECTURE.md lists no folder dependencies of the game";
    const auto violations = Violations(root / "src", folders);
    std::string report;
    for (const auto& violation : violations) report += violation + "\n";
    EXPECT_TRUE(violations.empty()) << violations.size() << " include(s) against the layers:\n" << report;
}

// A small tree of src/ shows what the walk lets through and what it reports.
TEST(IncludeGraph, ReportsUpwardIncludesAndUnlistedFolderDependenciesOnly) {
    struct Case {
        const char* file;
        const char* include;
        bool reported;
    };
    const Case cases[] = {
        {"render/View.cpp", "engine/Scene.h", false},
        {"render/View.cpp", "player/Figure.h", true},         // upward: the renderer draws the engine's model
        {"render/Icons.h", "forms/InternalForms.h", true},    // the renderer knows no game header
        {"app/Main.cpp", "repository/IsoDateTime.h", false},  // a listed exception
        {"engine/Scene.cpp", "walls/Wall.h", true},           // the engine knows nothing of the game
        {"content/Loader.cpp", "walls/Wall.h", true},         // content reads records, not components
        {"content/Loader.cpp", "forms/InternalForms.h", false},
        {"walls/Wall.cpp", "player/Figure.h", false},      // listed
        {"walls/Wall.cpp", "scene/SceneBuilder.h", true},  // the game never includes the scene
        {"player/Figure.cpp", "walls/Wall.h", true},       // not listed
        {"scene/Builder.cpp", "player/Figure.h", false},
        {"app/Main.cpp", "stb_image_write.h", false},  // not a header of src/
    };
    const FolderDependencies folders = ReadFolderDependencies("Folders:\n- `walls` -> `player`\n- `player` ->\n");
    ASSERT_EQ(folders.size(), 2u);
    for (const Case& c : cases) {
        const Quillo::Tests::TemporaryDirectory tree;
        for (const char* folder : {"engine", "content", "scene", "render", "app", "walls", "player", "forms"})
            fs::create_directories(tree.Path() / folder);
        std::ofstream(tree.Path() / c.file) << "// a file\n#include <vector>\n  #  include \"" << c.include << "\"\n";
        const auto violations = Violations(tree.Path(), folders);
        EXPECT_EQ(violations.size(), c.reported ? 1u : 0u) << c.file << " including " << c.include;
        if (c.reported && violations.size() == 1u) {
            EXPECT_THAT(violations[0], testing::HasSubstr(c.file));
        }
    }
}

}  // namespace
