// Owns the integer preferences: a key-value map kept in memory and written to its file at once on every change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quillo::Engine {

class PreferenceStore {
public:
    // Loads the file; a missing file is an empty store, a damaged one is set aside and the store starts empty.
    // The app makes one, at DataPaths::PreferencesFile(), once it holds the directory's lock.
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    bool HasKey(std::string_view key) const;
    // Both change the value at once and write the file; false when the file could not be written (the
    // value stays in memory and the next change writes it too).
    bool SetInt(std::string_view key, std::int32_t value);
    bool DeleteKey(std::string_view key);

    const std::filesystem::path& FilePath() const { return _file; }

private:
    void Load();
    bool Persist();

    std::filesystem::path _file;
    std::map<std::string, std::int32_t, std::less<>> _values;
    bool _lastWriteFailed = false;
    // The text of the last successful write, which the file holds while this store owns it.
    std::optional<std::string> _written;
};

}  // namespace Quillo::Engine
