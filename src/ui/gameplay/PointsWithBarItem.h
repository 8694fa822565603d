// The level-up cue: fires "NewLevel" on the animation controller of the same object at every level-up.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/gameplay/GameplayAnimatorNames.h"

namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Session {
class IStateAnimator;
}

namespace Quillo::UI::Gameplay {

class PointsWithBarItem : public Engine::Component {
public:
    static constexpr const char* NewLevelTrigger = GameplayAnimatorNames::NewLevelTrigger;

    explicit PointsWithBarItem(Levels::LevelData* levelData);

    int LevelUpCues() const { return _cues; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Levels::LevelData> _levelData;
    Engine::Ref<Session::IStateAnimator> _myAnimator;
    Engine::EventToken _levelUpToken;
    int _cues = 0;
};

}  // namespace Quillo::UI::Gameplay
