// A loaded, empty scene with helpers to place colliders and bodies, and a component that logs contacts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "engine/SphereCollider.h"

namespace Quillo::Engine::Testing {

// Writes "<object> enter <other>", "<object> exit <other>" and "<object> hit <other>" lines, keeps the
// collisions it was given, and runs optional hooks after logging.
class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>& lines) : _lines(&lines) {}

    std::function<void(Collider&)> onEnter;
    std::function<void(Collider&)> onExit;
    std::function<void(const Collision&)> onCollision;
    std::vector<Collision> collisions;

protected:
    void OnTriggerEnter(Collider& other) override {
        _lines->push_back(Name() + " enter " + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        _lines->push_back(Name() + " exit " + other.Name());
        if (onExit) onExit(other);
    }
    void OnCollisionEnter(const Collision& collision) override {
        _lines->push_back(Name() + " hit " + collision.collider->Name());
        collisions.push_back(collision);
        if (onCollision) onCollision(collision);
    }

private:
    std::vector<std::string>* _lines;
};

class PhysicsScene : public ::testing::Test {
protected:
    static constexpr float Step = 0.02f;

    PhysicsScene() { scene.Load(nullptr); }

    PhysicsWorld& World() { return scene.Physics(); }

    GameObject& Object(const std::string& name, const glm::vec3& position, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    BoxCollider& AddBox(GameObject& object, const glm::vec3& size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    SphereCollider& AddSphere(GameObject& object, float radius, bool trigger = false) {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }
    Rigidbody& AddBody(GameObject& object, const glm::vec3& velocity = glm::vec3(0.0f),
                       CollisionDetectionMode mode = CollisionDetectionMode::Discrete) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetCollisionDetectionMode(mode);
        body.SetVelocity(velocity);
        return body;
    }
    ContactLog& Log(GameObject& object) { return object.AddComponent<ContactLog>(lines); }

    // A thin static panel across the track (world +z) at z.
    GameObject& Panel(const std::string& name, float z, float thickness = 0.1f, bool trigger = false) {
        GameObject& panel = Object(name, {0.0f, 0.0f, z});
        AddBox(panel, {4.0f, 4.0f, thickness}, trigger);
        return panel;
    }

    void Steps(int count = 1) {
        for (int i = 0; i < count; ++i) World().Step(Step);
    }
    float Z(const GameObject& object) const { return object.GetTransform().Position().z; }

    // Declared first so that it outlives the scene: tearing the scene down may still log exits.
    std::vector<std::string> lines;
    Scene scene;
};

}  // namespace Quillo::Engine::Testing
