// Owns one daily mission's record: what it asks for, its progress, its reward and when it is replaced.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <utility>

#include "engine/Clock.h"
#include "forms/InternalForms.h"
#include "missions/DailyMissionType.h"

namespace Quillo::DailyMissions::Core {

// A moment in time, to a tenth of a microsecond: the precision the save file keeps, and the engine clock's.
using DateTimeTicks = Engine::ClockTicks;
using DateTime = Engine::ClockTime;

// The moment so many seconds later (earlier when negative), held at the ends of what a DateTime holds rather
// than wrapping round to the other end.
DateTime AddSeconds(DateTime moment, std::int64_t seconds);

class DailyMissionModel {
public:
    DailyMissionModel() = default;

    DailyMissionType Type() const { return _type; }
    void SetType(DailyMissionType type) { _type = type; }

    // The hole form to pass; set for every InternalForm mission.
    std::optional<Forms::InternalForms> InternalForm() const { return _internalForm; }
    void SetInternalForm(std::optional<Forms::InternalForms> form) { _internalForm = form; }

    // Walls counted so far, from 0 up to TotalCount.
    std::int32_t CompleteCount() const { return _completeCount; }
    void SetCompleteCount(std::int32_t count) { _completeCount = count; }

    // The mission text with its form markup, made once at generation.
    const std::optional<std::string>& Description() const { return _description; }
    void SetDescription(std::optional<std::string> description) { _description = std::move(description); }

    std::int32_t RewardExperienceValue() const { return _rewardExperienceValue; }
    void SetRewardExperienceValue(std::int32_t value) { _rewardExperienceValue = value; }

    std::int32_t TotalCount() const { return _totalCount; }
    void SetTotalCount(std::int32_t count) { _totalCount = count; }

    bool IsCompleted() const;

    // None while the mission runs; from its completion, the moment it is replaced.
    std::optional<DateTime> ReloadDate() const { return _reloadDate; }
    void SetReloadDate(std::optional<DateTime> date) { _reloadDate = date; }

    bool operator==(const DailyMissionModel&) const = default;

private:
    DailyMissionType _type = DailyMissionType::InternalForm;
    std::optional<Forms::InternalForms> _internalForm;
    std::int32_t _completeCount = 0;
    std::optional<std::string> _description;
    std::int32_t _rewardExperienceValue = 0;
    std::int32_t _totalCount = 0;
    std::optional<DateTime> _reloadDate;
};

}  // namespace Quillo::DailyMissions::Core
