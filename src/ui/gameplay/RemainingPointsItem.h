// "N XP to next level" on the text of the same object, empty at the last level; refreshed when shown and at
// every change of experience while shown.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}
namespace Quillo::Levels {
class LevelData;
}

namespace Quillo::UI::Gameplay {

class RemainingPointsItem : public Engine::Component {
public:
    explicit RemainingPointsItem(Levels::LevelData* levelData);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<Levels::LevelData> _levelData;
    Engine::Ref<Engine::Ui::Text> _text;
    Engine::EventToken _experienceToken;
};

}  // namespace Quillo::UI::Gameplay
