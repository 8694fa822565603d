// The real scene's objects stand in their authored order, which is the order of Awake and of the run's handlers;
// a reload builds the same order again, with the keepers of the outside SDKs left from the first scene.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"

namespace {

using namespace Quillo;
using Names = std::vector<std::string>;

Names NamesOf(const std::vector<std::unique_ptr<Engine::GameObject>>& objects) {
    Names names;
    for (const auto& object : objects) names.push_back(object->Name());
    return names;
}

const Engine::GameObject& Root(const Engine::Scene& scene, const std::string& name) {
    for (const auto& object : scene.RootObjects())
        if (object->Name() == name) return *object;
    throw std::runtime_error("no root object " + name);
}

const Names RunHandlers{"SessionFormsSettings",
                        "SpawnedWalls",
                        "WallSpawner",
                        "Player",
                        "SessionPointsCounter",
                        "SessionSummaryCollector",
                        "Biomes",
                        "AutoGameTester",
                        "HumanPlayer",
                        "FormsChanger",
                        "SwitchFormHandler",
                        "Pace",
                        "SessionParticles",
                        "SessionRewardMeter",
                        "PauseController"};
const Names PlayerParts{"FigurePosition",      "WallPassingDetector", "SoCloseDetector",
                        "PlayerFigureSpawner", "PlayerMover",         "WallCollideDetector"};

TEST(SceneLayout, ObjectsStandInAuthoredOrderAndAReloadKeepsIt) {
    TestSaveStore save;
    SceneSetup::SceneAssets assets(Content::LoadContent(QUILLO_CONTENT_DIR));
    SceneSetup::GameRunner runner(assets, save.Options(), 1);
    runner.Load();
    // Once the run is initialised the tracking camera rides the figure's marker and the near-miss caption sits on
    // the gameplay panel, so neither is a root any more.
    const Names roots{"SessionStateProvider",
                      "ObjectsInScene",
                      "Progression",
                      "SaveDataRepeater",
                      "InternalFormsPicker",
                      "DailyMissions",
                      "ColorPalletePicker",
                      "RenderSettings",
                      "WallSkinTexturePicker",
                      "SoCloseAudio",
                      "SessionObjects",
                      "PublisherAnalytics",
                      "AdMediation",
                      "SocialSdk",
                      "AnalyticsManager",
                      "FeedbackAudio",
                      "GameTracer",
                      "BiomesTracer",
                      "MainCamera",
                      "UI",
                      "Controls",
                      "AutoSwitchFormChooser"};
    EXPECT_EQ(NamesOf(runner.GetScene().RootObjects()), roots);
    const auto& sessionObjects = Root(runner.GetScene(), "SessionObjects");
    EXPECT_EQ(NamesOf(sessionObjects.Children()), RunHandlers);
    EXPECT_EQ(NamesOf(sessionObjects.Children()[3]->Children()), PlayerParts);

    runner.Reload();
    // The first scene's keepers stay, ahead of the new scene; the new scene's copies are gone.
    Names reloaded{"PublisherAnalytics", "AdMediation", "SocialSdk"};
    for (const auto& name : roots)
        if (name != "PublisherAnalytics" && name != "AdMediation" && name != "SocialSdk") reloaded.push_back(name);
    EXPECT_EQ(NamesOf(runner.GetScene().RootObjects()), reloaded);
    EXPECT_EQ(NamesOf(Root(runner.GetScene(), "SessionObjects").Children()), RunHandlers);
}

}  // namespace
