// The simulated person: reads each wall's hole once it is on screen and readable, taps a form after a reaction
// time, sometimes the wrong one, sometimes late; and taps the form choice screen at a person's pace.
#pragma once

#include <optional>

#include "devtools/HumanProfile.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::Walls {
class Wall;
namespace Core {
class SpawnedWallContainer;
}
}  // namespace Quillo::Walls
namespace Quillo::Player {
class PlayerFigureSpawner;
namespace Detectors {
class WallPassingDetector;
class SoCloseDetector;
}  // namespace Detectors
}  // namespace Quillo::Player
namespace Quillo::Configurations {
class SessionFormsSettings;
}
namespace Quillo::UI::SwitchForm {
class SwitchFormScreen;
}

namespace Quillo::Tests {

class HumanPlayer : public Engine::Component, public Session::Interfaces::IStartSessionHandler {
public:
    struct Settings {
        Engine::Ref<Walls::Core::SpawnedWallContainer> spawnedWallContainer;
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
        Engine::Ref<Player::Detectors::WallPassingDetector> wallPassingDetector;
        Engine::Ref<Player::Detectors::SoCloseDetector> soCloseDetector;
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<UI::SwitchForm::SwitchFormScreen> switchFormScreen;
        HumanProfile profile;
        // A hole is readable once its panel fills this share of the screen's height.
        float readableScreenShare = 0.07f;
    };
    HumanPlayer() = default;
    explicit HumanPlayer(Settings settings);

    void HandleStart() override;

    // The reaction time drawn for a hole: around the profile's mean, never below a tenth of a second.
    static double DrawReaction(Engine::Random& random, double meanSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // What the person does about the wall ahead: waits to read it, waits out the reaction, waits for the
    // near-miss zone, or is done with it.
    enum class Step { Reading, Reacting, WaitingLate, Done };

    void OnWallPassing(Walls::Wall& wall);
    Walls::Wall* WallAhead() const;
    bool Readable(const Walls::Wall& wall);
    void Decide(Walls::Wall& wall);
    void Tap(Forms::InternalForms form);
    void PlayChoiceScreen(float seconds);

    Settings _settings;
    Engine::Random _random;
    Engine::Ref<Walls::Wall> _lastPassed;
    Engine::Ref<Walls::Wall> _target;
    Step _step = Step::Reading;
    double _clock = 0.0;
    double _actAt = 0.0;
    Forms::InternalForms _chosen = Forms::InternalForms::None;
    // The choice screen: seconds until the next tap, none while it is not showing.
    std::optional<double> _choiceWait;
    Engine::EventToken _passingToken;
};

}  // namespace Quillo::Tests
