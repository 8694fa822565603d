// Ends the run when a piece of the current figure hits a wall's hole panel, and reports the failure.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Repository {
class SaveDataRepository;
}
namespace Quillo::Engine {
class AudioSource;
}
namespace Quillo::Analytics {
class IPublisherAnalytics;
}
namespace Quillo::Figures {
class Figure;
}
namespace Quillo::Particles {
class CrashBurst;
}
namespace Quillo::Session {
class SessionStateProvider;
class SessionPointsCounter;
}  // namespace Quillo::Session

namespace Quillo::Player {

class PlayerFigureSpawner;

class WallCollideDetector : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Session::SessionStateProvider> sessionStateProvider;
        Engine::Ref<PlayerFigureSpawner> playerFigureSpawner;
        // The crash sound.
        Engine::Ref<Engine::AudioSource> destroyFigureAudioPlayer;
        Engine::Ref<Session::SessionPointsCounter> sessionPointsCounter;
        // The publisher's analytics SDK; it outlives every scene. None: failures are not reported.
        Analytics::IPublisherAnalytics* publisherAnalytics = nullptr;
    };
    WallCollideDetector() = default;
    explicit WallCollideDetector(Settings settings);

    bool IsDetectCollisions() const { return _isDetectCollisions; }
    void SetIsDetectCollisions(bool detect) { _isDetectCollisions = detect; }

    // Raised once per run's crash with the figure that hit the wall, before the run ends.
    Engine::Event<Figures::Figure&> OnCrash;

    // The player leaves a run under way (the pause panel's way to the menu): the failure is reported and the run
    // ends as at a crash, without the crash sound; the run's end handlers store the best score and pay the combo.
    void LeaveRun();

    // Where the attempt number reported with a failure comes from; none: attempt 0.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }
    // The shard burst shown where the figure breaks; none: no burst.
    void SetCrashBurst(Particles::CrashBurst* burst);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Repository::SaveDataRepository* _saveData = nullptr;
    Engine::Ref<Particles::CrashBurst> _crashBurst;
    struct WatchedFigure {
        Engine::Ref<Figures::Figure> figure;
        Engine::EventToken token;
    };

    // Watches the new figure in place of any other (the spawner has already announced the old one gone).
    void SubscribeOnWallCollision(Figures::Figure& figure);
    void UnsubscribeOnWallCollision(Figures::Figure& figure);
    void StopWatching();
    // A piece of the current figure hit a hole panel: report, crash sound, end of the run.
    void Collide();
    // Reports the failure and ends the run, once per run; false when the run has already ended.
    bool FailRun();

    Settings _settings;
    bool _isDetectCollisions = true;

    // Exactly the current figure, so a replaced figure's pieces can no longer end the run.
    WatchedFigure _watched;
    Engine::EventToken _spawnToken;
    Engine::EventToken _destroyToken;
};

}  // namespace Quillo::Player
