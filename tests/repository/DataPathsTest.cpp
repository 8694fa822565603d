// Where the save data and preferences go: XDG directories, their defaults and one directory for both.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/DataPaths.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {
namespace {

using Engine::DataPaths;

// Builds the paths from a map standing in for the process environment, so the cases don't depend
// on the variables of the machine running them. The lookup captures the map by value and so keeps
// its own copy. A name missing from the map gives nullopt, while a variable set to "" gives an
// empty string, which keeps unset and empty apart.
DataPaths FromVariables(std::map<std::string, std::string> variables) {
    return DataPaths::FromEnvironment([variables](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        if (found == variables.end()) return std::nullopt;
        return found->second;
    });
}

TEST(DataPaths, FollowTheXdgDirectoriesAndFallBackUnderHome) {
    const struct {
        std::map<std::string, std::string> variables;
        const char* data;
        const char* config;
    } cases[] = {
        {{{"HOME", "/home/ada"}}, "/home/ada/.local/share/quillo", "/home/ada/.config/quillo"},
        {{{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, "/d/quillo", "/c/quillo"},
        // Empty or relative values are not base directories.
        {{{"HOME", "/home/ada"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "relative/dir"}},
         "/home/ada/.local/share/quillo",
         "/home/ada/.config/quillo"},
    };
    // Each directory is resolved on its own: in the last case an empty data value and a relative
    // config value each fall back under HOME.
    for (const auto& c : cases) {
        const DataPaths paths = FromVariables(c.variables);
        EXPECT_EQ(paths.DataDirectory(), c.data);
        EXPECT_EQ(paths.ConfigDirectory(), c.config);
        EXPECT_EQ(paths.PreferencesFile(), std::filesystem::path(c.config) / "preferences.json");
    }
    // Without HOME the account's home directory is used.
    EXPECT_TRUE(FromVariables({}).DataDirectory().is_absolute());
}

TEST(DataPaths, OneDirectoryHoldsBothAndIsPreparedOrRefused) {
    const TemporaryDirectory dir;
    const DataPaths paths = DataPaths::InDirectory(dir / "a" / "b");
    EXPECT_EQ(paths.DataDirectory(), paths.ConfigDirectory());
    EXPECT_EQ(paths.PreferencesFile(), dir / "a" / "b" / "preferences.json");
    // Here nullopt means success and a value means refusal. Both "a" and "b" are missing before
    // this call, so it has to create the parent as well.
    EXPECT_EQ(paths.Prepare(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));

    // A regular file blocks the path in two ways: as the wanted directory itself, then as its
    // parent.
    dir.Write("file", "");
    EXPECT_NE(DataPaths::InDirectory(dir / "file").Prepare(), std::nullopt);
    EXPECT_NE(DataPaths::InDirectory(dir / "file" / "below").Prepare(), std::nullopt);
}

}  // namespace
}  // namespace Quillo::Tests
