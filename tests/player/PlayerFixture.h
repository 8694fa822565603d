// The least scene the player tests need: a spawner with its catalogue, form set, palette and marker,
// and a mover whose one additional body is the marker.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "player/Layers.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/figures/FigurePosition.h"
#include "player/figures/FigureShard.h"
#include "player/figures/core/FigureTemplatesContainer.h"
#include "player/move/PlayerMover.h"
#include "player/move/core/PhysicMovingComponent.h"
#include "progression/ColorPalletePicker.h"
#include "scene/FigureTemplates.h"

namespace QuilloTest {

using namespace Quillo;

// Builds the scene the player tests share and offers helpers to spawn a figure and to read the
// velocities of the moving bodies. A test may first adjust the mover's settings, then calls Load,
// which creates the objects and fills the pointers; the helpers work only after that. Figures are
// reached through the spawner, so the helpers see whichever one is current. The palette colour
// defined here is not white, so a coloured figure can be told from an uncoloured one.
inline const glm::vec4 PaletteFigureColor{0.25f, 0.5f, 0.75f, 1.0f};

struct PlayerFixture : ::testing::Test {
    Engine::Scene scene;
    // Only these three forms have a template. A request for another, such as Star, finds none,
    // which one spawner test relies on.
    Figures::Core::FigureTemplatesContainer container{{SceneSetup::MakeFigureTemplate(Forms::InternalForms::Cube),
                                                       SceneSetup::MakeFigureTemplate(Forms::InternalForms::Cone),
                                                       SceneSetup::MakeFigureTemplate(Forms::InternalForms::Torus)}};
    // These pointers are null until Load and own nothing: the objects they point to belong to the
    // scene.
    Configurations::SessionFormsSettings* forms = nullptr;
    Colors::ColorPalletePicker* picker = nullptr;
    Figures::FigurePosition* marker = nullptr;
    Move::Core::PhysicMovingComponent* markerBody = nullptr;
    Player::PlayerFigureSpawner* spawner = nullptr;
    Move::PlayerMover* mover = nullptr;
    // Settings the test may change before Load().
    Move::PlayerMover::Settings moverSettings;

    // The order of creation matters: the spawner's settings take the form set, marker and palette,
    // and the mover's take the spawner, so each must exist before the object that refers to it.
    void Load() {
        scene.Load([this](Engine::Scene& s) {
            // Pieces of one figure never meet each other, nor those of the figure it replaced.
            const int shard = Player::LayerIndex(Player::Layers::FigureShard);
            const int collided = Player::LayerIndex(Player::Layers::CollidedFigureShard);
            s.Physics().SetLayerCollision(shard, shard, false);
            s.Physics().SetLayerCollision(shard, collided, false);

            forms = &s.CreateObject("Forms").AddComponent<Configurations::SessionFormsSettings>();
            picker = &s.CreateObject("Palette").AddComponent<Colors::ColorPalletePicker>();
            Colors::ColorPallete::Values values;
            values.figureColor = PaletteFigureColor;
            // Picked before the spawner exists, so a colour is ready for the first figure.
            picker->SetPickedPallete(Colors::ColorPallete(values));

            auto& markerObject = s.CreateObject("FigurePosition");
            // Body, moving component and marker sit on one object, so moving that object moves the
            // place where the next figure appears, and VelocityOf can find the body through
            // markerBody.
            markerObject.AddComponent<Engine::Rigidbody>();
            markerBody = &markerObject.AddComponent<Move::Core::PhysicMovingComponent>();
            marker = &markerObject.AddComponent<Figures::FigurePosition>();

            Player::PlayerFigureSpawner::Settings spawnerSettings;
            spawnerSettings.figureContainer = &container;
            spawnerSettings.sessionFormsSettings = forms;
            spawnerSettings.figurePosition = marker;
            spawnerSettings.colorPalletePicker = picker;
            spawner = &s.CreateObject("Spawner").AddComponent<Player::PlayerFigureSpawner>(spawnerSettings);

            // This and the next line overwrite what a test put into these two settings; its other
            // changes are kept.
            moverSettings.playerFigureSpawner = spawner;
            moverSettings.additionalMovingComponents = {markerBody};
            mover = &s.CreateObject("Mover").AddComponent<Move::PlayerMover>(moverSettings);
        });
    }

    // Sends a game request, which goes through even for the current form or while spawning is off.
    // The form needs a template: without one and without an earlier figure there is nothing to
    // dereference.
    Figures::Figure& Spawn(Forms::InternalForms form = Forms::InternalForms::Cube) {
        spawner->SpawnFigure(form);
        return *spawner->SpawnedFigure();
    }

    // The component's object must carry a Rigidbody, since the result is used unchecked.
    static glm::vec3 VelocityOf(const Engine::Component& component) {
        return component.GetComponent<Engine::Rigidbody>()->Velocity();
    }
    // Every body the mover drives: the figure's root, its pieces, the marker.
    std::vector<glm::vec3> Velocities() const {
        std::vector<glm::vec3> velocities;
        // Without a figure only the marker's velocity is returned, so the list is never empty and
        // a check over it always compares something.
        if (const Figures::Figure* figure = spawner->SpawnedFigure()) {
            velocities.push_back(VelocityOf(*figure));
            for (const auto& shard : figure->Shards()) velocities.push_back(VelocityOf(*shard));
        }
        velocities.push_back(VelocityOf(*markerBody));
        return velocities;
    }
    // Compares each axis with the small tolerance of EXPECT_FLOAT_EQ, so rounding in an impulse
    // doesn't fail a test.
    void ExpectAllVelocities(const glm::vec3& expected) const {
        for (const glm::vec3& velocity : Velocities()) {
            EXPECT_FLOAT_EQ(velocity.x, expected.x);
            EXPECT_FLOAT_EQ(velocity.y, expected.y);
            EXPECT_FLOAT_EQ(velocity.z, expected.z);
        }
    }
};

}  // namespace QuilloTest
