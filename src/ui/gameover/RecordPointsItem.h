// "RECORD N" with the stored best score, on the text of the same object; refreshed when shown.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}

namespace Quillo::UI::GameOver {

class RecordPointsItem : public Engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::Ui::Text> _text;
};

}  // namespace Quillo::UI::GameOver
