// The figure and its pieces against wall panels, their subscriptions, the templates and their catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "forms/FigureShapes.h"
#include "player/Layers.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"
#include "player/figures/core/FigureTemplatesContainer.h"
#include "player/move/core/PhysicMovingComponent.h"
#include "scene/FigureTemplates.h"
#include "walls/constructor/details/WallExternalDetail.h"
#include "walls/constructor/details/WallInternalDetail.h"

namespace {

using namespace Quillo;
using Forms::InternalForms;

// Flies a cube figure at wall panels in a working physics scene, then checks the figure templates
// and their catalogue without a scene. The fixture sets the layer rules, creates the figure and
// counts its breaks in hits; a test adds a panel, calls Fly and plays frames. A piece that meets a
// hole panel of another form raises its own event, on which the figure frees all its pieces, moves
// them to the collided layer and only then tells its subscribers.
const int ShardLayer = Player::LayerIndex(Player::Layers::FigureShard);
const int CollidedLayer = Player::LayerIndex(Player::Layers::CollidedFigureShard);

struct FigureTest : ::testing::Test {
    Engine::Scene scene;
    Figures::FigureTemplate cube = SceneSetup::MakeFigureTemplate(InternalForms::Cube);
    Figures::Figure* figure = nullptr;
    int hits = 0;

    FigureTest() {
        scene.Load([](Engine::Scene& s) {
            // Neighbouring pieces may touch face to face. Without these two rules, pieces could
            // collide with one another, or with those already broken off, instead of only with the
            // wall.
            s.Physics().SetLayerCollision(ShardLayer, ShardLayer, false);
            s.Physics().SetLayerCollision(ShardLayer, CollidedLayer, false);
        });
        // The template is passed as its TemplateOf base, and the call gives back the Figure
        // component itself. The scene owns the figure.
        figure =
            &scene.Instantiate(static_cast<const Engine::TemplateOf<Figures::Figure>&>(cube), nullptr, glm::vec3(0.0f));
        // Counts breaks of the whole figure, not contacts of single pieces.
        figure->SubscribeOnWallCollision([this] { ++hits; });
    }

    enum class Detail { HolePanel, Frame };
    // A wall 2 units ahead: a thin static panel, below a wall object, carrying the given detail.
    void AddPanel(Detail detail, InternalForms holeForm = InternalForms::Cone) {
        auto& wall = scene.CreateObject("Wall");
        // The figure starts at the origin and reaches at most 0.81 forward, while the panel's near
        // face is at 1.9. At speed 10 the gap of about 1.1 is crossed in little more than a tenth
        // of a second.
        wall.GetTransform().SetPosition({0, 0, 2});
        auto& panel = wall.CreateChild("Panel");
        auto& collider = panel.AddComponent<Engine::BoxCollider>();
        collider.SetSize({6, 6, 0.2f});
        if (detail == Detail::HolePanel) {
            // The form is given twice: the collider's lets a body of the same form through, and
            // the detail marks the panel as one that breaks figures. The two must agree.
            collider.SetHoleForm(static_cast<int>(holeForm));
            panel.AddComponent<Walls::Constructor::Details::WallInternalDetail>(holeForm, nullptr);
        } else {
            panel.AddComponent<Walls::Constructor::Details::WallExternalDetail>();
        }
    }
    void Fly(float speed = 10.0f) {
        figure->GetComponent<Move::Core::PhysicMovingComponent>()->Move(speed);
        // The pieces are told the speed as well, since after a break each flies on its own body
        // and those behind must keep going.
        for (const auto& shard : figure->Shards()) shard->Move(speed);
    }
    void RunFor(float seconds) {
        // RunFor(0.5f) plays five frames, which is 5 units of flight at the default speed.
        for (float t = 0; t < seconds; t += 0.1f) scene.Tick(0.1f);
    }
    int CollidedShards() const {
        // A piece counts only when it is both marked as collided and moved to the collided layer,
        // so one that is half released is missed.
        int count = 0;
        for (const auto& shard : figure->Shards())
            if (shard->IsCollided() && shard->GetGameObject().Layer() == CollidedLayer) ++count;
        return count;
    }
};

TEST_F(FigureTest, PiecesHittingAHolePanelTogetherBreakTheFigureOnce) {
    AddPanel(Detail::HolePanel);
    float slowest = 10.0f;
    // Reads the speeds while the break is being reported, before later frames can change them.
    // Pieces still flying at 10 leave the starting value alone, so only a rebound can lower it.
    figure->SubscribeOnWallCollision([&] {
        for (const auto& shard : figure->Shards())
            slowest = std::min(slowest, shard->GetComponent<Engine::Rigidbody>()->Velocity().z);
    });
    Fly();
    RunFor(0.5f);
    EXPECT_EQ(hits, 1) << "four front pieces meet the panel in one step";
    EXPECT_EQ(CollidedShards(), 8);
    // The panel took the piece's speed into the contact; the reflect impulse sends it back at 0.5.
    EXPECT_FLOAT_EQ(slowest, -0.5f);
}

TEST_F(FigureTest, AHoleOfTheFiguresFormLetsItThrough) {
    AddPanel(Detail::HolePanel, InternalForms::Cube);
    Fly();
    RunFor(0.5f);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(CollidedShards(), 0);
    // Five units of flight take even the rearmost piece past 4, well clear of the panel, which
    // ends at 2.1.
    for (const auto& shard : figure->Shards()) EXPECT_GT(shard->GetTransform().Position().z, 3.0f);
}

TEST_F(FigureTest, TheOuterFrameAloneDoesNotBreakTheFigure) {
    // The box is the same and just as solid, but it carries the external detail, so contact alone
    // must not count as a crash.
    AddPanel(Detail::Frame);
    Fly();
    RunFor(0.5f);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(CollidedShards(), 0);
}

TEST_F(FigureTest, FigureFreesItsPiecesBeforeOthersHearAndTokensUnsubscribeExactlyTheirOwn) {
    int seenLoose = 0;
    int calls = 0;
    // The same action is subscribed twice, so only the tokens can tell the two apart. It notes
    // whether all eight pieces were already free when it ran.
    const auto action = [&] {
        ++calls;
        if (CollidedShards() == 8) ++seenLoose;
    };
    const Engine::EventToken first = figure->SubscribeOnWallCollision(action);
    const Engine::EventToken second = figure->SubscribeOnWallCollision(action);
    EXPECT_NE(first, second);
    figure->UnsubscribeOnWallCollision(first);
    // Removing the same token again, or an empty one, must do nothing; otherwise the second
    // subscription would be lost and calls would stay at 0.
    figure->UnsubscribeOnWallCollision(first);
    figure->UnsubscribeOnWallCollision({});

    // Raised by hand, with no wall or physics: one piece's event is enough to free all eight.
    figure->Shards()[3]->OnWallCollision.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenLoose, 1);
    EXPECT_EQ(hits, 1);
}

