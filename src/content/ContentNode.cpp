/*
 * Wraps one JSON value with its file and path, so that every failed read names the exact entry.
 * Member, OptionalMember and Elements step down the tree and extend the path; the typed reads
 * check kind and range before converting. All failures go through Fail, which throws.
 */
#include "content/ContentNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/ContentError.h"
#include "content/ContentFile.h"

namespace Quillo::Content {

// Stores pointers to the file and the value, so the ContentFile must outlive its nodes and stay
// where it is.
ContentNode::ContentNode(const ContentFile& file, const nlohmann::json& value, std::string path)
    : _file(&file), _value(&value), _path(std::move(path)) {}

void ContentNode::Fail(const std::string& fault) const { throw ContentError(_file->DisplayName(), _path, fault); }

void ContentNode::ExpectObject() const {
    if (!_value->is_object()) Fail("must be an object");
}

ContentNode ContentNode::Member(std::string_view name) const {
    if (auto member = OptionalMember(name)) return *member;
    // Names the absent member, not its parent: "level" missing in levels[3] is reported as
    // "levels[3].level". The temporary node borrows this value only to carry that path.
    const auto path = _path.empty() ? std::string(name) : _path + "." + std::string(name);
    ContentNode(*_file, *_value, path).Fail("is missing");
}

// Absence alone gives nullopt. A member written as null is returned and fails at its typed read.
std::optional<ContentNode> ContentNode::OptionalMember(std::string_view name) const {
    ExpectObject();
    const auto it = _value->find(name);
    if (it == _value->end()) return std::nullopt;
    return ContentNode(*_file, *it, _path.empty() ? std::string(name) : _path + "." + std::string(name));
}

void ContentNode::ExpectOnlyMembers(std::initializer_list<std::string_view> names) const {
    ExpectObject();
    for (const auto& [key, value] : _value->items()) {
        if (std::find(names.begin(), names.end(), key) != names.end()) continue;
        ContentNode(*_file, value, _path.empty() ? key : _path + "." + key).Fail("is not a known member");
    }
}

// An empty array gives an empty vector; callers that need entries check the count.
std::vector<ContentNode> ContentNode::Elements() const {
    if (!_value->is_array()) Fail("must be an array");
    std::vector<ContentNode> elements;
    elements.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i)
        elements.emplace_back(*_file, (*_value)[i], _path + "[" + std::to_string(i) + "]");
    return elements;
}

std::int32_t ContentNode::Int() const {
    // Unsigned values are tested first, since reading 18446744073709551615 as a signed 64-bit
    // number would turn it into -1 and pass the range check. A number such as 3.0 is stored as
    // floating point and refused.
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            Fail("is out of range for a 32-bit integer");
        return static_cast<std::int32_t>(value);
    }
    if (!_value->is_number_integer()) Fail("must be an integer");
    const auto value = _value->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Fail("is out of range for a 32-bit integer");
    return static_cast<std::int32_t>(value);
}

std::int32_t ContentNode::Int(std::int32_t minimum) const {
    const auto value = Int();
    if (value < minimum) Fail("must be at least " + std::to_string(minimum) + ", is " + std::to_string(value));
    return value;
}

// Accepts integers as well, so 5 reads as 5.0.
float ContentNode::Float() const {
    if (!_value->is_number()) Fail("must be a number");
    // Converting a double beyond a float's range is undefined, so it is refused here.
    const auto value = _value->get<double>();
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) Fail("is out of range for a float");
    return static_cast<float>(value);
}

bool ContentNode::Bool() const {
    if (!_value->is_boolean()) Fail("must be true or false");
    return _value->get<bool>();
}

std::string ContentNode::String() const {
    if (!_value->is_string()) Fail("must be a string");
    return _value->get<std::string>();
}

std::string ContentNode::Text() const {
    auto text = String();
    if (text.empty()) Fail("must not be empty");
    return text;
}

}  // namespace Quillo::Content
