// Keeps a fixed number of walls standing ahead of the figure, each a spacing behind the last.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "session/interfaces/IDestroySessionHandler.h"
#include "session/interfaces/IInitializeSessionHandler.h"
#include "walls/Wall.h"

namespace Quillo::Configurations {
class SessionFormsSettings;
}
namespace Quillo::Walls::Constructor {
class WallConstructor;
namespace Presets {
class WallPresetFactory;
}
}  // namespace Quillo::Walls::Constructor

namespace Quillo::Walls::Core {

class SpawnedWallContainer;

class SessionWallSpawner : public Engine::Component,
                           public Session::Interfaces::IInitializeSessionHandler,
                           public Session::Interfaces::IDestroySessionHandler {
public:
    struct Settings {
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<Constructor::Presets::WallPresetFactory> wallPresetFactory;
        Engine::Ref<SpawnedWallContainer> spawnedWallContainer;
        const Engine::TemplateOf<Wall>* wallTemplate = nullptr;
        int constantWallsCount = 5;
        float defaultIntervalZ = 20.0f;
    };
    SessionWallSpawner() = default;
    explicit SessionWallSpawner(Settings settings);

    // Fills the container up to ConstantWallsCount while spawning is allowed.
    void Spawn();
    // A one-shot extra spacing that only the next spawned wall gets.
    void OffsetDistanceForNextWall(float offset);

    void HandleInitialize() override;
    void HandleDestroy() override;

    bool IsSpawn() const { return _isSpawn; }
    void SetIsSpawn(bool isSpawn) { _isSpawn = isSpawn; }
    // The spacing: the base, the one-shot offset and every owned share, summed in one fixed order.
    float DistanceBetweenWalls() const;
    // Sets the base so that the spacing is distance with the current offset and shares.
    void SetDistanceBetweenWalls(float distance);

    // An owned, additive change of the spacing. Each owner changes and gives back only its own share, so the
    // spacing returns exactly to what the others leave, however the changes overlap.
    struct DistanceShare {
        std::uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };
    DistanceShare AddDistanceShare(float amount);
    // Replaces the share's amount; a share the run's end has cleared is taken up again.
    void SetDistanceShare(DistanceShare share, float amount);
    // Gives the share back and empties the kept handle.
    void RemoveDistanceShare(DistanceShare* share);
    float DistanceShareAmount(DistanceShare share) const;
    int ConstantWallsCount() const { return _settings.constantWallsCount; }
    float DefaultIntervalZ() const { return _settings.defaultIntervalZ; }
    std::optional<float> PendingOffset() const { return _lastOffset; }

    Engine::Event<Wall&> OnWallSpawn;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Settings _settings;
    Engine::Ref<Constructor::WallConstructor> _wallConstructor;
    std::optional<float> _lastOffset;
    float _distanceBetweenWalls = _settings.defaultIntervalZ;  // the base, without the offset and the shares
    std::map<std::uint64_t, float> _distanceShares;
    std::uint64_t _lastShareId = 0;
    bool _isSpawn = true;
    Engine::EventToken _changeFormsToken;
};

}  // namespace Quillo::Walls::Core
