/*
 * Builds a new mission record in two steps: the first gathers the forms held by the container's
 * missions, the second draws a wall count and then a form and fills in the record. The count is
 * drawn before the open forms are looked at, so one random draw is used up even when no form is
 * open and no record comes back.
 */
#include "missions/DailyMissionModelGenerator.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Random.h"
#include "forms/InternalFormData.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "progression/LevelData.h"

namespace Quillo::DailyMissions::Core {
namespace {

// The lambda takes an unsigned char because toupper is undefined for negative char values. Letters
// are converted one byte at a time.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// The random source is a plain pointer used without a check, so it must be set and outlive the
// generator. Missing form data means no record.
DailyMissionModelGenerator::DailyMissionModelGenerator(Forms::InternalFormData* internalFormData,
                                                       Levels::LevelData* levelData, Engine::Random* random)
    : _internalFormData(internalFormData), _levelData(levelData), _random(random) {}

std::shared_ptr<DailyMissionModel> DailyMissionModelGenerator::GetDailyMissionModel(
    DailyMissionType type, const ActiveDailyMissionsContainer& container) const {
    if (type != DailyMissionType::InternalForm) return nullptr;
    const auto* formData = _internalFormData.Get();
    if (!formData) return nullptr;
    std::vector<Forms::InternalForms> usedForms;
    for (const auto& mission : container.DailyMissions())
        if (mission->Model() && mission->Model()->InternalForm())
            usedForms.push_back(*mission->Model()->InternalForm());
    return GetInternalFormDailyMissionModel(*formData, usedForms);
}

std::shared_ptr<DailyMissionModel> DailyMissionModelGenerator::GetInternalFormDailyMissionModel(
    const Forms::InternalFormData& internalFormData, const std::vector<Forms::InternalForms>& excludeForms) const {
    const auto [min, max] = GetCountRangesForInternalForm();
    // Range leaves out its upper end, so max + 1 lets max itself be drawn: {14, 22} gives 14 to 22
    // walls.
    const std::int32_t count = _random->Range(min, max + 1);

    // Drawn among the open forms no other mission uses, which is what drawing again until the form is free
    // gives, but ends when every open form is taken: then a form may repeat.
    const auto opened = internalFormData.GetAllOpened(false);
    std::vector<const Forms::InternalFormModel*> free;
    for (const auto* form : opened)
        if (std::find(excludeForms.begin(), excludeForms.end(), form->InternalForm()) == excludeForms.end())
            free.push_back(form);
    const auto& candidates = free.empty() ? opened : free;
    if (candidates.empty()) return nullptr;
    const auto* form = candidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(candidates.size())))];

    auto model = std::make_shared<DailyMissionModel>();
    model->SetType(DailyMissionType::InternalForm);
    model->SetDescription("Pass " + std::to_string(count) + " <form>" + UpperCase(form->Name()) + "</form> walls");
    model->SetInternalForm(form->InternalForm());
    model->SetCompleteCount(0);
    // A mission of 20 walls pays 20 * 10 = 200 experience.
    model->SetRewardExperienceValue(count * RewardPerWall);
    model->SetTotalCount(count);
    model->SetReloadDate(std::nullopt);
    return model;
}

std::pair<std::int32_t, std::int32_t> DailyMissionModelGenerator::GetCountRangesForInternalForm() const {
    // Without level data the lowest range applies. Level 9 asks for 14 to 22 walls and level 10
    // for 20 to 30; both ends rise from each range to the next.
    const std::int32_t level = _levelData ? _levelData->CurrentLevel() : 0;
    if (level <= 9) return {14, 22};
    if (level <= 19) return {20, 30};
    if (level <= 29) return {28, 35};
    if (level <= 39) return {35, 42};
    return {42, MaxCount};
}

}  // namespace Quillo::DailyMissions::Core
