// The least run the wall handlers act on: the player's spawner and mover, the form set, points, walls with
// their spawner, constructor and cleaner, experience tables, statistics, the biomes with one test kind, near-miss sound
// and caption, and the registry; both presets carry the real handlers. Walls record the effects they show.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "biomes/LoggingBiome.h"
#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/BiomeCreator.h"
#include "biomes/core/BiomeLifetimeUpdater.h"
#include "biomes/core/BiomeTemplatesContainer.h"
#include "engine/AudioSource.h"
#include "player/PlayerFixture.h"
#include "progression/ExperienceRewardSettings.h"
#include "progression/LevelData.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionSummaryCollector.h"
#include "progression/TestSaveStore.h"
#include "scene/WallDetailTemplates.h"
#include "session/ObjectsInScene.h"
#include "session/SessionPointsCounter.h"
#include "ui/common/FlashingTextItem.h"
#include "walls/Wall.h"
#include "walls/WallTrigger.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/presets/WallPreset.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/handlers/CommonWallEventsHandler.h"
#include "walls/handlers/SwitchFormWallEventsHandler.h"
#include "walls/textures/WallSkinTexturePicker.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace QuilloTest {

// Counts the near-miss rings a wall is asked to show.
class RingCountingVisualizer : public Walls::VFX::WallVFXVisualizer {
public:
    // Nothing here sets the count back, so it adds up over the wall's life: two calls with one
    // CircleImpulse each leave 2.
    int rings = 0;
    // Counts entries, not calls: a list that names CircleImpulse twice adds 2, and a list without
    // it adds nothing.
    void Display(const std::vector<Walls::VFX::WallVFXs>& effects) override {
        for (const auto effect : effects)
            if (effect == Walls::VFX::WallVFXs::CircleImpulse) ++rings;
        // The base still gets the whole list, so counting does not change what the wall displays.
        WallVFXVisualizer::Display(effects);
    }
};

// The lambda builds a new object tree on each run. The root owns the children and components, and
// the returned pointer hands over that ownership; the pointers in Parts are plain links into the
// tree.
inline Engine::TemplateOf<Walls::Wall> MakeRingCountingWallTemplate() {
    using namespace Walls;
    // The lambda captures nothing, so the template may outlive this function.
    return Engine::TemplateOf<Wall>("Wall", [] {
        auto root = std::make_unique<Engine::GameObject>("Wall");
        Wall::Parts parts;
        // Parts takes the visualizer through its base type. Rings() casts it back to
        // RingCountingVisualizer, so the two must change together.
        parts.visualizer = &root->AddComponent<RingCountingVisualizer>();
        parts.before = &root->CreateChild("Before").AddComponent<WallTrigger>(WallTriggers::Before, true);
        parts.soClose = &root->CreateChild("SoClose").AddComponent<WallTrigger>(WallTriggers::SoClose, false);
        parts.pass = &root->CreateChild("Pass").AddComponent<WallTrigger>(WallTriggers::Pass, true);
        parts.after = &root->CreateChild("After").AddComponent<WallTrigger>(WallTriggers::After, true);
        // Added last, because Parts must already point at the visualizer and the four triggers.
        root->AddComponent<Wall>(parts);
        return root;
    });
}

// Experience by wall number: passing walls 1-2 pays 10, from 3 on 30; a near miss 5, from 3 on 7.
// The best combo pays 2 per near miss.
inline constexpr int SwitchOffsetAfterWall = 5;

