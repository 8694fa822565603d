// The form catalogue: the authored start and reward forms, and which of them the player's level has opened.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "forms/InternalFormModel.h"
#include "forms/InternalFormReward.h"
#include "forms/InternalForms.h"
#include "progression/LevelData.h"

namespace Quillo::Forms {

// Lists hand out non-owning pointers to the catalogue's own records, valid while the component lives.
class InternalFormData : public Engine::Component {
public:
    // Authored before the component wakes; the records must not change afterwards.
    void SetStartForms(std::vector<InternalFormModel> startForms) { _startForms = std::move(startForms); }
    void SetFormsRewards(std::vector<InternalFormReward> formsRewards) { _formsRewards = std::move(formsRewards); }
    void SetLevelData(Engine::Ref<Levels::LevelData> levelData) { _levelData = levelData; }

    // Start forms in authored order, then the open reward forms in authored order or, withSort, by OpeningLevel
    // (stable, so equal levels keep authored order).
    std::vector<const InternalFormModel*> GetAllOpened(bool withSort) const;
    // count distinct open forms in draw order; all open forms (reward forms first) when count reaches their number.
    std::vector<const InternalFormModel*> GetRandomOpened(std::int32_t count) const;
    // The record of a catalogue form. Asking for a form outside the catalogue is a programming error: it throws
    // std::out_of_range. Use TryGet for forms read from saved data.
    const InternalFormModel& Get(InternalForms formType) const;
    std::vector<const InternalFormModel*> Get(std::span<const InternalForms> formTypes) const;
    // The record of the form, or none when the catalogue has no such form.
    const InternalFormModel* TryGet(InternalForms formType) const;
    // Start forms, then reward forms, each in authored order.
    std::vector<const InternalFormModel*> GetAll() const { return _allForms; }
    // A copy of the authored reward records.
    std::vector<InternalFormReward> GetAllRewards() const { return _formsRewards; }
    // The authored reward records themselves, for the reward list that keeps pointers to them.
    const std::vector<InternalFormReward>& FormsRewards() const { return _formsRewards; }
    const std::vector<InternalFormModel>& StartForms() const { return _startForms; }

protected:
    void Awake() override;

private:
    std::int32_t CurrentLevel() const;
    bool IsOpen(const InternalFormReward& reward, std::int32_t level) const { return reward.OpeningLevel() <= level; }

    std::vector<InternalFormModel> _startForms;
    std::vector<InternalFormReward> _formsRewards;
    Engine::Ref<Levels::LevelData> _levelData;
    std::vector<const InternalFormModel*> _allForms;
    std::map<InternalForms, const InternalFormModel*> _allFormsDict;
};

}  // namespace Quillo::Forms
