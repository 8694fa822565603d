// The base of the physics shapes: solid or trigger, on its object's layer, belonging to the nearest body at
// or above its object; it takes part in physics while enabled in an active object.
#pragma once

#include <cstdint>

#include "engine/BodyLink.h"
#include "engine/Component.h"
#include "engine/PhysicsGeometry.h"

namespace Quillo::Engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports enter and exit and never pushes; a solid collider reports collisions and blocks.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // Form-shaped holes, in game-given form numbers (0: none). A panel with hole form H stands for a panel
    // with a hole of that shape: a collider whose body form is H passes it without contact. A panel that
    // passes all forms (a hole every shape fits through) lets every collider through.
    int HoleForm() const { return _holeForm; }
    void SetHoleForm(int form) { _holeForm = form; }
    bool PassesAllForms() const { return _passesAllForms; }
    void SetPassesAllForms(bool passesAll) { _passesAllForms = passesAll; }
    int BodyForm() const { return _bodyForm; }
    void SetBodyForm(int form) { _bodyForm = form; }
    // Whether one of the two is a hole panel that lets the other through.
    static bool LetsThrough(const Collider& a, const Collider& b);

    // The nearest enabled body at or above this object, or none (a static collider).
    Rigidbody* AttachedRigidbody() const;
    // The shape in world space from the object's transform as it stands now.
    WorldShape ComputeWorldShape() const { return MakeWorldShape(ComputeWorldPose(GetGameObject())); }
    Bounds WorldBounds() const { return ComputeWorldShape().bounds; }
    // Registered with the scene's physics (enabled in an active object).
    bool IsRegistered() const { return _world != nullptr; }

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    virtual WorldShape MakeWorldShape(const WorldPose& pose) const = 0;
    // Derived shapes call this when their size or centre changes.
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    bool _passesAllForms = false;
    int _holeForm = 0;
    int _bodyForm = 0;

    // Kept by the world while the collider is registered.
    PhysicsWorld* _world = nullptr;
    std::uint32_t _id = 0;
    mutable BodyLink _body;
    // The world shape of the current step; a static collider keeps it while its transform's change count
    // stays what it was when the shape was made.
    WorldShape _shape;
    std::uint64_t _shapeChangeCount = 0;
    bool _shapeChanged = true;
    // On a body: the shape was made from the transform at _shapeChangeCount and not moved since.
    bool _bodyShapeKept = false;
    bool _static = false;  // in the world's static entries, and watching its transform
};

}  // namespace Quillo::Engine
