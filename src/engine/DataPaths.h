// Owns where the game keeps its lasting files: the save data directory and the preference file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillo::Engine {

class DataPaths {
public:
    // Reads one environment variable; none when it is unset.
    using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view)>;

    DataPaths(std::filesystem::path dataDirectory, std::filesystem::path configDirectory);

    // $XDG_DATA_HOME/quillo and $XDG_CONFIG_HOME/quillo, defaulting to ~/.local/share/quillo and
    // ~/.config/quillo; unset, empty or relative XDG values are ignored.
    static DataPaths FromEnvironment();
    static DataPaths FromEnvironment(const EnvironmentLookup& lookup);
    // Save data and preferences both in one directory (--data-dir).
    static DataPaths InDirectory(const std::filesystem::path& directory);

    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }
    const std::filesystem::path& ConfigDirectory() const { return _configDirectory; }
    std::filesystem::path PreferencesFile() const;

    // Creates both directories when missing; returns why one cannot be used, or none when both are writable.
    std::optional<std::string> Prepare() const;
    // Locks both directories for this process (DataDirectoryLock), after Prepare and before any store loads;
    // returns one line for the player when another game holds one of them, or none.
    std::optional<std::string> Lock() const;

private:
    std::filesystem::path _dataDirectory;
    std::filesystem::path _configDirectory;
};

}  // namespace Quillo::Engine
