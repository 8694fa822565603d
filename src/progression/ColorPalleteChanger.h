// Pushes a palette's colours into the scene: sky, fog, particle effects, the figure and the standing walls.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/RenderSettings.h"
#include "progression/ColorPallete.h"

namespace Quillo::Walls::Core {
class SpawnedWallContainer;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
}

namespace Quillo::Colors {

class ColorPalleteChanger : public Engine::Component {
public:
    // Authored before the component wakes.
    void SetRenderSettings(Engine::RenderSettings* settings) { _renderSettings = settings; }
    void SetWallContainer(Walls::Core::SpawnedWallContainer* container);
    void SetPlayerFigureSpawner(Player::PlayerFigureSpawner* spawner);
    void SetParticleSystems(const std::vector<Engine::ParticleSystem*>& particleSystems);

    void ChangePallete(const ColorPallete& pallete);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RenderSettings> _renderSettings;
    Engine::Ref<Walls::Core::SpawnedWallContainer> _wallContainer;
    Engine::Ref<Player::PlayerFigureSpawner> _playerFigureSpawner;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystemsRenderer;
};

}  // namespace Quillo::Colors
