// A wall's visual effects: holds the renderers of its details, colours them and shows effects.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"

namespace Quillo::Walls::VFX {

class WallVFXVisualizer : public Engine::Component {
public:
    // Replaces the list of detail renderers the effects and colours apply to.
    void InitializeDetails(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers) {
        _detailRenderers = std::move(renderers);
    }
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& DetailRenderers() const { return _detailRenderers; }

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> _detailRenderers;
};

}  // namespace Quillo::Walls::VFX