// Templates, presets and detail containers are members of the fixture; the components belong to
// the scene and are reached through the raw pointers below, which stay null until the constructor
// fills them.
struct WallHandlersFixture : PlayerFixture {
    TestSaveStore saveStore;
    // Both the spawner and SpawnSwitchFormWall make walls from this one template, which is what
    // lets Rings() work on walls from either.
    Engine::TemplateOf<Walls::Wall> wallTemplate = MakeRingCountingWallTemplate();
    Walls::Constructor::Details::WallInternalDetailsContainer panels = SceneSetup::MakeWallInternalDetails();
    Walls::Constructor::Details::WallExternalDetailsContainer frames = SceneSetup::MakeWallExternalDetails();
    Walls::Textures::BorderTexturesContainer borders = SceneSetup::MakeBorderTextures();
    Walls::Constructor::Presets::WallPreset commonPreset;
    Walls::Constructor::Presets::WallPreset switchPreset;
    // Does not own the handler: commonPreset does, after the constructor moves it there.
    Walls::Handlers::CommonWallEventsHandler* commonHandler = nullptr;
    // One biome kind with a span of 50 walls that starts at the first chance: its log shows creation and ending.
    std::shared_ptr<std::vector<std::string>> biomeLogged = std::make_shared<std::vector<std::string>>();
    // Members are initialized in the order they are declared, so biomeLogged must stay above this
    // reference and above biomeTemplates, which both use it.
    std::vector<std::string>& biomeLog = *biomeLogged;
    Biomes::Core::BiomeTemplatesContainer biomeTemplates{{MakeLoggingBiomeTemplate(
        "biome", Biomes::Core::BiomeTypes::ChangeCameraView, false, {50, 50, 0, 40}, biomeLogged)}};

    Session::SessionPointsCounter* points = nullptr;
    Walls::Core::SpawnedWallContainer* walls = nullptr;
    Walls::Core::PassedWallCleaner* cleaner = nullptr;
    Walls::Core::SessionWallSpawner* wallSpawner = nullptr;
    Walls::Constructor::WallConstructor* constructor = nullptr;
    Levels::SessionExperienceAdder* experience = nullptr;
    Statistics::SessionSummaryCollector* statistics = nullptr;
    Biomes::Core::BiomeCreator* biomeCreator = nullptr;
    Biomes::Core::BiomeLifetimeUpdater* biomeLifetime = nullptr;
    Biomes::Core::ActiveBiomesContainer* activeBiomes = nullptr;
    Engine::AudioSource* soCloseSound = nullptr;
    UI::Gameplay::FlashingTextItem* soCloseText = nullptr;
    SessionContainers::ObjectsInScene* objectsInScene = nullptr;