TEST_F(FigureTest, AWholeFigureIsOneBodyAndItsPiecesBreakAwayWithTheirOwnVelocities) {
    AddPanel(Detail::HolePanel);
    // A frame of no length runs the scene once, without moving the figure, before bodies are
    // counted.
    scene.Tick(0.0f);
    auto* body = figure->GetComponent<Engine::Rigidbody>();
    // The panel has no rigidbody and the pieces' own are switched off, which leaves the figure's.
    EXPECT_EQ(scene.Physics().BodyCount(), 1u);
    for (const auto& shard : figure->Shards())
        EXPECT_EQ(shard->GetComponent<Engine::BoxCollider>()->AttachedRigidbody(), body);

    Fly();
    // Step by step up to the crash: the pieces ride the figure's body and never leave their places in it.
    for (int step = 0; step < 50 && hits == 0; ++step) {
        scene.Tick(0.02f);
        for (const auto& shard : figure->Shards()) {
            if (!shard->IsCollided()) {
                ASSERT_EQ(shard->GetTransform().LocalPosition(), shard->DefaultPosition()) << "step " << step;
            }
        }
    }
    ASSERT_EQ(hits, 1);
    // The figure's body remains and each of the eight pieces has switched on its own.
    EXPECT_EQ(scene.Physics().BodyCount(), 9u);
    int front = 0;
    for (const auto& shard : figure->Shards()) {
        const Engine::Rigidbody* own = shard->GetComponent<Engine::Rigidbody>();
        EXPECT_EQ(shard->GetComponent<Engine::BoxCollider>()->AttachedRigidbody(), own);
        // The front pieces met the panel: they lose their speed into it and bounce back at the reflect force;
        // the back ones fly on until they meet it themselves.
        const bool atFront = shard->DefaultPosition().z > 0.0f;
        front += atFront ? 1 : 0;
        // The loop stopped in the very step of the crash, so the back pieces have not reached the
        // panel yet.
        EXPECT_FLOAT_EQ(own->Velocity().z, atFront ? -0.5f : 10.0f);
    }
    // Makes sure both kinds of piece were really checked: four in front, four behind.
    EXPECT_EQ(front, 4);
}

