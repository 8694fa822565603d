/*
 * Turns a SaveData snapshot into one line of JSON and back. Write appends straight to a string,
 * whereas Read parses the whole text into a document first and then picks members out by name, so
 * the two directions share the member names and nothing else: a renamed member has to change in
 * both. The read helpers throw on the first member of a wrong type, which abandons the whole
 * record; an unreadable ReloadDate is the exception and is counted in the notes instead.
 */
#include "repository/SaveDataJson.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "repository/IsoDateTime.h"

namespace Quillo::Repository {
namespace {

using DailyMissions::Core::DailyMissionModel;
using DailyMissions::Core::DailyMissionType;
using nlohmann::json;
using nlohmann::ordered_json;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The member name leads the message, as in "Level is not an integer".
[[noreturn]] void Fail(std::string_view member, std::string_view problem) {
    throw SaveDataJson::FormatError(std::string(member) + " " + std::string(problem));
}

// The save is written on the game thread at every timed save, so the compact text is put together directly
// rather than through a document tree; only strings go through the JSON library, for its escaping (invalid
// UTF-8 replaced rather than allowed to stop the save). The bytes are those the library's compact dump gives.
void AppendInt(std::string& out, std::int64_t value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // always fits and its error code needs no test.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendString(std::string& out, const std::string& text) {
    // The dump supplies the surrounding quotes too. Non-ASCII text stays as UTF-8 because the
    // third argument is false, and the replace handler matters because the default one throws on
    // invalid UTF-8.
    out += ordered_json(text).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Each comma is part of the key text that follows it, so Type has to stay first and a new member
// needs its own leading comma. An unset optional is written as null, which ReadMission takes back
// as unset.
void WriteMission(std::string& out, const DailyMissionModel& model) {
    out += R"({"Type":)";
    AppendInt(out, static_cast<std::int32_t>(model.Type()));
    out += R"(,"InternalForm":)";
    if (model.InternalForm())
        AppendInt(out, static_cast<std::int32_t>(*model.InternalForm()));
    else
        out += "null";
    out += R"(,"CompleteCount":)";
    AppendInt(out, model.CompleteCount());
    out += R"(,"Description":)";
    if (model.Description())
        AppendString(out, *model.Description());
    else
        out += "null";
    out += R"(,"RewardExperienceValue":)";
    AppendInt(out, model.RewardExperienceValue());
    out += R"(,"TotalCount":)";
    AppendInt(out, model.TotalCount());
    out += R"(,"IsCompleted":)";
    out += model.IsCompleted() ? "true" : "false";
    out += R"(,"ReloadDate":)";
    if (model.ReloadDate())
        AppendString(out, IsoDateTime::Format(*model.ReloadDate()));
    else
        out += "null";
    out += '}';
}

// The member when present, else null.
const json* Member(const json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// Refuses whatever does not fit instead of cutting it down: 2147483647 passes, 2147483648 "is too
// large" and -2147483649 "is out of range". A number written with a fraction, such as 5.0, is no
// integer here.
std::int32_t ToInt32(const json& value, std::string_view name) {
    if (!value.is_number_integer()) Fail(name, "is not an integer");
    // The parser keeps non-negative integers as unsigned. They are compared as such, since
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range test
    // below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) Fail(name, "is too large");
        return static_cast<std::int32_t>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        Fail(name, "is out of range");
    }
    return static_cast<std::int32_t>(number);
}

// An integer member; 0 when absent.
std::int32_t ReadInt32(const json& object, std::string_view name) {
    // Only a missing member gives 0; one that is present but null reaches ToInt32 and throws.
    const json* value = Member(object, name);
    return value ? ToInt32(*value, name) : 0;
}

// A member that may be null: none when absent or null.
const json* ReadNullable(const json& object, std::string_view name) {
    const json* value = Member(object, name);
    return value == nullptr || value->is_null() ? nullptr : value;
}

std::shared_ptr<DailyMissionModel> ReadMission(const json& mission, SaveDataJson::ReadNotes& notes) {
    if (!mission.is_object()) Fail("a DailyMissionModels entry", "is not an object");
    auto model = std::make_shared<DailyMissionModel>();
    model->SetType(static_cast<DailyMissionType>(ReadInt32(mission, "Type")));
    if (const json* form = ReadNullable(mission, "InternalForm")) {
        model->SetInternalForm(static_cast<Forms::InternalForms>(ToInt32(*form, "InternalForm")));
    }
    model->SetCompleteCount(ReadInt32(mission, "CompleteCount"));
    if (const json* description = ReadNullable(mission, "Description")) {
        if (!description->is_string()) Fail("Description", "is not a string");
        model->SetDescription(description->get<std::string>());
    }
    model->SetRewardExperienceValue(ReadInt32(mission, "RewardExperienceValue"));
    model->SetTotalCount(ReadInt32(mission, "TotalCount"));
    if (const json* date = ReadNullable(mission, "ReloadDate")) {
        // The string test has to come first, as get_ref throws the library's own exception on
        // another type. Both kinds of bad date end as none here and share the fallback below.
        const auto moment = date->is_string() ? IsoDateTime::Parse(date->get_ref<const std::string&>()) : std::nullopt;
        if (!moment) ++notes.unreadableDates;
        model->SetReloadDate(moment.value_or(SaveDataJson::UnreadableDate));
    }
    return model;
}

// Keeps "no list" apart from an empty one: an absent or null member gives a null pointer, [] gives
// a list without entries. Write makes the same distinction, so either survives a round trip.
std::shared_ptr<DailyMissionModelList> ReadMissions(const json& object, SaveDataJson::ReadNotes& notes) {
    const json* missions = ReadNullable(object, "DailyMissionModels");
    if (missions == nullptr) return nullptr;
    if (!missions->is_array()) Fail("DailyMissionModels", "is not an array");
    auto list = std::make_shared<DailyMissionModelList>();
    for (const json& mission : *missions) {
        // A null entry holds no mission; it is dropped rather than handed to the missions as a record.
        if (mission.is_null()) continue;
        list->push_back(ReadMission(mission, notes));
    }
    return list;
}

// Unlike the missions, a null entry is not skipped: [1,null] throws, because ToInt32 accepts
// integers only.
std::shared_ptr<InternalFormsList> ReadForms(const json& object) {
    const json* forms = ReadNullable(object, "PickedInternalForms");
    if (forms == nullptr) return nullptr;
    if (!forms->is_array()) Fail("PickedInternalForms", "is not an array");
    auto list = std::make_shared<InternalFormsList>();
    list->reserve(forms->size());
    for (const json& form : *forms)
        list->push_back(static_cast<Forms::InternalForms>(ToInt32(form, "PickedInternalForms")));
    return list;
}

// These four characters are the white space JSON itself allows; empty text counts as blank too.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::string SaveDataJson::Write(const SaveData& data) {
    std::string out;
    // Only spares regrowth while appending; a longer save still fits.
    out.reserve(1024);
    out += R"({"Level":)";
    AppendInt(out, data.Level());
    out += R"(,"Experience":)";
    AppendInt(out, data.Experience());
    out += R"(,"RecordPoints":)";
    AppendInt(out, data.RecordPoints());
    out += R"(,"DailyMissionModels":)";
    if (const auto& missions = data.DailyMissionModels()) {
        out += '[';
        // A flag rather than an index decides the comma, because null records are skipped: for
        // null, A, B an index test would write a comma before A.
        bool first = true;
        for (const auto& model : *missions) {
            if (!model) continue;
            if (!first) out += ',';
            first = false;
            WriteMission(out, *model);
        }
        out += ']';
    } else {
        out += "null";
    }
    out += R"(,"PickedInternalForms":)";
    if (const auto& forms = data.PickedInternalForms()) {
        out += '[';
        for (std::size_t i = 0; i < forms->size(); ++i) {
            if (i > 0) out += ',';
            AppendInt(out, static_cast<std::int32_t>((*forms)[i]));
        }
        out += ']';
    } else {
        out += "null";
    }
    out += R"(,"AttemptNumber":)";
    AppendInt(out, data.AttemptNumber());
    out += "}\n";
    return out;
}

std::optional<SaveData> SaveDataJson::Read(std::string_view text, ReadNotes* notes) {
    // Takes the counts when the caller passes no notes, so the helpers can count without a null
    // test. Counts are added to the caller's notes, not reset first.
    ReadNotes unused;
    ReadNotes& kept = notes ? *notes : unused;
    // Removed before the blank test, so that a text holding just the mark gives none instead of a
    // FormatError.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (IsBlank(text)) return std::nullopt;
    // With exceptions switched off, bad text comes back as a discarded value, which the next line
    // turns into the FormatError callers are promised.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw FormatError("not JSON, or cut off");
    if (document.is_null()) return std::nullopt;
    if (!document.is_object()) throw FormatError("the top level is not an object");
    // C++ leaves the evaluation order of these arguments open, so when several members are bad,
    // which one the error names is not fixed.
    return SaveData(ReadInt32(document, "Level"), ReadInt32(document, "Experience"),
                    ReadInt32(document, "RecordPoints"), ReadMissions(document, kept), ReadForms(document),
                    ReadInt32(document, "AttemptNumber"));
}

}  // namespace Quillo::Repository
