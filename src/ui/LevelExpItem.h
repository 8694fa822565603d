// The line "Level: L Exp: E ExpRem: R" on the text of the same object, rewritten every frame while shown.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}
namespace Quillo::Levels {
class LevelData;
}

namespace Quillo::UI {

class LevelExpItem : public Engine::Component {
public:
    explicit LevelExpItem(Levels::LevelData* levelData);

    // The line for the level data as it stands; "ExpRem: " with nothing after it at the last level.
    static std::string Line(const Levels::LevelData& levelData);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Ui::Text> _text;
    Engine::Ref<Levels::LevelData> _levelData;
};

}  // namespace Quillo::UI
