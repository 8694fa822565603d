// "N XP to next level" on the text of the same object, empty at the last level; refreshed when shown.
#pragma once

#include "engine/Component.h"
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

private:
    Engine::Ref<Levels::LevelData> _levelData;
    Engine::Ref<Engine::Ui::Text> _text;
};

}  // namespace Quillo::UI::Gameplay
