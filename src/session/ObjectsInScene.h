// The registry of the scene's shared components, handed to objects made from templates at run time.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Walls::Core {
class SessionWallSpawner;
class SpawnedWallContainer;
class PassedWallCleaner;
}  // namespace Quillo::Walls::Core
namespace Quillo::Walls::Constructor {
class WallConstructor;
}
namespace Quillo::Configurations {
class SessionFormsSettings;
}
namespace Quillo::Forms {
class InternalFormsChanger;
}
namespace Quillo::Rewards {
class RewardData;
}
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}

namespace Quillo::SessionContainers {

class ObjectsInScene : public Engine::Component {
public:
    // Set once by the scene builder; never changed by code.
    struct References {
        Engine::Ref<Walls::Core::SessionWallSpawner> sessionWallSpawner;
        Engine::Ref<Walls::Constructor::WallConstructor> wallConstructor;
        Engine::Ref<Walls::Core::SpawnedWallContainer> spawnedWallContainer;
        Engine::Ref<Forms::InternalFormsChanger> formsChanger;
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<Walls::Core::PassedWallCleaner> passedWallCleaner;
        Engine::Ref<Rewards::RewardData> rewardData;
        Engine::Ref<Levels::LevelData> levelData;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
    };

    void SetReferences(References references) { _references = std::move(references); }

    Walls::Core::SessionWallSpawner* SessionWallSpawner() const { return _references.sessionWallSpawner.Get(); }
    Walls::Constructor::WallConstructor* WallConstructor() const { return _references.wallConstructor.Get(); }
    Walls::Core::SpawnedWallContainer* SpawnedWallContainer() const { return _references.spawnedWallContainer.Get(); }
    Forms::InternalFormsChanger* FormsChanger() const { return _references.formsChanger.Get(); }
    Configurations::SessionFormsSettings* SessionFormsSettings() const {
        return _references.sessionFormsSettings.Get();
    }
    Walls::Core::PassedWallCleaner* PassedWallCleaner() const { return _references.passedWallCleaner.Get(); }
    Rewards::RewardData* RewardData() const { return _references.rewardData.Get(); }
    Levels::LevelData* LevelData() const { return _references.levelData.Get(); }
    Colors::ColorPalletePicker* ColorPalletePicker() const { return _references.colorPalletePicker.Get(); }

private:
    References _references;
};

}  // namespace Quillo::SessionContainers
