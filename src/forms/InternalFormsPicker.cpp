/*
 * Keeps the player's picked forms, restores them from the save on waking and draws random subsets
 * for a run. Pick and Unpick store each change at once, while GetPicked may repair the list in
 * memory only. GetRandomOpened draws from the list as it stands, so call GetPicked before it when
 * the open forms may have changed. A level-up leads to TryPickNewFigure, which adds the new form
 * through Pick.
 */
#include "forms/InternalFormsPicker.h"

#include <utility>

#include <algorithm>
#include <memory>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "forms/InternalFormData.h"
#include "forms/InternalFormReward.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/RewardType.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::Forms {
namespace {

bool Contains(const std::vector<InternalForms>& forms, InternalForms form) {
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// A hand-edited save may repeat a form; a repeated pick would make the distinct draw below never end.
std::vector<InternalForms> WithoutRepeats(const std::vector<InternalForms>& forms) {
    std::vector<InternalForms> result;
    for (const InternalForms form : forms)
        if (!Contains(result, form)) result.push_back(form);
    return result;
}

}  // namespace

InternalFormsPicker::InternalFormsPicker(Settings settings) : _settings(std::move(settings)) {}

void InternalFormsPicker::Awake() {
    Engine::RequireRef(*this, _settings.internalFormData, "internalFormData");
    Engine::RequireRef(*this, _settings.levelData, "levelData");
    Engine::RequireRef(*this, _settings.rewardData, "rewardData");
    const std::vector<InternalForms> open = OpenForms();
    // The minimum cannot exceed what is open: with 3 open forms and a minimum of 4 it becomes 3,
    // or no pick could ever reach it.
    _settings.minPickedCount = std::min(_settings.minPickedCount, static_cast<int>(open.size()));

    const std::shared_ptr<Repository::InternalFormsList> saved = _saveData ? _saveData->PickedInternalForms() : nullptr;
    // Counted after repeats are removed: a saved Cube, Cube, Cone counts as 2 and fails a minimum
    // of 3, so every open form is picked instead.
    if (saved && static_cast<int>(WithoutRepeats(*saved).size()) >= _settings.minPickedCount) {
        _pickedForms = WithoutRepeats(*saved);
    } else {
        _pickedForms = open;
        Store();
    }
    // A pick that is no longer open (the level went down) gives way to every open form, not stored yet.
    if (!AllOpen(open)) _pickedForms = open;

    // The handler captures this, so OnDestroy must unsubscribe it before the component is gone.
    if (auto* levelData = _settings.levelData.Get())
        _levelUpToken = levelData->OnLevelUp.Subscribe([this] { TryPickNewFigure(); });
}

void InternalFormsPicker::OnDestroy() {
    if (auto* levelData = _settings.levelData.Get()) levelData->OnLevelUp.Unsubscribe(&_levelUpToken);
}

std::vector<InternalForms> InternalFormsPicker::GetPicked() {
    const std::vector<InternalForms> open = OpenForms();
    // Either repair changes the picks without storing them; the next Pick or Unpick stores them.
    if (PickedCount() < _settings.minPickedCount || !AllOpen(open)) _pickedForms = open;
    return _pickedForms;
}

bool InternalFormsPicker::Pick(InternalForms type) {
    // Only repeats are refused here. Callers must pass an open form, because a closed one makes
    // the next GetPicked replace the whole list with the open forms.
    if (Contains(_pickedForms, type)) return false;
    _pickedForms.push_back(type);
    Store();
    return true;
}

bool InternalFormsPicker::Unpick(InternalForms type) {
    const auto it = std::find(_pickedForms.begin(), _pickedForms.end(), type);
    if (it == _pickedForms.end()) return false;
    // Strictly greater, so the count after removal still meets the minimum: with a minimum of 4,
    // five picks may drop to four, but at four the callback runs and the pick stays.
    if (PickedCount() > _settings.minPickedCount) {
        _pickedForms.erase(it);
        Store();
        return true;
    }
    if (OnUnpickBetterMin) OnUnpickBetterMin();
    return false;
}

std::vector<InternalForms> InternalFormsPicker::GetRandomOpened(int count) {
    // Asking for as many as are picked, or more, returns the list in pick order without drawing.
    // The loop below therefore has more distinct forms to choose from than it needs, and it ends.
    if (count >= PickedCount()) return _pickedForms;
    std::vector<InternalForms> result;
    if (count <= 0) return result;
    Engine::Random& random = GetScene().GetRandom();
    while (static_cast<int>(result.size()) < count) {
        const InternalForms form = _pickedForms[static_cast<std::size_t>(random.Range(0, PickedCount()))];
        if (!Contains(result, form)) result.push_back(form);
    }
    return result;
}

std::vector<InternalForms> InternalFormsPicker::OpenForms() const {
    std::vector<InternalForms> open;
    // Without a catalogue the list is empty, which also brings the minimum down to 0 in Awake.
    if (const InternalFormData* data = _settings.internalFormData.Get())
        for (const InternalFormModel* model : data->GetAllOpened(false)) open.push_back(model->InternalForm());
    return open;
}

bool InternalFormsPicker::AllOpen(const std::vector<InternalForms>& open) const {
    // An empty pick list passes this test, so GetPicked checks the count as well.
    return std::all_of(_pickedForms.begin(), _pickedForms.end(),
                       [&open](InternalForms form) { return Contains(open, form); });
}

void InternalFormsPicker::Store() const {
    // The save receives a newly made list, so later changes to _pickedForms reach it only through
    // another Store.
    if (_saveData) _saveData->SetPickedInternalForms(std::make_shared<Repository::InternalFormsList>(_pickedForms));
}

void InternalFormsPicker::TryPickNewFigure() {
    std::vector<InternalForms> unpicked;
    for (const InternalForms form : OpenForms())
        if (!Contains(_pickedForms, form)) unpicked.push_back(form);
    // Exactly one form left over means the player had picked all the others. With 5 open and
    // picked, a sixth leaves one and may be added; had the player left one out, two would remain
    // and the choice is respected.
    if (unpicked.size() != 1) return;

    const Rewards::RewardData* rewards = _settings.rewardData.Get();
    const Levels::LevelData* levelData = _settings.levelData.Get();
    if (!rewards || !levelData) return;
    // This needs CurrentLevel to be the new level already when OnLevelUp fires.
    const Rewards::IReward* reward = rewards->GetByLevel(levelData->CurrentLevel());
    if (!reward || reward->RewardType() != Rewards::RewardType::Shape) return;
    const auto* formReward = dynamic_cast<const InternalFormReward*>(reward);
    // The one left over may be a form the player dropped earlier, so it is picked only if this
    // level's reward is that very form.
    if (formReward && formReward->InternalForm() == unpicked.front()) Pick(unpicked.front());
}

}  // namespace Quillo::Forms