TEST(FigureTemplatesTest, EveryPlayableFormHasABodyWithFourToEightTaggedPieces) {
    const auto templates = SceneSetup::MakeFigureTemplates();
    EXPECT_EQ(templates.size(), static_cast<std::size_t>(Forms::InternalFormsMax - 1));
    EXPECT_TRUE(Forms::FigureShapes::Get(InternalForms::None).empty());
    EXPECT_TRUE(Forms::FigureShapes::Get(InternalForms::SwitchSphere).empty());

    for (const auto& figureTemplate : templates) {
        const InternalForms form = figureTemplate.InternalForm();
        SCOPED_TRACE(std::string(Forms::ToString(form)));
        const auto boxes = Forms::FigureShapes::Get(form);
        ASSERT_GE(boxes.size(), 4u);
        ASSERT_LE(boxes.size(), 8u);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Lowest and highest corners of the box, from its centre and half its size: a centre
            // of 0.4 and a size of 0.8 span 0 to 0.8 along an axis.
            const glm::vec3 lo = boxes[i].center - boxes[i].size * 0.5f;
            const glm::vec3 hi = boxes[i].center + boxes[i].size * 0.5f;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(lo, glm::vec3(-0.81f))) &&
                        glm::all(glm::lessThanEqual(hi, glm::vec3(0.81f))))
                << "box " << i << " leaves the figure's cube";
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const glm::vec3 lo2 = boxes[j].center - boxes[j].size * 0.5f;
                const glm::vec3 hi2 = boxes[j].center + boxes[j].size * 0.5f;
                // Length shared along each axis, negative where there is a gap. Spans of -0.8 to 0
                // and 0 to 0.8 share 0, so boxes may touch. They overlap only if all three lengths
                // are positive, with 1e-4 allowed for rounding.
                const glm::vec3 overlap = glm::min(hi, hi2) - glm::max(lo, lo2);
                EXPECT_FALSE(overlap.x > 1e-4f && overlap.y > 1e-4f && overlap.z > 1e-4f)
                    << "boxes " << i << " and " << j << " overlap";
            }
        }

        // Built outside any scene, so this pointer owns the whole tree, and the plain pointers
        // below are valid only while it lives.
        const std::unique_ptr<Engine::GameObject> root = figureTemplate.Build();
        const auto* figure = root->GetComponent<Figures::Figure>();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->InternalForm(), form);
        EXPECT_FLOAT_EQ(root->GetComponent<Engine::Rigidbody>()->Mass(), 1.0f);
        EXPECT_NE(root->GetComponent<Move::Core::PhysicMovingComponent>(), nullptr);
        // Stops the test on a mismatch, because the loop below uses one index for both lists:
        // piece i must come from box i.
        ASSERT_EQ(figure->Shards().size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Engine::GameObject& shard = figure->Shards()[i].Raw()->GetGameObject();
            EXPECT_EQ(shard.Parent(), root.get());
            EXPECT_EQ(shard.Layer(), ShardLayer);
            EXPECT_EQ(shard.GetTransform().LocalPosition(), boxes[i].center);
            // Its own body waits, switched off, for the figure to break.
            const auto* shardBody = shard.GetComponent<Engine::Rigidbody>();
            ASSERT_NE(shardBody, nullptr);
            EXPECT_FALSE(shardBody->Enabled());
            const auto* collider = shard.GetComponent<Engine::BoxCollider>();
            ASSERT_NE(collider, nullptr);
            EXPECT_EQ(collider->Size(), boxes[i].size);
            // This is the form a panel's hole is matched against; a wrong value would break a
            // figure on its own hole.
            EXPECT_EQ(collider->BodyForm(), static_cast<int>(form));
            EXPECT_FALSE(collider->IsTrigger());
            const auto* renderer = shard.GetComponent<Engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_TRUE(renderer->SharedMaterial()->GetColor(Figures::FigureShard::DefaultColorParameterName));
        }
    }
}

TEST(FigureTemplatesContainerTest, VariationsOfAFormAreDrawnEvenly) {
    const auto variation = [](InternalForms form, const std::string& name) {
        // The builder returns nothing because only names and counts are compared here and no
        // figure is built.
        return Figures::FigureTemplate(form, name, [] { return std::unique_ptr<Engine::GameObject>(); });
    };
    Figures::Core::FigureTemplatesContainer container(
        {variation(InternalForms::Cube, "CubeA"), variation(InternalForms::Cone, "Cone"),
         variation(InternalForms::Cube, "CubeB"), variation(InternalForms::Cube, "CubeC")});
    Engine::Random random(7);
    EXPECT_EQ(container.GetRandomVariation(InternalForms::Cube, random), nullptr) << "empty before Initialize";
    container.Initialize();
    // The second call must not add the variations again, or Cube would have six instead of three.
    container.Initialize();
    EXPECT_EQ(container.VariationCount(InternalForms::Cube), 3u);
    EXPECT_EQ(container.GetRandomVariation(InternalForms::Cone, random)->Name(), "Cone");
    EXPECT_EQ(container.GetRandomVariation(InternalForms::Torus, random), nullptr);

    std::map<std::string, int> counts;
    constexpr int Draws = 3000;
    // An even draw gives each about 1000, with a standard deviation near 26, so a margin of 120
    // leaves ample room for chance. The fixed seed keeps the counts the same in each run.
    for (int i = 0; i < Draws; ++i) ++counts[container.GetRandomVariation(InternalForms::Cube, random)->Name()];
    // A variation that was never drawn has no entry in the map, so the loop below could not notice
    // it.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, count] : counts) EXPECT_NEAR(count, Draws / 3, 120) << name;
}

}  // namespace
