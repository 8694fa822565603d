/*
 * Keeps a tree of scene objects in which each parent owns its children through unique_ptr, while
 * the parent and scene pointers only refer back. Changes to the tree first put links and scene
 * pointers in order, then tell the scene that its structure changed, and then let it refresh the
 * lifecycle of what moved or arrived. A tree without a scene can be built in silence; AddChild
 * passes the scene down and reports once for the whole subtree.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Quillo::Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

// Defined here because destroying the component list needs the complete Component type, which the
// header only declares.
GameObject::~GameObject() = default;

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<GameObject>(std::move(name)));
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    // The reference is taken before the pointer is moved into the list; the object itself stays
    // where it is in memory.
    GameObject& ref = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    // The whole subtree must know its scene before the refresh below, which may run code that asks
    // for it.
    ref.SetSceneRecursive(_scene);
    ref._transform.MarkReparented();
    if (_scene) {
        _scene->OnStructureChanged();
        _scene->RefreshLifecycle(ref);
    }
    return ref;
}

std::size_t GameObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

// Does nothing without a parent. The others keep their relative order: in A B C D, moving A from 0
// to 2 gives B C A D, and moving D from 3 to 1 gives A D B C. The list holds at least this object,
// so size() - 1 cannot wrap.
void GameObject::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const std::size_t from = SiblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    const auto begin = siblings.begin();
    if (from < to)
        std::rotate(begin + static_cast<std::ptrdiff_t>(from), begin + static_cast<std::ptrdiff_t>(from) + 1,
                    begin + static_cast<std::ptrdiff_t>(to) + 1);
    else
        std::rotate(begin + static_cast<std::ptrdiff_t>(to), begin + static_cast<std::ptrdiff_t>(from),
                    begin + static_cast<std::ptrdiff_t>(from) + 1);
    if (_scene) _scene->OnStructureChanged();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (_isSceneRoot) return;
    GameObject* target = newParent;
    if (!target) target = _scene ? &_scene->Root() : nullptr;
    // Without a parent the owning pointer is held outside the tree, so there is nothing here to
    // move.
    if (target == _parent || !target || !_parent) return;
    if (_dying) {
        // Moving it out now would leave a destroyed object in the tree.
        Log::Warning("GameObject: '" + _name +
                     "' is being destroyed and cannot change its parent; move it before destroying its parent, "
                     "or destroy it too");
        return;
    }
    for (const GameObject* p = target; p; p = p->_parent)
        if (p == this) return;  // would make a cycle

    // Read while the old parent is still in place, since world values are derived through it.
    const glm::vec3 position = _transform.Position();
    const glm::quat rotation = _transform.Rotation();
    const glm::vec3 scale = _transform.LossyScale();

    auto& siblings = _parent->_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership leaves the slot before the slot is erased; erasing it first would destroy this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    _parent = target;
    target->_children.push_back(std::move(self));
    if (worldPositionStays) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        // The world size stays too, as far as a per-axis scale can express it.
        const glm::vec3 parentScale = target->_isSceneRoot ? glm::vec3(1.0f) : target->_transform.LossyScale();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis on which the
        // parent is 0 keeps its local scale, as no division could restore it.
        glm::vec3 local = _transform.LocalScale();
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f) local[axis] = scale[axis] / parentScale[axis];
        _transform.SetLocalScale(local);
    }
    _transform.MarkReparented();
    if (_scene) {
        _scene->OnStructureChanged();
        _scene->RefreshLifecycle(*this);
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (_scene) _scene->RefreshLifecycle(*this);
}

// The physics keeps the layers of resting colliders between steps; their watcher hears of the change.
void GameObject::SetLayer(int layer) {
    if (layer == _layer) return;
    _layer = layer;
    if (TransformWatcher* watcher = _transform.Watcher()) watcher->OnWatchedTransformChanged(_transform);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->_parent)
        if (!object->_activeSelf) return false;
    return true;
}

// Checks a child, then that child's whole subtree, before the next sibling. This object's own name
// is not considered.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (GameObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // The owner is set before the scene refreshes the component. AddComponent has stored the frame
    // callbacks by then as well, so the scene sees a complete component.
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    if (_scene) {
        _scene->OnStructureChanged();
        _scene->RefreshLifecycle(ref);
    }
}

// The AddComponent template lives in the header, where Component is incomplete, so it sets this
// field through a function compiled here.
void GameObject::SetFrameCallbacks(Component& component, unsigned char callbacks) {
    component._frameCallbacks = callbacks;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

}  // namespace Quillo::Engine
