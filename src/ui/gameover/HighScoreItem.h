// The best score ever on the text of the same object, rewritten each time it is shown; empty while there is none.
#pragma once

#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}
namespace Quillo::Repository {
class SaveDataRepository;
}

namespace Quillo::UI::GameOver {

class HighScoreItem : public Engine::Component {
public:
    struct Settings {
        // The store of the record; it outlives the scene. None: no record.
        const Repository::SaveDataRepository* saveData = nullptr;
        std::string previousText;
        std::string afterText;
    };

    explicit HighScoreItem(Settings settings) : _settings(std::move(settings)) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Settings _settings;
    Engine::Ref<Engine::Ui::Text> _highScoreText;
};

}  // namespace Quillo::UI::GameOver
