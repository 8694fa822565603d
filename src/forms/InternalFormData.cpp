/*
 * Answers which authored forms exist and which the player's level has opened. Awake gathers
 * pointers to the records of both lists into _allForms and the lookup map, so replacing either
 * list afterwards would leave those pointers dangling. The two opened queries read the lists
 * directly and test the level afresh on each call, while Get and TryGet use the map and ignore the
 * level, so they also find forms that are still closed.
 */
#include "forms/InternalFormData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"

namespace Quillo::Forms {

void InternalFormData::Awake() {
    Engine::RequireRef(*this, _levelData, "levelData");
    _allForms.clear();
    _allFormsDict.clear();
    for (const auto& model : _startForms) _allForms.push_back(&model);
    for (const auto& reward : _formsRewards) _allForms.push_back(&reward);
    // Content validation rejects a form authored twice; should one slip through, the first record is kept.
    for (const auto* model : _allForms) {
        if (!_allFormsDict.emplace(model->InternalForm(), model).second)
            Engine::Log::Error("InternalFormData: form " + std::string(ToString(model->InternalForm())) +
                               " is authored twice; the first record is kept");
    }
}

// Without a level source only the start forms are open.
std::int32_t InternalFormData::CurrentLevel() const {
    return _levelData ? _levelData->CurrentLevel() : std::numeric_limits<std::int32_t>::min();
}

std::vector<const InternalFormModel*> InternalFormData::GetAllOpened(bool withSort) const {
    const auto level = CurrentLevel();
    // Kept as reward pointers because the sort needs OpeningLevel, which InternalFormModel lacks;
    // the insert below converts them to base pointers.
    std::vector<const InternalFormReward*> opened;
    for (const auto& reward : _formsRewards)
        if (IsOpen(reward, level)) opened.push_back(&reward);
    if (withSort)
        std::stable_sort(opened.begin(), opened.end(), [](const InternalFormReward* a, const InternalFormReward* b) {
            return a->OpeningLevel() < b->OpeningLevel();
        });
    std::vector<const InternalFormModel*> result;
    result.reserve(_startForms.size() + opened.size());
    for (const auto& model : _startForms) result.push_back(&model);
    result.insert(result.end(), opened.begin(), opened.end());
    return result;
}

std::vector<const InternalFormModel*> InternalFormData::GetRandomOpened(std::int32_t count) const {
    const auto level = CurrentLevel();
    std::vector<const InternalFormModel*> candidates;
    for (const auto& reward : _formsRewards)
        if (IsOpen(reward, level)) candidates.push_back(&reward);
    for (const auto& model : _startForms) candidates.push_back(&model);

    // Also keeps the draw loop finite: with 5 candidates a count of 5 returns them all undrawn, in
    // list order, and only a smaller count reaches the loop.
    if (count >= static_cast<std::int32_t>(candidates.size())) return candidates;
    std::vector<const InternalFormModel*> result;
    if (count <= 0) return result;
    auto& random = GetScene().GetRandom();
    const int size = static_cast<int>(candidates.size());
    while (static_cast<std::int32_t>(result.size()) < count) {
        // The index stays in bounds only while Range leaves out its upper end.
        const auto* drawn = candidates[static_cast<std::size_t>(random.Range(0, size))];
        // Records are compared by address; a repeat is dropped and another draw made.
        if (std::find(result.begin(), result.end(), drawn) == result.end()) result.push_back(drawn);
    }
    return result;
}

const InternalFormModel& InternalFormData::Get(InternalForms formType) const {
    if (const auto* model = TryGet(formType)) return *model;
    throw std::out_of_range("InternalFormData: no form " + std::string(ToString(formType)) + " in the catalogue");
}

std::vector<const InternalFormModel*> InternalFormData::Get(std::span<const InternalForms> formTypes) const {
    std::vector<const InternalFormModel*> result;
    result.reserve(formTypes.size());
    // One form outside the catalogue throws and no partial list comes back; a form asked for twice
    // appears twice.
    for (const auto formType : formTypes) result.push_back(&Get(formType));
    return result;
}

const InternalFormModel* InternalFormData::TryGet(InternalForms formType) const {
    const auto it = _allFormsDict.find(formType);
    return it == _allFormsDict.end() ? nullptr : it->second;
}

}  // namespace Quillo::Forms