    // Fills the presets first, then adds the components to the loaded scene, then publishes them
    // through ObjectsInScene, and only then initializes the presets and starts the run. Each stage
    // uses what the one before it made.
    WallHandlersFixture() {
        using namespace Walls;
        commonPreset.SetExternalForm(Forms::ExternalForms::Rectangle);
        commonPreset.SetInternalForm(Forms::InternalForms::Cube);
        // With an empty list the preset itself brings no CircleImpulse, so it adds nothing to a
        // common wall's ring count.
        commonPreset.SetWallVFXs(std::vector<VFX::WallVFXs>{});
        auto common = std::make_unique<Handlers::CommonWallEventsHandler>();
        // Taken before the move, since the local pointer is null afterwards. The handler itself
        // stays at the same address when its ownership passes on.
        commonHandler = common.get();
        commonPreset.SetWallEventsHandler(std::move(common));
        switchPreset.SetWallType(Constructor::WallTypes::SwitchFigure);
        switchPreset.SetExternalForm(Forms::ExternalForms::Circle);
        switchPreset.SetInternalForm(Forms::InternalForms::SwitchSphere);
        switchPreset.SetWallEventsHandler(
            std::make_unique<Handlers::SwitchFormWallEventsHandler>(SwitchOffsetAfterWall));

        // From here on objects go straight into the scene. They also use forms, picker, spawner
        // and mover, which come from the base fixture.
        Load();
        points = &scene.CreateObject("Points").AddComponent<Session::SessionPointsCounter>();
        points->SetSaveDataRepository(&saveStore.Store());

        auto& progression = scene.CreateObject("Progression");
        auto& levels = progression.AddComponent<Levels::LevelData>();
        levels.SetSaveDataRepository(&saveStore.Store());
        auto& rewards = progression.AddComponent<Levels::ExperienceRewardSettings>();
        // Each row holds from its wall number up to the next row. Walls 1 to 3, each passed with a
        // near miss, pay 10 + 10 + 30 for passing and 5 + 5 + 7 for the near misses; a best combo
        // of 3 adds 3 * 2 = 6.
        rewards.SetPointsExperienceWall({{1, 10}, {3, 30}});
        rewards.SetPointsExperienceSoClose({{1, 5}, {3, 7}});
        rewards.SetPointsExperienceMaxCombo({{0, 2}});
        experience = &progression.AddComponent<Levels::SessionExperienceAdder>();
        experience->SetLevelData(&levels);
        experience->SetExperienceRewardSettings(&rewards);
        statistics = &progression.AddComponent<Statistics::SessionSummaryCollector>();
        statistics->SetSessionExperienceAdder(experience);

        auto& wallsObject = scene.CreateObject("Walls");
        // This one container is shared by the cleaner, the spawner, the handlers' references and
        // the helpers below, so they agree on which walls exist and in what order.
        walls = &wallsObject.AddComponent<Core::SpawnedWallContainer>();
        cleaner = &wallsObject.AddComponent<Core::PassedWallCleaner>();
        cleaner->SetSpawnedWallContainer(walls);

        auto& spawnerObject = scene.CreateObject("WallSpawner");
        auto& pickers = scene.CreateObject("Pickers");
        Constructor::WallConstructor::Settings constructorSettings;
        // The settings carry addresses of fixture members, so panels, frames and borders have to
        // stay alive as long as the constructor component uses them.
        constructorSettings.internalDetailsContainer = &panels;
        constructorSettings.externalDetailsContainer = &frames;
        constructorSettings.borderTextures = &borders;
        constructorSettings.skinTexturePicker = &pickers.AddComponent<Textures::WallSkinTexturePicker>();
        constructorSettings.colorPalletePicker = picker;
        constructor = &spawnerObject.AddComponent<Constructor::WallConstructor>(constructorSettings);
        // The factory gets both presets but no ObjectsInScene here, which is why the constructor
        // initializes the presets by hand further down.
        auto& factory = spawnerObject.AddComponent<Constructor::Presets::WallPresetFactory>();
        factory.SetCommonWallPreset(&commonPreset);
        factory.SetSwitchFormWallPreset(&switchPreset);
        Core::SessionWallSpawner::Settings spawnerSettings;
        spawnerSettings.sessionFormsSettings = forms;
        spawnerSettings.wallPresetFactory = &factory;
        spawnerSettings.spawnedWallContainer = walls;
        spawnerSettings.wallTemplate = &wallTemplate;
        wallSpawner = &spawnerObject.AddComponent<Core::SessionWallSpawner>(spawnerSettings);

        // Created before its references are known, because BiomeCreator wants its address;
        // SetReferences fills it once the remaining components exist.
        objectsInScene = &scene.CreateObject("ObjectsInScene").AddComponent<SessionContainers::ObjectsInScene>();
        auto& biomes = scene.CreateObject("Biomes");
        activeBiomes = &biomes.AddComponent<Biomes::Core::ActiveBiomesContainer>();
        Biomes::Core::BiomeCreator::Settings creatorSettings;
        creatorSettings.objects = objectsInScene;
        creatorSettings.sessionPointsController = points;
        creatorSettings.biomesContainer = &biomeTemplates;
        biomeCreator = &biomes.AddComponent<Biomes::Core::BiomeCreator>(creatorSettings);
        biomeLifetime = &biomes.AddComponent<Biomes::Core::BiomeLifetimeUpdater>();
        soCloseSound = &scene.CreateObject("SoCloseSound").AddComponent<Engine::AudioSource>("so close");
        soCloseText = &scene.CreateObject("SoCloseText").AddComponent<UI::Gameplay::FlashingTextItem>();

        // A component added to this fixture for the handlers' use must be entered here too, before
        // the presets are initialized with objectsInScene.
        SessionContainers::ObjectsInScene::References references;
        references.sessionWallSpawner = wallSpawner;
        references.spawnedWallContainer = walls;
        references.passedWallCleaner = cleaner;
        references.playerFigureSpawner = spawner;
        references.playerMover = mover;
        references.sessionPointsCounter = points;
        references.biomeCreator = biomeCreator;
        references.biomeLifetimeService = biomeLifetime;
        references.activeBiomesContainer = activeBiomes;
        references.sessionStatisticCollector = statistics;
        references.sessionExperienceAdder = experience;
        references.soCloseAudioPlayer = soCloseSound;
        references.soCloseText = soCloseText;
        objectsInScene->SetReferences(std::move(references));
        // What the preset factory does when the scene loads.
        commonPreset.Initialize(*objectsInScene);
        switchPreset.Initialize(*objectsInScene);

        // Runs before the form set is initialized, so the statistics have started by the time the
        // first walls appear.
        statistics->HandleStart();
        // Has to stay last: the new set makes the spawner build walls from the presets, so these
        // need their handlers and scene references by then.
        forms->Initialize({Forms::InternalForms::Cube});  // the run's set: fills the track
    }

