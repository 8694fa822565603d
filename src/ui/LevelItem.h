// The player's level, or the next level's number, on the text of the same object; refreshed when shown and at every
// change of experience while shown.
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

namespace Quillo::UI {

class LevelItem : public Engine::Component {
public:
    // nextLevel: show the next level's number, and hide at the last level.
    LevelItem(Levels::LevelData* levelData, bool nextLevel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    bool _nextLevel;
    Engine::Ref<Levels::LevelData> _levelData;
    Engine::Ref<Engine::Ui::Text> _text;
    Engine::EventToken _experienceToken;
};

}  // namespace Quillo::UI
