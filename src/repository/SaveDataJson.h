// Owns the text of the save file: one compact JSON object with the six values, then a line feed.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "repository/SaveData.h"

namespace Quillo::Repository {

class SaveDataJson {
public:
    // Thrown for text that is not a save record (not JSON, cut off, wrong member types).
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Members in their fixed order, enumerations as numbers, IsCompleted derived, a line feed at the end.
    static std::string Write(const SaveData& data);

    // The record, or none when the text holds no object (empty, white space or the literal null).
    // Accepts a leading byte-order mark, white space and members in any order; ignores unknown members,
    // and IsCompleted; absent members read as their empty values. Throws FormatError otherwise.
    static std::optional<SaveData> Read(std::string_view text);
};

}  // namespace Quillo::Repository