    // The index is a place in the container, oldest wall first, not the wall's number: once walls
    // 1 and 2 are cleaned, index 0 is wall 3. An index past the end throws.
    Walls::Wall& WallAt(std::size_t index) const { return *walls->Container().at(index); }
    // Lists the numbers in container order, so a test can compare the whole track at once.
    std::vector<int> WallPoints() const {
        std::vector<int> numbers;
        for (const Walls::Wall* wall : walls->Container()) numbers.push_back(wall->Point());
        return numbers;
    }
    // The cast is unchecked, so the wall must come from wallTemplate, whose visualizer is a
    // RingCountingVisualizer.
    static int Rings(const Walls::Wall& wall) {
        return static_cast<const RingCountingVisualizer*>(wall.WallVFXVisualizer())->rings;
    }
    // The age of the one running biome, or none.
    std::optional<int> BiomeAge() const {
        // An empty result keeps "no biome is running" apart from a biome whose count is 0.
        if (activeBiomes->ActiveBiomes().empty()) return std::nullopt;
        return activeBiomes->ActiveBiomes().front()->PassedWallsCount();
    }
    // Lets the frame end, so that destroyed walls go.
    void EndFrame() { scene.Tick(0.0f); }

    // Calls the trigger directly, so a test need not move the figure into it. The pointer must not
    // be null.
    static void Fire(Walls::WallTrigger* trigger) { trigger->Trigger(); }
    // Fires the near miss alone, without passing the wall; follow it with FlyThrough for a near
    // miss and a pass.
    static void NearMiss(Walls::Wall& wall) { Fire(wall.SoCloseWallTriggerCollider()); }
    // The figure flies through: before, pass and after, with the frame ending after the pass as it would.
    void FlyThrough(Walls::Wall& wall) {
        // The wall is used again after EndFrame, so its own pass must not destroy it. Walls that
        // the pass does destroy are gone before the After trigger fires.
        Fire(wall.BeforeWallTriggerCollider());
        Fire(wall.PassWallTriggerCollider());
        EndFrame();
        Fire(wall.AfterWallTriggerCollider());
    }

    // Makes the next wall a switch-form wall, as the spawner does when the factory picks that preset.
    Walls::Wall& SpawnSwitchFormWall() {
        // Needs at least one wall in the container, as the new one takes its number and place from
        // the last. If that is wall 5 at z 100 and the distance is 20, the new wall is number 6 at
        // z 120.
        const Walls::Wall* last = walls->Last();
        // The distance includes a pending one-shot offset. Reading it does not use the offset up,
        // so the spawner's next wall is still shifted by it as well.
        const float z = last->GetTransform().Position().z + wallSpawner->DistanceBetweenWalls();
        Walls::Wall& wall = scene.Instantiate(wallTemplate, nullptr, {0.0f, 0.0f, z});
        wall.SetPoint(last->Point() + 1);
        constructor->BeginConstruct(wall).AddByPreset(switchPreset).Construct();
        // Joins the container numbered and constructed, so nobody finds a half-built wall there.
        // It is then the last wall, and another call continues from it.
        walls->AddWall(wall);
        return wall;
    }
};

}  // namespace QuilloTest
