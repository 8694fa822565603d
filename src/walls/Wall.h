// One wall of the run: its number, kind, trigger volumes and the two details built into it.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "walls/constructor/WallTypes.h"

namespace Quillo::Walls {

// Holds what belongs to one wall and lets other code reach it. The effect and trigger parts are
// fixed at construction, while the kind, number and details are filled in later, as the wall is
// built. Parts and details are kept as Refs and handed out as raw pointers, so callers test for
// null before use.
class WallTrigger;
namespace VFX {
class WallVFXVisualizer;
}
namespace Constructor::Details {
class WallInternalDetail;
class WallExternalDetail;
}  // namespace Constructor::Details

class Wall : public Engine::Component {
public:
    // Passed once to the constructor, which copies each pointer into a Ref. Awake checks all five
    // with RequireRef, so a field left null here is noticed there and not at construction.
    struct Parts {
        VFX::WallVFXVisualizer* visualizer = nullptr;
        WallTrigger* before = nullptr;
        WallTrigger* soClose = nullptr;
        WallTrigger* pass = nullptr;
        WallTrigger* after = nullptr;
    };
    // Leaves every Ref empty, so the accessors below return null.
    Wall() = default;
    explicit Wall(const Parts& parts);

    VFX::WallVFXVisualizer* WallVFXVisualizer() const { return _wallVFXVisualizer.Get(); }
    WallTrigger* BeforeWallTriggerCollider() const { return _beforeWallTriggerCollider.Get(); }
    WallTrigger* SoCloseWallTriggerCollider() const { return _soCloseWallTriggerCollider.Get(); }
    WallTrigger* PassWallTriggerCollider() const { return _passWallTriggerCollider.Get(); }
    WallTrigger* AfterWallTriggerCollider() const { return _afterWallTriggerCollider.Get(); }

    Constructor::WallTypes WallType() const { return _wallType; }
    void SetWallType(Constructor::WallTypes type) { _wallType = type; }
    int Point() const { return _point; }
    void SetPoint(int point) { _point = point; }

    // Null until InitializeDetails has run, and afterwards too for a wall built without that
    // detail.
    Constructor::Details::WallInternalDetail* WallInternalDetail() const { return _wallInternalDetail.Get(); }
    Constructor::Details::WallExternalDetail* WallExternalDetail() const { return _wallExternalDetail.Get(); }

    // Stores both details (either may be absent) and gives the visualizer their renderers, panel first.
    void InitializeDetails(Constructor::Details::WallInternalDetail* internalDetail,
                           Constructor::Details::WallExternalDetail* externalDetail);
    void MoveWall(float offsetZ);

protected:
    void Awake() override;

private:
    Engine::Ref<VFX::WallVFXVisualizer> _wallVFXVisualizer;
    Engine::Ref<WallTrigger> _beforeWallTriggerCollider;
    Engine::Ref<WallTrigger> _soCloseWallTriggerCollider;
    Engine::Ref<WallTrigger> _passWallTriggerCollider;
    Engine::Ref<WallTrigger> _afterWallTriggerCollider;
    // Common is also the value WallConstructor falls back to between walls, so a wall built
    // without a preset keeps this kind.
    Constructor::WallTypes _wallType = Constructor::WallTypes::Common;
    int _point = 0;
    Engine::Ref<Constructor::Details::WallInternalDetail> _wallInternalDetail;
    Engine::Ref<Constructor::Details::WallExternalDetail> _wallExternalDetail;
};

}  // namespace Quillo::Walls
