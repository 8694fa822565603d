// Owns the text of the save file: one compact JSON object with the six values, then a line feed.
#pragma once

#include <cstdint>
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

    // What a read let pass that the player should hear about.
    struct ReadNotes {
        // Mission records whose ReloadDate could not be read; each reads as UnreadableDate.
        std::int32_t unreadableDates = 0;
    };

    // A ReloadDate that cannot be read (no date-time, not a string) reads as the earliest moment there is: the
    // mission is due at once and replaced at load, and the rest of the file is kept.
    static constexpr DailyMissions::Core::DateTime UnreadableDate = DailyMissions::Core::DateTime::min();

    // Members in their fixed order, enumerations as numbers, IsCompleted derived, a line feed at the end.
    static std::string Write(const SaveData& data);

    // The record, or none when the text holds no object (empty, white space or the literal null).
    // Accepts a leading byte-order mark, white space and members in any order; ignores unknown members,
    // and IsCompleted; absent members read as their empty values. Throws FormatError otherwise.
    static std::optional<SaveData> Read(std::string_view text, ReadNotes* notes = nullptr);
};

}  // namespace Quillo::Repository
