// Owns the preferences: integers and key names in a key-value map, written to its file at once on every change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Quillo::Engine {

class PreferenceStore {
public:
    // Loads the file; a missing file is an empty store, a damaged one is set aside and the store starts empty.
    // The app makes one, at DataPaths::PreferencesFile(), once it holds the directory's lock.
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key holds an integer or a string; asked for the other kind, it answers the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Whether the key holds a value of either kind.
    bool HasKey(std::string_view key) const;
    // These change the value at once and write the file; false when the file could not be written (the
    // value stays in memory and the next change writes it too). A set replaces a value of the other kind.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetString(std::string_view key, std::string value);
    bool DeleteKey(std::string_view key);

    const std::filesystem::path& FilePath() const { return _file; }

private:
    using Value = std::variant<std::int32_t, std::string>;

    void Load();
    bool Set(std::string_view key, Value value);
    bool Persist();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _lastWriteFailed = false;
    // The text of the last successful write, which the file holds while this store owns it.
    std::optional<std::string> _written;
};

}  // namespace Quillo::Engine
