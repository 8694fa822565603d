#include "engine/PreferenceStore.h"

#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/DataDirectoryLock.h"
#include "engine/Log.h"

namespace Quillo::Engine {
namespace {

// A preference file is a few dozen bytes; anything far larger is not one of ours.
constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t KeptBrokenFiles = 3;

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = _values.find(key);
    const auto* value = found == _values.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = _values.find(key);
    const auto* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) { return Set(key, value); }

bool PreferenceStore::SetString(std::string_view key, std::string value) { return Set(key, std::move(value)); }

bool PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    return Persist();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found != _values.end()) _values.erase(found);
    return Persist();
}

void PreferenceStore::Load() {
    // Another game's write in progress looks like a leftover; only the lock holder may clear them.
    if (DataDirectoryLock::Holds(_file.parent_path())) AtomicFile::RemoveLeftovers(_file);
    const auto read = AtomicFile::Read(_file, MaxFileBytes);
    if (read.status == AtomicFile::ReadResult::Status::Missing) return;

    std::optional<std::string> problem;
    if (read.status == AtomicFile::ReadResult::Status::Failed) {
        problem = read.error;
    } else if (!IsBlank(read.text)) {
        const auto document = nlohmann::json::parse(read.text, nullptr, false);
        if (document.is_discarded() || !document.is_object()) {
            problem = "not a JSON object";
        } else {
            // Entries that are neither strings nor 32-bit integers cannot have come from this store; they are
            // skipped. Games from before key names skip the strings the same way and keep the integers.
            for (const auto& [key, value] : document.items()) {
                if (value.is_string()) {
                    _values[key] = value.get<std::string>();
                    continue;
                }
                if (!value.is_number_integer()) continue;
                if (value.is_number_unsigned()) {
                    const auto number = value.get<std::uint64_t>();
                    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) continue;
                    _values[key] = static_cast<std::int32_t>(number);
                } else {
                    const auto number = value.get<std::int64_t>();
                    if (number < std::numeric_limits<std::int32_t>::min() ||
                        number > std::numeric_limits<std::int32_t>::max()) {
                        continue;
                    }
                    _values[key] = static_cast<std::int32_t>(number);
                }
            }
        }
    }
    if (!problem) return;
    const auto aside = AtomicFile::SetAside(_file, KeptBrokenFiles);
    Log::Warning("preferences: " + _file.string() + " is unusable (" + *problem + "); " +
                 (aside ? "kept as " + aside->filename().string() : std::string("left in place")) +
                 "; starting from the defaults");
}

bool PreferenceStore::Persist() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : _values) std::visit([&](const auto& held) { document[entry.first] = held; }, entry.second);
    std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The file already holds these very bytes, whole and synced, from this store's last write (a scene load
    // stores the picked palette again each time): writing them again would change nothing on the disk.
    if (_written == text) return true;
    const auto written = AtomicFile::Write(_file, text);
    if (!written) {
        // One line per run of failures, not one per change.
        if (!_lastWriteFailed) Log::Warning("preferences: " + written.error);
        _lastWriteFailed = true;
        return false;
    }
    _lastWriteFailed = false;
    _written = std::move(text);
    return true;
}

}  // namespace Quillo::Engine
