// "RECORD N" with the stored best score, on the text of the same object; refreshed when shown.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}

namespace Quillo::Repository {
class SaveDataRepository;
}

namespace Quillo::UI::GameOver {

class RecordPointsItem : public Engine::Component {
public:
    // The store of the best score; none: "RECORD 0".
    explicit RecordPointsItem(const Repository::SaveDataRepository* saveData) : _saveData(saveData) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const Repository::SaveDataRepository* _saveData;
    Engine::Ref<Engine::Ui::Text> _text;
};

}  // namespace Quillo::UI::GameOver
