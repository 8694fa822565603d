// The registry of the scene's shared components, handed to objects made from templates at run time.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Cameras {
// These types are only declared, since the registry just passes pointers through. Code that calls
// into one of the components includes that component's own header.
class TrackingCameraMover;
}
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
namespace Quillo::Engine {
class AudioSource;
}
namespace Quillo::Session {
class SessionPointsCounter;
class PauseController;
}  // namespace Quillo::Session
namespace Quillo::Move {
class PlayerMover;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
class WallCollideDetector;
namespace Detectors {
class SoCloseDetector;
class WallPassingDetector;
}  // namespace Detectors
}  // namespace Quillo::Player
namespace Quillo::Biomes::Core {
class BiomeCreator;
class BiomeLifetimeUpdater;
class ActiveBiomesContainer;
}  // namespace Quillo::Biomes::Core
namespace Quillo::Statistics {
class SessionSummaryCollector;
}
namespace Quillo::Levels {
class SessionExperienceAdder;
}
namespace Quillo::UI::Gameplay {
class FlashingTextItem;
}

namespace Quillo::SessionContainers {

// Objects made during a run cannot be wired by the installers, so they look up their collaborators
// here. Each getter resolves its reference at the moment of the call and gives null when the entry
// was not filled or its target is gone, so callers test the result. A new shared component needs a
// field, a getter and a value in the SetReferences call; if the value is forgotten, the code still
// compiles and the getter gives null.
class ObjectsInScene : public Engine::Component {
public:
    // Set once by the scene builder; never changed by code.
    struct References {
        // The wall entries cannot be filled when the registry is made: InstallWalls takes the
        // registry for its preset factory and only then creates the spawner and the constructor.
        // That is why the references arrive later, as one set.
        Engine::Ref<Walls::Core::SessionWallSpawner> sessionWallSpawner;
        Engine::Ref<Walls::Constructor::WallConstructor> wallConstructor;
        Engine::Ref<Walls::Core::SpawnedWallContainer> spawnedWallContainer;
        Engine::Ref<Forms::InternalFormsChanger> formsChanger;
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<Walls::Core::PassedWallCleaner> passedWallCleaner;
        Engine::Ref<Rewards::RewardData> rewardData;
        Engine::Ref<Levels::LevelData> levelData;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
        // Holds the component that moves the camera, not a camera.
        Engine::Ref<Cameras::TrackingCameraMover> playerTrackingCamera;
        // Separate from soCloseText and soCloseAudioPlayer below: any of the three can be empty
        // alone, so code that uses them together tests each.
        Engine::Ref<Player::Detectors::SoCloseDetector> soCloseDetector;
        Engine::Ref<Player::Detectors::WallPassingDetector> wallPassingDetector;
        Engine::Ref<Player::WallCollideDetector> wallCollideDetector;
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
        // The counter's points fall to 0 when the session is destroyed, so a run's result has to
        // be read before that.
        Engine::Ref<Session::SessionPointsCounter> sessionPointsCounter;
        Engine::Ref<Move::PlayerMover> playerMover;
        Engine::Ref<Biomes::Core::BiomeCreator> biomeCreator;
        // The name says service, but the type is BiomeLifetimeUpdater; the getter keeps the
        // field's name.
        Engine::Ref<Biomes::Core::BiomeLifetimeUpdater> biomeLifetimeService;
        Engine::Ref<UI::Gameplay::FlashingTextItem> soCloseText;
        Engine::Ref<Biomes::Core::ActiveBiomesContainer> activeBiomesContainer;
        // Another entry whose name differs from its type, which is SessionSummaryCollector.
        Engine::Ref<Statistics::SessionSummaryCollector> sessionStatisticCollector;
        Engine::Ref<Levels::SessionExperienceAdder> sessionExperienceAdder;
        Engine::Ref<Engine::AudioSource> soCloseAudioPlayer;
        Engine::Ref<Session::PauseController> pauseController;
    };

    // Replaces the whole set and merges nothing: a second call with only pauseController filled
    // would empty all the other entries.
    void SetReferences(References references) { _references = std::move(references); }

    // Many getters bear the name of the type they return. Inside this class the bare name
    // therefore means the method, and the type has to be written with its namespace.
    Walls::Core::SessionWallSpawner* SessionWallSpawner() const { return _references.sessionWallSpawner.Get(); }
    Walls::Constructor::WallConstructor* WallConstructor() const { return _references.wallConstructor.Get(); }
    Walls::Core::SpawnedWallContainer* SpawnedWallContainer() const { return _references.spawnedWallContainer.Get(); }
    // The getters are const, yet the pointers they return are not: holding a const registry still
    // allows changes to the components behind it.
    Forms::InternalFormsChanger* FormsChanger() const { return _references.formsChanger.Get(); }
    Configurations::SessionFormsSettings* SessionFormsSettings() const {
        return _references.sessionFormsSettings.Get();
    }
    Walls::Core::PassedWallCleaner* PassedWallCleaner() const { return _references.passedWallCleaner.Get(); }
    Rewards::RewardData* RewardData() const { return _references.rewardData.Get(); }
    Levels::LevelData* LevelData() const { return _references.levelData.Get(); }
    Colors::ColorPalletePicker* ColorPalletePicker() const { return _references.colorPalletePicker.Get(); }
    Cameras::TrackingCameraMover* PlayerTrackingCamera() const { return _references.playerTrackingCamera.Get(); }
    Player::Detectors::SoCloseDetector* SoCloseDetector() const { return _references.soCloseDetector.Get(); }
    Player::Detectors::WallPassingDetector* WallPassingDetector() const {
        return _references.wallPassingDetector.Get();
    }
    Player::WallCollideDetector* WallCollideDetector() const { return _references.wallCollideDetector.Get(); }
    Player::PlayerFigureSpawner* PlayerFigureSpawner() const { return _references.playerFigureSpawner.Get(); }
    Session::SessionPointsCounter* SessionPointsCounter() const { return _references.sessionPointsCounter.Get(); }
    Move::PlayerMover* PlayerMover() const { return _references.playerMover.Get(); }
    Biomes::Core::BiomeCreator* BiomeCreator() const { return _references.biomeCreator.Get(); }
    Biomes::Core::BiomeLifetimeUpdater* BiomeLifetimeService() const { return _references.biomeLifetimeService.Get(); }
    UI::Gameplay::FlashingTextItem* SoCloseText() const { return _references.soCloseText.Get(); }
    Biomes::Core::ActiveBiomesContainer* ActiveBiomesContainer() const {
        return _references.activeBiomesContainer.Get();
    }
    Statistics::SessionSummaryCollector* SessionStatisticCollector() const {
        return _references.sessionStatisticCollector.Get();
    }
    Levels::SessionExperienceAdder* SessionExperienceAdder() const { return _references.sessionExperienceAdder.Get(); }
    Engine::AudioSource* SoCloseAudioPlayer() const { return _references.soCloseAudioPlayer.Get(); }
    // Gives access to the pause state as well as to Pause and Resume, which also switch panels and
    // raise events.
    Session::PauseController* PauseController() const { return _references.pauseController.Get(); }

private:
    // Private, with no getter for the set itself, so a single entry cannot be swapped from
    // outside.
    References _references;
};

}  // namespace Quillo::SessionContainers
