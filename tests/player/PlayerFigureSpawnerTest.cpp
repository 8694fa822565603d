// The spawner: which requests spawn, where and how the figure appears, and the order of its announcements.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "PlayerFixture.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"

namespace {

using namespace QuilloTest;
using Forms::InternalForms;

// Checks which spawn requests replace the current figure, where and in what colour the new one
// appears, and what listeners hear in which order. The tests load the fixture's scene and drive
// the spawner directly. Those that care about order spawn a first figure and only then start
// recording, so the log holds just what the later requests raise. Colour is read back from the
// material of a figure's first shard, with white counted as no colour, so the log can tell a
// figure not yet coloured from one in the palette's colour.
std::optional<glm::vec4> ShardColor(const Figures::Figure& figure) {
    const Engine::Material* material = figure.Shards().front()->GetComponent<Engine::MeshRenderer>()->DrawnMaterial();
    const auto color = material->GetColor(Figures::FigureShard::DefaultColorParameterName);
    return color == glm::vec4(1.0f) ? std::nullopt : color;  // white: the template's own colour
}

struct PlayerFigureSpawnerTest : PlayerFixture {
    std::vector<std::string> log;

    // Call this after the first spawn, or that spawn is logged too. The handlers read the colour
    // when the event is raised, so an entry shows the figure's state at that moment and not its
    // final one. They copy the name helper because it is a local that ends with this method.
    void Record() {
        const auto name = [](const Figures::Figure& f) { return std::string(Forms::ToString(f.InternalForm())); };
        spawner->OnInputSpawnFigure.Subscribe([this, name](Figures::Figure& f) {
            log.push_back("input " + name(f) + (ShardColor(f) ? " coloured" : " plain"));
        });
        // Stricter than the input entry: only the exact palette colour counts as coloured. A white
        // shard gives an empty optional, which never equals a colour, so it is logged as plain.
        spawner->OnSpawnFigure.Subscribe([this, name](Figures::Figure& f) {
            log.push_back("spawn " + name(f) + (ShardColor(f) == PaletteFigureColor ? " coloured" : " plain"));
        });
        spawner->OnDestroyFigure.Subscribe([this, name](Figures::Figure& f) { log.push_back("destroy " + name(f)); });
    }
    // Needs a spawned figure, as the pointer is dereferenced unchecked.
    Forms::InternalForms CurrentForm() const { return spawner->SpawnedFigure()->InternalForm(); }
};

TEST_F(PlayerFigureSpawnerTest, SpawnsAtTheMarkerFacingBackAsAChildOfTheSpawner) {
    Load();
    marker->GetTransform().SetPosition({1, 2, 3});
    Figures::Figure& figure = Spawn(InternalForms::Cone);
    EXPECT_EQ(figure.InternalForm(), InternalForms::Cone);
    EXPECT_EQ(figure.GetTransform().Position(), glm::vec3(1, 2, 3));
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit of
    // 0.99999 lets the rotation be off by about half a degree.
    EXPECT_GT(
        std::abs(glm::dot(figure.GetTransform().Rotation(), glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)))),
        0.99999f);
    EXPECT_EQ(figure.GetGameObject().Parent(), &spawner->GetGameObject());
    EXPECT_EQ(ShardColor(figure), PaletteFigureColor);
}

TEST_F(PlayerFigureSpawnerTest, MarkerTakesTheTrackingCameraAlongWhenARunIsInitialized) {
    Load();
    marker->GetTransform().SetPosition({0, 0, 4});
    auto& camera = scene.CreateObject("TrackingCamera").AddComponent<Cameras::TrackingCameraMover>();
    camera.GetTransform().SetPosition({0, 3, -6});
    marker->SetTrackingCamera(&camera);
    marker->HandleInitialize();
    EXPECT_EQ(camera.GetGameObject().Parent(), &marker->GetGameObject());
    // With the marker at z 4, a camera that kept its local position through the new parenting
    // would stand at z -2 instead of -6.
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(0, 3, -6)) << "keeps its place in the world";
}

