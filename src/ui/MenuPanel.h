// The menu panel: the title, level and experience, play, missions, progress, collection, the sound toggle, the
// settings and the version.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine {
class AudioSource;
class PreferenceStore;
struct Texture;
namespace Ui {
class Button;
}
}  // namespace Quillo::Engine
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Repository {
class SaveDataRepository;
}

namespace Quillo::UI {

struct MenuPanelInputs {
    Levels::LevelData* levelData = nullptr;
    std::vector<Engine::AudioSource*> audioSources;
    std::shared_ptr<const Engine::Texture> soundOnSprite;
    std::shared_ptr<const Engine::Texture> soundOffSprite;
    // The save warning tells of this store's failed saves; the sound toggle keeps its switch in the preferences.
    Repository::SaveDataRepository* saveData = nullptr;
    Engine::PreferenceStore* preferences = nullptr;
};

struct MenuPanel {
    Engine::Ui::Button* play = nullptr;
    Engine::Ui::Button* missions = nullptr;
    Engine::Ui::Button* progress = nullptr;
    Engine::Ui::Button* collection = nullptr;
    Engine::Ui::Button* sound = nullptr;
    Engine::Ui::Button* settings = nullptr;
};

MenuPanel BuildMenuPanel(Engine::GameObject& panel, const MenuPanelInputs& inputs, const Build::Theme& theme);

}  // namespace Quillo::UI
