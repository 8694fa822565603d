#include "repository/SaveDataJson.h"

#include <cstdint>
#include <limits>
#include <memory>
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

[[noreturn]] void Fail(std::string_view member, std::string_view problem) {
    throw SaveDataJson::FormatError(std::string(member) + " " + std::string(problem));
}

ordered_json WriteMission(const DailyMissionModel& model) {
    ordered_json mission = ordered_json::object();
    mission["Type"] = static_cast<std::int32_t>(model.Type());
    mission["InternalForm"] =
        model.InternalForm() ? ordered_json(static_cast<std::int32_t>(*model.InternalForm())) : ordered_json(nullptr);
    mission["CompleteCount"] = model.CompleteCount();
    mission["Description"] = model.Description() ? ordered_json(*model.Description()) : ordered_json(nullptr);
    mission["RewardExperienceValue"] = model.RewardExperienceValue();
    mission["TotalCount"] = model.TotalCount();
    mission["IsCompleted"] = model.IsCompleted();
    mission["ReloadDate"] =
        model.ReloadDate() ? ordered_json(IsoDateTime::Format(*model.ReloadDate())) : ordered_json(nullptr);
    return mission;
}

// The member when present, else null.
const json* Member(const json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::int32_t ToInt32(const json& value, std::string_view name) {
    if (!value.is_number_integer()) Fail(name, "is not an integer");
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
    const json* value = Member(object, name);
    return value ? ToInt32(*value, name) : 0;
}

// A member that may be null: none when absent or null.
const json* ReadNullable(const json& object, std::string_view name) {
    const json* value = Member(object, name);
    return value == nullptr || value->is_null() ? nullptr : value;
}

std::shared_ptr<DailyMissionModel> ReadMission(const json& mission) {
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
        if (!date->is_string()) Fail("ReloadDate", "is not a string");
        const auto moment = IsoDateTime::Parse(date->get_ref<const std::string&>());
        if (!moment) Fail("ReloadDate", "is not an ISO 8601 date-time");
        model->SetReloadDate(*moment);
    }
    return model;
}

std::shared_ptr<DailyMissionModelList> ReadMissions(const json& object) {
    const json* missions = ReadNullable(object, "DailyMissionModels");
    if (missions == nullptr) return nullptr;
    if (!missions->is_array()) Fail("DailyMissionModels", "is not an array");
    auto list = std::make_shared<DailyMissionModelList>();
    for (const json& mission : *missions) {
        // A null entry holds no mission; it is dropped rather than handed to the missions as a record.
        if (mission.is_null()) continue;
        list->push_back(ReadMission(mission));
    }
    return list;
}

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

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::string SaveDataJson::Write(const SaveData& data) {
    ordered_json document = ordered_json::object();
    document["Level"] = data.Level();
    document["Experience"] = data.Experience();
    document["RecordPoints"] = data.RecordPoints();
    if (const auto& missions = data.DailyMissionModels()) {
        ordered_json list = ordered_json::array();
        for (const auto& model : *missions) {
            if (model) list.push_back(WriteMission(*model));
        }
        document["DailyMissionModels"] = std::move(list);
    } else {
        document["DailyMissionModels"] = nullptr;
    }
    if (const auto& forms = data.PickedInternalForms()) {
        ordered_json list = ordered_json::array();
        for (const auto form : *forms) list.push_back(static_cast<std::int32_t>(form));
        document["PickedInternalForms"] = std::move(list);
    } else {
        document["PickedInternalForms"] = nullptr;
    }
    document["AttemptNumber"] = data.AttemptNumber();
    // Invalid UTF-8 in a description is replaced rather than allowed to stop the save.
    return document.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::optional<SaveData> SaveDataJson::Read(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (IsBlank(text)) return std::nullopt;
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw FormatError("not JSON, or cut off");
    if (document.is_null()) return std::nullopt;
    if (!document.is_object()) throw FormatError("the top level is not an object");
    return SaveData(ReadInt32(document, "Level"), ReadInt32(document, "Experience"),
                    ReadInt32(document, "RecordPoints"), ReadMissions(document), ReadForms(document),
                    ReadInt32(document, "AttemptNumber"));
}

}  // namespace Quillo::Repository