TEST_F(PlayerFigureSpawnerTest, PlayerRequestsForTheSameFormOrWhileSpawningIsOffDoNothing) {
    Load();
    Spawn(InternalForms::Cube);
    // Kept only to compare addresses: a changed pointer means the figure was replaced, which the
    // form alone can't show when a Cube replaces a Cube.
    Figures::Figure* first = spawner->SpawnedFigure();
    Record();

    // The second argument marks a request as the player's; without it the request is the game's
    // own.
    spawner->SpawnFigure(InternalForms::Cube, true);
    EXPECT_EQ(spawner->SpawnedFigure(), first);
    spawner->SetIsSpawn(false);
    spawner->SpawnFigure(InternalForms::Cone, true);
    EXPECT_EQ(spawner->SpawnedFigure(), first);
    EXPECT_TRUE(log.empty());

    // The game's own requests go through, also for the same form and while spawning is off.
    spawner->SpawnFigure(InternalForms::Cube);
    EXPECT_NE(spawner->SpawnedFigure(), first);
    EXPECT_EQ(CurrentForm(), InternalForms::Cube);
    spawner->SpawnFigure(InternalForms::Cone);
    EXPECT_EQ(CurrentForm(), InternalForms::Cone);
    // Neither game request leaves an input entry, and each old figure is announced as destroyed
    // before its successor is announced as spawned.
    EXPECT_EQ(log,
              (std::vector<std::string>{"destroy Cube", "spawn Cube coloured", "destroy Cube", "spawn Cone coloured"}));

    // Spawning is still off from the step above, so this shows that initializing turns it on
    // again.
    spawner->HandleInitialize();
    EXPECT_TRUE(spawner->IsSpawn());
}

TEST_F(PlayerFigureSpawnerTest, PlayerSpawnAnnouncesTheInputBeforeColouringAndTheSpawnAfter) {
    Load();
    Spawn(InternalForms::Cube);
    Record();
    spawner->SpawnFigure(InternalForms::Torus, true);
    // The same figure is plain in the input entry and coloured in the spawn entry, so the colour
    // is applied between the two events.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Cube", "input Torus plain", "spawn Torus coloured"}));
}

TEST_F(PlayerFigureSpawnerTest, NewFormSetSpawnsOneOfItsForms) {
    Load();
    // No spawn is requested here: the change of the form set alone makes the spawner act. A set of
    // one form leaves a single possible result.
    forms->Initialize({InternalForms::Torus});
    EXPECT_EQ(CurrentForm(), InternalForms::Torus);
    forms->Initialize({InternalForms::Cube, InternalForms::Cone});
    EXPECT_TRUE(CurrentForm() == InternalForms::Cube || CurrentForm() == InternalForms::Cone);
}

TEST_F(PlayerFigureSpawnerTest, DestroyRemovesTheFigureOnceAndAFormWithoutTemplateKeepsTheCurrentOne) {
    Load();
    Spawn(InternalForms::Cube);
    Record();
    std::vector<std::string> errors;
    // The sink writes to a local vector, so the previous one is put back right after the call;
    // left in place, it would later write to a vector that no longer exists.
    const auto previous =
        Engine::Log::SetSink([&errors](Engine::Log::Level, std::string_view message) { errors.emplace_back(message); });
    spawner->SpawnFigure(InternalForms::Star);
    Engine::Log::SetSink(previous);
    EXPECT_EQ(CurrentForm(), InternalForms::Cube) << "no template for this form: nothing changes";
    EXPECT_EQ(errors.size(), 1u);

    // Switched off first, so that the check after HandleDestroy can see it being switched back on.
    spawner->SetIsSpawn(false);
    Engine::Ref<Figures::Figure> old = spawner->SpawnedFigure();
    spawner->HandleDestroy();
    EXPECT_EQ(spawner->SpawnedFigure(), nullptr);
    EXPECT_TRUE(spawner->IsSpawn());
    // With no figure left this must stay silent. The single log entry below covers that, and also
    // that the failed Star request announced nothing.
    spawner->DestroyFigure();
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Cube"}));
    EXPECT_TRUE(old) << "the object goes at the end of the frame";
    // A tick of zero length carries out the pending removal without any time passing, after which
    // the reference reads as empty.
    scene.Tick(0.0f);
    EXPECT_FALSE(old);
}

}  // namespace
