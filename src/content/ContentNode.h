// A value inside a content file, with its path for error messages and typed, checked reads.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quillo::Content {

class ContentFile;

class ContentNode {
public:
    ContentNode(const ContentFile& file, const nlohmann::json& value, std::string path);

    const ContentFile& File() const { return *_file; }
    // "levels[3].experienceNeeded"; empty for the file's root.
    const std::string& Path() const { return _path; }
    const nlohmann::json& Json() const { return *_value; }

    // Throws the ContentError for this entry.
    [[noreturn]] void Fail(const std::string& fault) const;

    // A member of this object; fails when this is not an object or the member is absent.
    ContentNode Member(std::string_view name) const;
    std::optional<ContentNode> OptionalMember(std::string_view name) const;
    // Fails on the first member not in names, so a misspelt member is not silently ignored.
    void ExpectOnlyMembers(std::initializer_list<std::string_view> names) const;
    // The elements of this array, in order.
    std::vector<ContentNode> Elements() const;

    std::int32_t Int() const;
    // An integer of at least minimum.
    std::int32_t Int(std::int32_t minimum) const;
    float Float() const;
    bool Bool() const;
    std::string String() const;
    // A string that is not empty.
    std::string Text() const;

private:
    void ExpectObject() const;

    const ContentFile* _file;
    const nlohmann::json* _value;
    std::string _path;
};

}  // namespace Quillo::Content
