/*
 * Ties a wall's trigger volumes, visual effects and built details together. Awake makes the wall
 * the parent of its triggers, which they need before they can report it to subscribers. Once the
 * details have been built, InitializeDetails records them and passes their renderers on to the
 * visualizer.
 */
#include "walls/Wall.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/RequiredRef.h"
#include "walls/WallTrigger.h"
#include "walls/constructor/details/WallExternalDetail.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace Quillo::Walls {

Wall::Wall(const Parts& parts)
    : _wallVFXVisualizer(parts.visualizer),
      _beforeWallTriggerCollider(parts.before),
      _soCloseWallTriggerCollider(parts.soClose),
      _passWallTriggerCollider(parts.pass),
      _afterWallTriggerCollider(parts.after) {}

void Wall::Awake() {
    Engine::RequireRef(*this, _wallVFXVisualizer, "visualizer");
    Engine::RequireRef(*this, _beforeWallTriggerCollider, "before");
    Engine::RequireRef(*this, _soCloseWallTriggerCollider, "soClose");
    Engine::RequireRef(*this, _passWallTriggerCollider, "pass");
    Engine::RequireRef(*this, _afterWallTriggerCollider, "after");
    // A trigger without a parent wall raises nothing, so this link must exist before the figure
    // can reach one. Missing triggers are skipped.
    for (WallTrigger* trigger : {BeforeWallTriggerCollider(), SoCloseWallTriggerCollider(), PassWallTriggerCollider(),
                                 AfterWallTriggerCollider()})
        if (trigger) trigger->Initialize(*this);
}

void Wall::InitializeDetails(Constructor::Details::WallInternalDetail* internalDetail,
                             Constructor::Details::WallExternalDetail* externalDetail) {
    _wallInternalDetail = internalDetail;
    _wallExternalDetail = externalDetail;
    // Holds zero to two entries: a detail that is absent or has no renderer adds nothing, and an
    // empty list is still handed over.
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    if (internalDetail && internalDetail->DetailRenderer()) renderers.emplace_back(internalDetail->DetailRenderer());
    if (externalDetail && externalDetail->DetailRenderer()) renderers.emplace_back(externalDetail->DetailRenderer());
    if (auto* visualizer = WallVFXVisualizer()) visualizer->InitializeDetails(std::move(renderers));
}

// Moves by an offset from the current position, not to a position: two calls with 2 add up to 4.
void Wall::MoveWall(float offsetZ) { GetTransform().Translate({0.0f, 0.0f, offsetZ}); }

}  // namespace Quillo::Walls
