/*
 * Listens for level-ups from Start to OnDestroy, counting each one and passing it on as a trigger
 * to the state animator found on the same object.
 */
#include "ui/gameplay/PointsWithBarItem.h"

#include "engine/RequiredRef.h"
#include "progression/LevelData.h"
#include "session/IStateAnimator.h"

namespace Quillo::UI::Gameplay {

PointsWithBarItem::PointsWithBarItem(Levels::LevelData* levelData) : _levelData(levelData) {}

void PointsWithBarItem::Awake() { Engine::RequireRef(*this, _levelData, "levelData"); }

void PointsWithBarItem::Start() {
    _myAnimator = GetComponent<Session::IStateAnimator>();
    if (auto* levels = _levelData.Get())
        _levelUpToken = levels->OnLevelUp.Subscribe([this] {
            // Counted before the animator check, so LevelUpCues also rises when there is none.
            ++_cues;
            if (auto* animator = _myAnimator.Get()) animator->SetTrigger(NewLevelTrigger);
        });
}

void PointsWithBarItem::OnDestroy() {
    if (auto* levels = _levelData.Get()) levels->OnLevelUp.Unsubscribe(&_levelUpToken);
}

}  // namespace Quillo::UI::Gameplay
