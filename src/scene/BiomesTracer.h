// Writes the biomes' creation, enabling, middle pass and end, and the tracking camera's state changes, to the
// scene's trace.
#pragma once

#include <string>
#include <string_view>

#include "cameras/ICameraRigAnimator.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Biomes::Core {
class ActiveBiomesContainer;
class Biome;
}  // namespace Quillo::Biomes::Core
namespace Quillo::Cameras {
class ICameraRigAnimator;
}

namespace Quillo::SceneSetup {

class BiomesTracer : public Engine::Component {
public:
    BiomesTracer(Biomes::Core::ActiveBiomesContainer* biomes, Cameras::ICameraRigAnimator* cameraRig)
        : _biomes(biomes), _cameraRig(cameraRig) {}

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Line(const std::string& text) const;
    void Follow(Biomes::Core::Biome& biome);

    Engine::Ref<Biomes::Core::ActiveBiomesContainer> _biomes;
    Engine::Ref<Cameras::ICameraRigAnimator> _cameraRig;
    std::string _cameraState;
    Engine::EventToken _addedToken;
};

}  // namespace Quillo::SceneSetup
