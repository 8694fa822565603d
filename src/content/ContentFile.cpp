#include "content/ContentFile.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentNode.h"

namespace Quillo::Content {

ContentFile::ContentFile(const std::filesystem::path& path) : _displayName(path.string()) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw ContentError(_displayName, "", "cannot be read (missing or not accessible)");
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) throw ContentError(_displayName, "", "cannot be read");
    Parse(text.str());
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
    } catch (const nlohmann::json::parse_error& error) {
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
