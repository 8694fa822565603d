// Installs the player: the figure's spawner and mover with their companion bodies, the wall detectors, the
// near-miss caption and sound, the automatic player, the switch-form handling and the run's pace.
#pragma once

#include "scene/SceneAssets.h"
#include "scene/SceneOptions.h"
#include "scene/installers/BiomesAndCamerasInstaller.h"
#include "scene/installers/FormsInstaller.h"
#include "scene/installers/MissionsInstaller.h"
#include "scene/installers/ProgressionInstaller.h"
#include "scene/installers/SceneLayout.h"
#include "scene/installers/SessionInstaller.h"
#include "scene/installers/WallsInstaller.h"

namespace Quillo::Engine {
class AudioSource;
}
namespace Quillo::Engine {
class GameObject;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
class PointsSpeedIncreaser;
class WallCollideDetector;
}  // namespace Quillo::Player
namespace Quillo::Player::Detectors {
class SoCloseDetector;
class WallPassingDetector;
}  // namespace Quillo::Player::Detectors
namespace Quillo::Move {
class PlayerMover;
}
namespace Quillo::SwitchForm {
class SwitchFormHandler;
}
namespace Quillo::UI::Gameplay {
class FlashingTextItem;
}

namespace Quillo::SceneSetup {

struct PlayerHandles {
    Player::PlayerFigureSpawner* figureSpawner = nullptr;
    Move::PlayerMover* mover = nullptr;
    Player::Detectors::WallPassingDetector* passingDetector = nullptr;
    Player::Detectors::SoCloseDetector* soCloseDetector = nullptr;
    Player::WallCollideDetector* collideDetector = nullptr;
    SwitchForm::SwitchFormHandler* switchFormHandler = nullptr;
    // The near-miss caption the wall handlers flash (the screens move it onto the gameplay panel) and its sound.
    UI::Gameplay::FlashingTextItem* soCloseText = nullptr;
    Engine::AudioSource* soCloseAudio = nullptr;
    // The marker that flies with the figure (what the run's particles follow) and the figure's speed-ups.
    Engine::GameObject* figurePosition = nullptr;
    Player::PointsSpeedIncreaser* speedIncreaser = nullptr;
};

// The walls installer's handles, the cameras' rig and the missions' factory are wired here too: the factory counts
// passed walls with the passing detector, the palette changer repaints the figure.
struct PlayerInputs {
    const SessionHandles& session;
    const ProgressionHandles& progression;
    const FormsHandles& forms;
    const MissionsHandles& missions;
    const WallsHandles& walls;
    const BiomesAndCamerasHandles& cameras;
};

PlayerHandles InstallPlayer(const SceneLayout& layout, SceneAssets& assets, const SceneOptions& options,
                            const PlayerInputs& inputs);

}  // namespace Quillo::SceneSetup
