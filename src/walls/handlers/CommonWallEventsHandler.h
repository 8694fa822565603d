// The handler of ordinary walls: near misses, points, experience, statistics, cleaning, biomes and refills.
#pragma once

#include "engine/Ref.h"
#include "walls/handlers/WallEventsHandler.h"

namespace Quillo::Engine {
class AudioSource;
}
namespace Quillo::Session {
class SessionPointsCounter;
}
namespace Quillo::Walls::Core {
class SessionWallSpawner;
class PassedWallCleaner;
}  // namespace Quillo::Walls::Core
namespace Quillo::Biomes::Core {
class BiomeCreator;
class BiomeLifetimeUpdater;
}  // namespace Quillo::Biomes::Core
namespace Quillo::Levels {
class SessionExperienceAdder;
}
namespace Quillo::Statistics {
class SessionSummaryCollector;
}
namespace Quillo::UI::Gameplay {
class FlashingTextItem;
}

namespace Quillo::Walls::Handlers {

class CommonWallEventsHandler : public Core::WallEventsHandler {
public:
    // A near miss waits here for the next pass this handler handles, whichever wall and run that is.
    bool WasSoClose() const { return _wasSoClose; }

protected:
    void VirtualInitialize(SessionContainers::ObjectsInScene& objectsInScene) override;
    // Sound, ring and caption at once; the experience follows at the next pass.
    void SoCloseWallHandle(Wall& wall) override;
    void PassWallHandle(Wall& wall) override;
    void AfterWallHandle(Wall& wall) override;

private:
    Engine::Ref<Session::SessionPointsCounter> _sessionPointsCounter;
    Engine::Ref<Walls::Core::SessionWallSpawner> _sessionWallSpawner;
    Engine::Ref<Biomes::Core::BiomeCreator> _biomeCreator;
    Engine::Ref<Biomes::Core::BiomeLifetimeUpdater> _biomeLifetimeService;
    Engine::Ref<Walls::Core::PassedWallCleaner> _passedWallCleaner;
    Engine::Ref<Levels::SessionExperienceAdder> _sessionExperienceAdder;
    Engine::Ref<Statistics::SessionSummaryCollector> _sessionStatisticCollector;
    Engine::Ref<Engine::AudioSource> _soCloseAudioPlayer;
    Engine::Ref<UI::Gameplay::FlashingTextItem> _soCloseText;
    bool _wasSoClose = false;
};

}  // namespace Quillo::Walls::Handlers
