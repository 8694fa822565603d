/*
 * Works out where save data and preferences live, and makes both directories usable before
 * anything is stored. The factories turn environment values, or a single given directory, into two
 * paths that stay fixed in the object. A caller then runs Prepare, which creates and probes the
 * directories, and after it Lock, which opens a lock file inside them and so needs them to exist.
 * Both report trouble as text and stop at the first directory that fails.
 */
#include "engine/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/DataDirectoryLock.h"

namespace Quillo::Engine {
namespace {

constexpr const char* AppDirectoryName = "quillo";
constexpr const char* PreferencesFileName = "preferences.json";

// The name is copied into a string because getenv needs a terminated one, which a string_view does
// not promise.
std::optional<std::string> ReadEnvironment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// The home directory: $HOME, else the password database, else the working directory.
std::filesystem::path HomeDirectory(const DataPaths::EnvironmentLookup& lookup) {
    // An empty HOME counts as unset; otherwise the data paths would become relative to the working
    // directory.
    if (const auto home = lookup("HOME"); home && !home->empty()) return *home;
    // sysconf may answer -1 when the system states no limit, so 16384 bytes stand in for it.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A call that returns 0 can still have found no entry, hence the separate test of found. The
    // strings of entry point into buffer, so the path is built from pw_dir before buffer goes
    // away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    return ".";
}

// An XDG base directory: the variable when it holds an absolute path, else the fallback under home.
std::filesystem::path BaseDirectory(const DataPaths::EnvironmentLookup& lookup, std::string_view variable,
                                    const std::filesystem::path& underHome) {
    if (const auto value = lookup(variable); value && !value->empty()) {
        std::filesystem::path path(*value);
        // A relative value falls through to the home default, so the save location does not depend
        // on where the game was started.
        if (path.is_absolute()) return path;
    }
    return HomeDirectory(lookup) / underHome;
}

std::optional<std::string> PrepareDirectory(const std::filesystem::path& directory) {
    if (const auto created = AtomicFile::CreateDirectories(directory); !created) return created.error;
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) return directory.string() + " is not a directory";
    // Creating or renaming a file in a directory needs search permission as well as write
    // permission.
    if (access(directory.c_str(), W_OK | X_OK) != 0) return directory.string() + " is not writable";
    return std::nullopt;
}

}  // namespace

DataPaths::DataPaths(std::filesystem::path dataDirectory, std::filesystem::path configDirectory)
    : _dataDirectory(std::move(dataDirectory)), _configDirectory(std::move(configDirectory)) {}

DataPaths DataPaths::FromEnvironment() { return FromEnvironment(ReadEnvironment); }

DataPaths DataPaths::FromEnvironment(const EnvironmentLookup& lookup) {
    return DataPaths(BaseDirectory(lookup, "XDG_DATA_HOME", ".local/share") / AppDirectoryName,
                     BaseDirectory(lookup, "XDG_CONFIG_HOME", ".config") / AppDirectoryName);
}

DataPaths DataPaths::InDirectory(const std::filesystem::path& directory) { return DataPaths(directory, directory); }

std::filesystem::path DataPaths::PreferencesFile() const { return _configDirectory / PreferencesFileName; }

std::optional<std::string> DataPaths::Prepare() const {
    if (auto error = PrepareDirectory(_dataDirectory)) return error;
    return PrepareDirectory(_configDirectory);
}

std::optional<std::string> DataPaths::Lock() const {
    if (auto problem = DataDirectoryLock::Acquire(_dataDirectory)) return problem;
    // With InDirectory both paths are the same; the second Acquire then finds the directory
    // already held and succeeds.
    return DataDirectoryLock::Acquire(_configDirectory);
}

}  // namespace Quillo::Engine
