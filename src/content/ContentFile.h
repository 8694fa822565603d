// One parsed content file: its JSON tree and the name its error messages carry.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Quillo::Content {

class ContentNode;

class ContentFile {
public:
    // Reads and parses the file; throws ContentError when it is missing, unreadable, not JSON or repeats a member.
    explicit ContentFile(const std::filesystem::path& path);
    // For tests and tools: parses text as if it were the named file.
    ContentFile(std::string displayName, const std::string& text);

    const std::string& DisplayName() const { return _displayName; }
    ContentNode Root() const;

private:
    void Parse(const std::string& text);

    std::string _displayName;
    nlohmann::json _json;
};

}  // namespace Quillo::Content
