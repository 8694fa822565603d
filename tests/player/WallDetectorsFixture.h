// The player scene of PlayerFixture plus the three wall detectors, the run's state and points, the crash
// sound and a recording analytics SDK, and walls whose four volumes and hole panel are real colliders.
#pragma once

#include <memory>

#include "analytics/RecordingPublisherAnalytics.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/SphereCollider.h"
#include "player/PlayerFixture.h"
#include "player/WallCollideDetector.h"
#include "player/detectors/SoCloseDetector.h"
#include "player/detectors/WallPassingDetector.h"
#include "progression/TestSaveStore.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "walls/Wall.h"
#include "walls/WallTrigger.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace QuilloTest {

// Where each volume stands relative to its wall, along the track.
inline constexpr float BeforeZ = -6.0f;
// Negative offsets lie in front of the wall for a body flying towards growing z, positive ones
// behind it.
inline constexpr float SoCloseZ = -1.5f;
// For a wall at z = 10 the pass volume stands at 10.6 and, being 0.5 deep, does not reach the
// after volume at 12.
inline constexpr float PassZ = 0.6f;
inline constexpr float AfterZ = 2.0f;

// Adds the detectors to the scene that PlayerFixture loads. The collision detector listens to the
// spawner's figure, whereas the other two carry bodies of their own that find wall volumes by
// overlap.
struct WallDetectorsFixture : PlayerFixture {
    TestSaveStore saveStore;
    Analytics::RecordingPublisherAnalytics analytics;
    Session::SessionStateProvider* provider = nullptr;
    Session::SessionPointsCounter* points = nullptr;
    Engine::AudioSource* crashSound = nullptr;
    Player::WallCollideDetector* collideDetector = nullptr;
    Player::Detectors::SoCloseDetector* soCloseDetector = nullptr;
    Player::Detectors::WallPassingDetector* passingDetector = nullptr;
    int endSessions = 0;

    WallDetectorsFixture() {
        // Must come first: it sets up the scene and the spawner that the settings below take by
        // address.
        Load();
        provider = &scene.CreateObject("Session").AddComponent<Session::SessionStateProvider>();
        // Counted through the provider, so a test sees the end of the run as any other listener
        // would.
        provider->OnEndSession.Subscribe([this] { ++endSessions; });
        points = &scene.CreateObject("Points").AddComponent<Session::SessionPointsCounter>();
        // The points counter and the collision detector share one repository, so an attempt number
        // stored by a test shows up in the failure report.
        points->SetSaveDataRepository(&saveStore.Store());
        crashSound = &scene.CreateObject("CrashSound").AddComponent<Engine::AudioSource>("crash");

        Player::WallCollideDetector::Settings settings;
        settings.sessionStateProvider = provider;
        settings.playerFigureSpawner = spawner;
        settings.destroyFigureAudioPlayer = crashSound;
        settings.sessionPointsCounter = points;
        settings.publisherAnalytics = &analytics;
        collideDetector =
            &scene.CreateObject("WallCollideDetector").AddComponent<Player::WallCollideDetector>(settings);
        collideDetector->SetSaveDataRepository(&saveStore.Store());

        auto& soClose = scene.CreateObject("SoCloseDetector");
        AddDetectorBody(soClose);
        soCloseDetector = &soClose.AddComponent<Player::Detectors::SoCloseDetector>(spawner);

        auto& passing = scene.CreateObject("WallPassingDetector");
        // Parked 50 to the side, because walls stand at x = 0 and their volumes are only 4 wide.
        // Nothing is reported until a test moves the detector onto the track.
        passing.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
        AddDetectorBody(passing);
        passingDetector = &passing.AddComponent<Player::Detectors::WallPassingDetector>();
    }

    static void AddDetectorBody(Engine::GameObject& object) {
        auto& body = object.AddComponent<Engine::Rigidbody>();
        // Kinematic, so that forces and gravity leave the body where the tests put it.
        body.SetIsKinematic(true);
        auto& volume = object.AddComponent<Engine::SphereCollider>();
        // A trigger reports overlaps without pushing back, so the detector passes through the
        // volumes.
        volume.SetIsTrigger(true);
        volume.SetRadius(0.2f);
    }

    // A wall at z with a hole of the form; the so-close volume, as authored, fires only when called.
    Walls::Wall& AddWall(float z, Forms::InternalForms hole) {
        using namespace Walls;
        // The template exists only for this call, since each wall needs its own hole form captured
        // in the factory.
        const Engine::TemplateOf<Wall> wallTemplate("Wall", [hole] {
            auto root = std::make_unique<Engine::GameObject>("Wall");
            // The z parameter hides the one of AddWall: here it is the offset from the wall, while
            // the wall's own place is applied when the template is instantiated.
            const auto volume = [&root](const char* name, WallTriggers type, bool collide, float z, float depth) {
                auto& object = root->CreateChild(name);
                object.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
                auto& collider = object.AddComponent<Engine::BoxCollider>();
                collider.SetIsTrigger(true);
                collider.SetSize({4.0f, 4.0f, depth});
                return &object.AddComponent<WallTrigger>(type, collide);
            };
            Wall::Parts parts;
            parts.visualizer = &root->AddComponent<VFX::WallVFXVisualizer>();
            parts.before = volume("Before", WallTriggers::Before, true, BeforeZ, 0.5f);
            parts.soClose = volume("SoClose", WallTriggers::SoClose, false, SoCloseZ, 1.0f);
            parts.pass = volume("Pass", WallTriggers::Pass, true, PassZ, 0.5f);
            parts.after = volume("After", WallTriggers::After, true, AfterZ, 0.5f);
            auto& panel = root->CreateChild("HolePanel");
            panel.AddComponent<Constructor::Details::WallInternalDetail>(hole, nullptr);
            // Added last, as its parts point to the visualizer and triggers made above.
            root->AddComponent<Wall>(parts);
            return root;
        });
        Wall& wall = scene.Instantiate(wallTemplate, nullptr, {0.0f, 0.0f, z});
        // The panel is found by name because the references inside the factory are out of reach
        // here.
        wall.InitializeDetails(
            wall.GetGameObject().FindChild("HolePanel")->GetComponent<Constructor::Details::WallInternalDetail>(),
            nullptr);
        return wall;
    }

    // Puts a detector's body at a world point and lets one physics step find what it overlaps there.
    void PlaceAt(Engine::Component& detector, const glm::vec3& position) {
        // Moves the body in one jump, so volumes lying between the old and the new place are not
        // crossed.
        detector.GetTransform().SetPosition(position);
        scene.Tick(Step());
    }
    // Ticking by exactly this much keeps frames and physics steps one to one.
    float Step() const { return scene.GetTime().FixedDeltaTime(); }
};

}  // namespace QuilloTest
