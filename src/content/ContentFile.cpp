#include "content/ContentFile.h"

#include <set>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentNode.h"
#include "engine/AtomicFile.h"

namespace Quillo::Content {
namespace {

// Authored tables are a few kilobytes; a far larger file is not content, and is not read into memory.
constexpr std::size_t MaxFileBytes = 16 << 20;

}  // namespace

ContentFile::ContentFile(const std::filesystem::path& path) : _displayName(path.string()) {
    // Read like the save file: a regular file only, opened without blocking, within a size cap, so a pipe or a
    // device at the path gives an error instead of a hang or an endless read.
    const auto read = Engine::AtomicFile::Read(path, MaxFileBytes);
    if (read.status == Engine::AtomicFile::ReadResult::Status::Missing)
        throw ContentError(_displayName, "", "cannot be read: no such file");
    if (read.status == Engine::AtomicFile::ReadResult::Status::Failed) throw ContentError(_displayName, "", read.error);
    Parse(read.text);
}

ContentFile::ContentFile(std::string displayName, const std::string& text) : _displayName(std::move(displayName)) {
    Parse(text);
}

void ContentFile::Parse(const std::string& text) {
    // nlohmann keeps the last of repeated members silently; an authored file repeating one is a mistake.
    std::vector<std::set<std::string>> openObjects;
    std::string repeated;
    const nlohmann::json::parser_callback_t callback = [&](int, nlohmann::json::parse_event_t event,
                                                           nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            openObjects.emplace_back();
        } else if (event == Event::object_end) {
            if (!openObjects.empty()) openObjects.pop_back();
        } else if (event == Event::key && !openObjects.empty() && repeated.empty()) {
            const auto name = parsed.get<std::string>();
            if (!openObjects.back().insert(name).second) repeated = name;
        }
        return true;
    };
    try {
        _json = nlohmann::json::parse(text, callback);
    } catch (const nlohmann::json::exception& error) {
        // Every parser error, not only syntax: a number beyond a double's range is out_of_range.
        std::string message = error.what();
        if (const auto end = message.find("] "); message.starts_with("[json.exception") && end != std::string::npos)
            message.erase(0, end + 2);
        throw ContentError(_displayName, "", "is not valid JSON: " + message);
    }
    if (!repeated.empty())
        throw ContentError(_displayName, "", "member \"" + repeated + "\" is written twice in one object");
}

ContentNode ContentFile::Root() const { return ContentNode(*this, _json, ""); }

}  // namespace Quillo::Content
