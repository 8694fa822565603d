// A scene object: owns its transform, its components and its children, all in authored order.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace Quillo::Engine {

class Component;
class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // The scene that holds this object, or none while it is a detached tree being built.
    Scene* GetScene() const { return _scene; }
    GameObject* Parent() const { return (_parent && !_parent->_isSceneRoot) ? _parent : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

    // Adds a new child (or a built tree) at the end of the children; lifecycle follows the scene's rules.
    GameObject& CreateChild(std::string name);
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // Moves this object under newParent (none: the scene root); keeps the world position, rotation and scale
    // when asked. Refused with a warning while the object's subtree is being destroyed.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    // Its place among its parent's children, and a move to another place (clamped to the last); later siblings
    // come later in every walk of the tree, so in the UI they are drawn on top.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        SetFrameCallbacks(ref, T::template FrameCallbacksOf<T>());
        AttachComponent(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* typed = ComponentAs<T>(component.get())) return typed;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->Parent())
            if (auto* typed = object->GetComponent<T>()) return typed;
        return nullptr;
    }
    // In hierarchy order: this object's components in order, then each child's subtree in order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        if (includeInactive || ActiveInHierarchy()) CollectInChildren<T>(result, includeInactive);
        return result;
    }
    // The same, appended to a list the caller keeps, so a walk made every frame need not allocate.
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& result, bool includeInactive = false) const {
        CollectInChildren<T>(result, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Marks a root object to survive scene reloads.
    void SetDontDestroyOnLoad(bool keep = true) { _dontDestroyOnLoad = keep; }
    bool DontDestroyOnLoad() const { return _dontDestroyOnLoad; }
    bool IsPendingDestroy() const { return _pendingDestroy; }

    // How many of its bodies the physics simulates; lets a body search skip objects without one.
    int SimulatedBodyCount() const { return _simulatedBodies; }

    // First descendant (depth first, authored order) with this name, or none.
    GameObject* FindChild(const std::string& name) const;

private:
    friend class Scene;
    friend class PhysicsWorld;

    void AttachComponent(std::unique_ptr<Component> component);
    static void SetFrameCallbacks(Component& component, unsigned char callbacks);
    void SetSceneRecursive(Scene* scene);

    // Called on an object already known to be active (or with inactive ones wanted): each child checks only
    // itself, instead of walking up to the root again.
    template <class T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        for (const auto& component : _components)
            if (auto* typed = ComponentAs<T>(component.get())) result.push_back(typed);
        for (const auto& child : _children)
            if (includeInactive || child->ActiveSelf()) child->CollectInChildren<T>(result, includeInactive);
    }

    std::string _name;
    Transform _transform;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    bool _activeSelf = true;
    int _layer = 0;
    bool _dontDestroyOnLoad = false;
    bool _pendingDestroy = false;
    // Set while the scene destroys the subtree this object is in: it can no longer be moved out of it.
    bool _dying = false;
    bool _isSceneRoot = false;
    int _simulatedBodies = 0;
};

}  // namespace Quillo::Engine
