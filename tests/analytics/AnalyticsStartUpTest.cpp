// The outside SDKs on the real scene: what starts once per process and what with every scene load, the
// attempt count, the level-up events, and settings that never reach a log or the event log.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/AdMediationDontDestroyManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/AttributionSdkComponent.h"
#include "analytics/LocalAdMediationSdk.h"
#include "analytics/LocalAttributionSdk.h"
#include "analytics/LocalGameAnalyticsSdk.h"
#include "analytics/LocalSdks.h"
#include "analytics/LocalSocialSdk.h"
#include "analytics/PublisherAnalyticsDontDestroyManager.h"
#include "analytics/RecordingPublisherAnalytics.h"
#include "analytics/RecordingSdkCallSink.h"
#include "analytics/SocialSdkManager.h"
#include "content/ContentLoader.h"
#include "engine/Log.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/TestSaveStore.h"
#include "repository/TemporaryDirectory.h"
#include "scene/GameRunner.h"
#include "ui/UIScreenSwitcher.h"

namespace {

using namespace Quillo;
using Analytics::PublisherAnalyticsCall;
namespace Kinds = Analytics::SdkKinds;

// Plays whole games through GameRunner and checks which SDK calls follow, in what order, and how
// often per game and per scene load. One fixture supplies the options that tie runner, save and
// recording SDKs together. A second builds just the level, reward and analytics components, so
// that a test can add experience by hand and read the calls it causes. The remaining tests check
// the format of the two settings and follow them through a full run into the event log and the log
// lines. Tests that replace the log sink put the former one back before they check the lines
// gathered.
const std::string Token = "abc123def456";
// Has 40 + 1 + 45 = 86 characters; the format test cuts and refills it to try length and
// characters apart.
const std::string Key = std::string(40, 'K') + "-" + std::string(45, 'z');

// The sink is declared before the SDKs because each is constructed with it. The options hold
// pointers to these members, so a runner has to be a local of the test, gone before the fixture
// is.
struct AnalyticsStartUpTest : ::testing::Test {
    TestSaveStore save;
    Analytics::RecordingSdkCallSink calls;
    Analytics::RecordingPublisherAnalytics publisher;
    Analytics::LocalGameAnalyticsSdk gameAnalytics{calls};
    Analytics::LocalAttributionSdk attribution{calls};
    Analytics::LocalAdMediationSdk adMediation{calls};
    Analytics::LocalSocialSdk social{calls};
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};

    // Each runner plays one game: its scenes' keepers start unloaded.
    SceneSetup::SceneOptions Options() {
        SceneSetup::SceneOptions options = save.Options();
        options.autoPlay = true;
        // Ends an automatic run after two walls, which is why the attempts test expects a score of
        // 2.
        options.autoWallLimit = 2;
        options.publisherAnalytics = &publisher;
        options.sdks = {&gameAnalytics, &attribution, &adMediation, &social, {Token, Key}};
        return options;
    }
};

TEST_F(AnalyticsStartUpTest, TheFirstStartStartsEverySdkOnce) {
    SceneSetup::GameRunner runner(assets, Options(), 1);
    runner.Load();
    EXPECT_EQ(publisher.Count(PublisherAnalyticsCall::GameStart), 1u);
    EXPECT_EQ(publisher.Count(PublisherAnalyticsCall::HideDebugOverlay), 1u);
    EXPECT_EQ(calls.CallsOf(Kinds::GameAnalytics), std::vector<std::string>{"Initialize"});
    // The whole list is compared, so the order counts too: configuration and log settings have to
    // come before Start, and one extra call fails the test.
    EXPECT_EQ(calls.CallsOf(Kinds::Attribution),
              (std::vector<std::string>{"BuildConfiguration", "SetLogLevel", "SetSendInBackground", "CreateComponent",
                                        "Start"}));
    EXPECT_EQ(attribution.StartedAppToken(), Token);
    // The key and the user id must both be set by the time Initialize is called.
    EXPECT_EQ(calls.CallsOf(Kinds::AdMediation), (std::vector<std::string>{"SetSdkKey", "SetUserId", "Initialize"}));
    EXPECT_TRUE(adMediation.HasSdkKey());
    // The state is asked twice, before and after Initialize. Activation hangs on the start having
    // worked: the failing start further down gets no ActivateApp.
    EXPECT_EQ(calls.CallsOf(Kinds::Social),
              (std::vector<std::string>{"IsInitialized", "Initialize", "IsInitialized", "ActivateApp"}))
        << "initialised, then one activation";
    EXPECT_EQ(runner.GetScene().FindAll<Analytics::AttributionSdkComponent>().size(), 1u);
    // This loop checks nothing if a call is absent; the full call lists compared above are what
    // show that both calls were made.
    for (const auto& call : calls.Calls()) {
        if (call.sdk == Kinds::AdMediation && call.call == "SetUserId") {
            EXPECT_EQ(call.data["userId"], "USER_ID");
        }
        if (call.sdk == Kinds::Attribution && call.call == "Start") {
            EXPECT_EQ(call.data["environment"], "production");
            EXPECT_EQ(call.data["logLevel"], "info");
            EXPECT_EQ(call.data["sendInBackground"], true);
        }
    }
}

// One Load and two Reloads make three scene loads. A count of 3 below therefore means once per
// scene, and a count of 1 means the call survives reloads without being repeated.
TEST_F(AnalyticsStartUpTest, AReloadActivatesAgainAndRestartsOnlyTheSceneSdks) {
    SceneSetup::GameRunner runner(assets, Options(), 1);
    runner.Load();
    runner.Reload();
    runner.Reload();
    EXPECT_EQ(publisher.Count(PublisherAnalyticsCall::GameStart), 1u);
    EXPECT_EQ(calls.Count(Kinds::AdMediation, "Initialize"), 1u);
    EXPECT_EQ(calls.Count(Kinds::Social, "Initialize"), 1u);
    EXPECT_EQ(calls.Count(Kinds::Social, "ActivateApp"), 3u);
    EXPECT_EQ(calls.Count(Kinds::GameAnalytics, "Initialize"), 3u);
    EXPECT_EQ(attribution.StartCount(), 3);
    EXPECT_EQ(publisher.Count(PublisherAnalyticsCall::HideDebugOverlay), 3u);
    auto& scene = runner.GetScene();
    EXPECT_EQ(scene.FindAll<Analytics::AttributionSdkComponent>().size(), 1u) << "a new carrier with each scene";
    // Three loads must still leave one of each keeper: a reload may neither add a second nor lose
    // the first.
    EXPECT_EQ(scene.FindAll<Analytics::PublisherAnalyticsDontDestroyManager>().size(), 1u);
    EXPECT_EQ(scene.FindAll<Analytics::AdMediationDontDestroyManager>().size(), 1u);
    EXPECT_EQ(scene.FindAll<Analytics::SocialSdkManager>().size(), 1u);
}

TEST_F(AnalyticsStartUpTest, ASecondGameInTheSameProcessHasKeepersOfItsOwn) {
    {
        // The inner block destroys the first runner before the second is built, so the two games
        // follow each other and do not overlap.
        SceneSetup::GameRunner first(assets, Options(), 1);
        first.Load();
        first.Reload();
    }
    SceneSetup::GameRunner second(assets, Options(), 2);
    second.Load();
    auto& scene = second.GetScene();
    EXPECT_EQ(scene.FindAll<Analytics::PublisherAnalyticsDontDestroyManager>().size(), 1u);
    EXPECT_EQ(scene.FindAll<Analytics::AdMediationDontDestroyManager>().size(), 1u);
    EXPECT_EQ(scene.FindAll<Analytics::SocialSdkManager>().size(), 1u);
    // The publisher belongs to the fixture and sees both games. The first game's reload adds no
    // start, so the total is 1 + 1 = 2.
    EXPECT_EQ(publisher.Count(PublisherAnalyticsCall::GameStart), 2u) << "one per game";
}

TEST_F(AnalyticsStartUpTest, AFailedSocialStartIsOneLogLineAndTheSdkCanPauseTheGame) {
    social.SetInitializationFails(true);
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it must be taken out again before the test can
    // return. That is why it is restored ahead of the ASSERT, which leaves the function when it
    // fails.
    const auto previous = Engine::Log::SetSink([&](auto, std::string_view line) { lines.emplace_back(line); });
    SceneSetup::GameRunner runner(assets, Options(), 1);
    runner.Load();
    Engine::Log::SetSink(previous);
    EXPECT_EQ(calls.Count(Kinds::Social, "ActivateApp"), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("social-network SDK failed to initialise"), std::string::npos);

    // Covering the game works even after the failed start: hiding it stops scaled time, and
    // showing it sets the scale back to 1.
    social.ShowGame(false);
    EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 0.0f);
    social.ShowGame(true);
    EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 1.0f);
}

TEST_F(AnalyticsStartUpTest, EachRunIsOneAttemptWhetherStartedFromTheMenuOrByARestart) {
    SceneSetup::GameRunner runner(assets, Options(), 1);
    runner.Load();
    runner.StartRun();  // the menu's play control
    // Asserting on the result makes sure the run really ended within the limit given; the key
    // press below means a restart only on the game-over screen.
    ASSERT_TRUE(runner.PlayUntilEnd(600.0).ended);
    ASSERT_EQ(runner.CurrentScreen(), UI::UIScreenSwitcher::UIScreens::GameOver);
    runner.PressKey("space");  // the game-over restart control
    // The key takes effect in a frame, so one tick has to pass before the fresh scene's run can be
    // started.
    runner.Tick();
    runner.StartRun();  // the fresh scene's play control
    ASSERT_TRUE(runner.PlayUntilEnd(600.0).ended);

    std::vector<std::pair<PublisherAnalyticsCall, int>> attempts;
    // LevelComplete carries a level record as well, but it reports a level-up and not a run, so it
    // is left out of the attempts.
    for (const auto& record : publisher.Records())
        if (record.level && record.call != PublisherAnalyticsCall::LevelComplete)
            attempts.emplace_back(record.call, record.level->attemptNumber);
    // The restart moves the number from 1 to 2 and already reports 2. The start that follows in
    // the fresh scene repeats 2; counting again there would give 3.
    EXPECT_EQ(attempts, (std::vector<std::pair<PublisherAnalyticsCall, int>>{{PublisherAnalyticsCall::LevelStart, 1},
                                                                             {PublisherAnalyticsCall::LevelFail, 1},
                                                                             {PublisherAnalyticsCall::LevelRestart, 2},
                                                                             {PublisherAnalyticsCall::LevelStart, 2},
                                                                             {PublisherAnalyticsCall::LevelFail, 2}}));
    EXPECT_EQ(publisher.Last(PublisherAnalyticsCall::LevelFail)->level->score, 2);
    // The saved number must agree with the last one sent, or the next session would go on from a
    // different count.
    EXPECT_EQ(save.Store().AttemptNumber(), 2);
}

TEST_F(AnalyticsStartUpTest, TheSocialScreensFreezeTheGameAndGiveItBackAsItWas) {
    SceneSetup::GameRunner runner(assets, Options(), 1);
    runner.Load();
    runner.StartRun();
    const auto& time = runner.GetScene().GetTime();
    const auto pauseScreen = UI::UIScreenSwitcher::UIScreens::Pause;

    // Covered twice over while running: shown again, it runs.
    social.ShowGame(false);
    // The second cover finds time already stopped. If it took that 0 as the scale to give back,
    // the game would stay frozen once shown.
    social.ShowGame(false);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    social.ShowGame(true);
    EXPECT_EQ(time.TimeScale(), 1.0f);
    // Showing a game that is not covered must change nothing.
    social.ShowGame(true);
    EXPECT_EQ(time.TimeScale(), 1.0f);

    // Paused before the cover, or while covered: it stays paused under the pause panel until resumed.
    for (const bool pauseFirst : {true, false}) {
        SCOPED_TRACE(pauseFirst);
        // With true, the pause comes first and the cover second; with false, the escape key is
        // pressed under the cover. Both orders must end in the same paused state.
        if (pauseFirst) runner.PressKey("escape");
        runner.Tick();
        social.ShowGame(false);
        if (!pauseFirst) {
            runner.PressKey("escape");
            runner.Tick();
        }
        social.ShowGame(true);
        runner.Tick();
        // Lifting the cover must not undo the player's own pause: time stays at 0 until escape is
        // pressed again.
        EXPECT_EQ(time.TimeScale(), 0.0f);
        EXPECT_EQ(runner.CurrentScreen(), pauseScreen);
        runner.PressKey("escape");
        // Time runs again only after the count, so enough frames are played to get past it. The
        // second pass also relies on this, since it has to begin with a running game.
        for (int frame = 0; frame < 200; ++frame) runner.Tick();  // the resume's count
        EXPECT_EQ(time.TimeScale(), 1.0f);
    }
}

// Level-up events on a small scene: three levels, a skin opening at level 1.
class SkinReward : public Rewards::IReward {
public:
    Rewards::RewardType RewardType() const override { return Rewards::RewardType::Skin; }
    std::int32_t OpeningLevel() const override { return 1; }
    const std::shared_ptr<const Engine::Texture>& Icon() const override { return _icon; }
    const std::shared_ptr<const Engine::Texture>& Icon3D() const override { return _icon; }
    const std::string& Name() const override { return _name; }

private:
    std::string _name = "Stone";
    // Stays null: the interface wants a reference to return, and these tests look only at the
    // reward's name, type and amount.
    std::shared_ptr<const Engine::Texture> _icon;
};

// The level data belongs to an object in the scene; the pointer kept here is just a way for the
// tests to reach it.
struct LevelEventsTest : ::testing::Test {
    TestSaveStore save;
    Engine::Scene scene;
    SkinReward skin;
    Analytics::RecordingPublisherAnalytics publisher;
    Levels::LevelData* levels = nullptr;

    LevelEventsTest() {
        scene.Load([this](Engine::Scene& s) {
            auto& object = s.CreateObject("Progression");
            levels = &object.AddComponent<Levels::LevelData>();
            // Each pair is a level and the experience needed to reach it from the one before.
            // Adding 12 from the start gives level 1 with 2 left over; 10 and then 10 more reaches
            // level 2, the last.
            levels->SetLevelInfos({{0, 0}, {1, 10}, {2, 10}});
            levels->SetSaveDataRepository(&save.Store());
            auto& rewards = object.AddComponent<Rewards::RewardData>();
            rewards.SetLevelData(levels);
            rewards.SetWallSkinRewards({&skin});
            Analytics::AnalyticsManager::Settings settings;
            settings.rewardData = &rewards;
            settings.levelData = levels;
            settings.publisher = &publisher;
            s.CreateObject("AnalyticsManager")
                .AddComponent<Analytics::AnalyticsManager>(settings)
                .SetSaveDataRepository(&save.Store());
        });
        scene.Tick(0.0f);  // the manager follows experience from its first frame
        // Drops whatever the first frame recorded, so a test sees only the calls caused by its own
        // experience.
        publisher.Clear();
    }
    std::vector<PublisherAnalyticsCall> Calls() const {
        std::vector<PublisherAnalyticsCall> result;
        for (const auto& record : publisher.Records()) result.push_back(record.call);
        return result;
    }
};

// 4 is short of the 10 that level 1 needs, so no level call may follow.
TEST_F(LevelEventsTest, ExperienceWithoutALevelUpOnlySetsTheXp) {
    levels->AddExperience(4);
    EXPECT_EQ(Calls(), std::vector<PublisherAnalyticsCall>{PublisherAnalyticsCall::SetPlayerXp});
    EXPECT_EQ(publisher.Records()[0].value, 4);
}

TEST_F(LevelEventsTest, ALevelUpToASkinLevelCompletesItWithTheSkinRecord) {
    levels->AddExperience(12);
    EXPECT_EQ(Calls(), (std::vector<PublisherAnalyticsCall>{PublisherAnalyticsCall::SetPlayerXp,
                                                            PublisherAnalyticsCall::SetPlayerLevel,
                                                            PublisherAnalyticsCall::LevelComplete}));
    // The value sent is what remains after the level is paid for, 12 - 10 = 2, not the amount
    // added.
    EXPECT_EQ(publisher.Records()[0].value, 2);
    EXPECT_EQ(publisher.Records()[1].value, 1);
    const auto& complete = *publisher.Last(PublisherAnalyticsCall::LevelComplete);
    EXPECT_EQ(complete.level->levelNumber, 1);
    EXPECT_EQ(complete.level->attemptNumber, 1);
    // A level-up is no run, so its score is left empty and not sent as 0.
    EXPECT_FALSE(complete.level->score);
    ASSERT_TRUE(complete.reward);
    EXPECT_EQ(complete.reward->name, "Stone");
    EXPECT_EQ(complete.reward->type, "Skin");
    EXPECT_EQ(complete.reward->amount, 0);
}

TEST_F(LevelEventsTest, ALevelUpToTheLastLevelClearsTheXpBeforeSettingTheLevel) {
    levels->AddExperience(10);
    // The first 10 only brings the player to level 1. Its calls are dropped so that the list below
    // holds the step from level 1 to level 2 alone.
    publisher.Clear();
    levels->AddExperience(10);
    EXPECT_EQ(Calls(), (std::vector<PublisherAnalyticsCall>{
                           PublisherAnalyticsCall::SetPlayerXp, PublisherAnalyticsCall::ClearPlayerXp,
                           PublisherAnalyticsCall::SetPlayerLevel, PublisherAnalyticsCall::LevelComplete}));
    const auto& complete = *publisher.Last(PublisherAnalyticsCall::LevelComplete);
    EXPECT_EQ(complete.level->levelNumber, 2);
    EXPECT_FALSE(complete.reward) << "level 2 opens nothing";
}

// A file that cannot be opened gives an empty text and no error, so a caller has to check that the
// expected content is there.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SdkSettingsTest, FormatsAreCheckedAndAWrongValueIsNamedButNeverShown) {
    EXPECT_TRUE(Analytics::SdkSettings::IsAttributionAppToken(Token));
    // Still 12 characters long, so only the capitals can be the reason for refusal; the next value
    // has 11 and fails on length alone.
    EXPECT_FALSE(Analytics::SdkSettings::IsAttributionAppToken("abc123DEF456")) << "lower case only";
    EXPECT_FALSE(Analytics::SdkSettings::IsAttributionAppToken("abc123def45"));
    EXPECT_TRUE(Analytics::SdkSettings::IsAdMediationSdkKey(Key));
    EXPECT_FALSE(Analytics::SdkSettings::IsAdMediationSdkKey(Key.substr(1)));
    // The slash brings the length back to 86, so here the character itself is refused, not the
    // length.
    EXPECT_FALSE(Analytics::SdkSettings::IsAdMediationSdkKey(Key.substr(1) + "/"));

    std::vector<std::string> lines;
    const auto previous = Engine::Log::SetSink([&](auto, std::string_view line) { lines.emplace_back(line); });
    // Has the right length of 12 but contains a hyphen. It is kept in a variable so that the log
    // line can be searched for it.
    const std::string badToken = "secret-token";
    const auto settings = Analytics::SdkSettings::Checked(badToken, "");
    Engine::Log::SetSink(previous);
    EXPECT_FALSE(settings.attributionAppToken);
    EXPECT_FALSE(settings.adMediationSdkKey);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("QUILLO_ATTRIBUTION_APP_TOKEN"), std::string::npos);
    EXPECT_EQ(lines[0].find(badToken), std::string::npos);
    EXPECT_NE(lines[1].find("QUILLO_AD_MEDIATION_SDK_KEY"), std::string::npos);
}

TEST_F(AnalyticsStartUpTest, SettingsNeverReachTheLogOrTheEventLog) {
    Tests::TemporaryDirectory directory;
    std::string logged;
    const auto previous = Engine::Log::SetSink([&](auto, std::string_view line) { (logged += line) += '\n'; });
    {
        // These SDKs write to the directory and take the place of the fixture's recording ones in
        // the options. They are declared before the runner, so they outlive it, and the block
        // closes both before the file is read.
        Analytics::LocalSdks sdks(directory.Path(), Analytics::SdkSettings::Checked(Token, Key));
        SceneSetup::SceneOptions options = Options();
        options.publisherAnalytics = &sdks.Publisher();
        options.sdks = sdks.Sdks();
        SceneSetup::GameRunner runner(assets, options, 1);
        runner.Load();
        runner.StartRun();
        runner.PlayUntilEnd(600.0);
        runner.Reload();
        runner.Quit();
    }
    Engine::Log::SetSink(previous);
    const std::string events = ReadAll(Analytics::JsonLinesPublisherAnalytics::PathInDataDirectory(directory.Path()));
    std::set<std::pair<std::string, std::string>> kinds;
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);) {
        // Parsing throws on a broken line, and at() throws if either field is missing, so every
        // line in the log has to be a whole object naming its SDK and event.
        const auto object = nlohmann::json::parse(line);
        kinds.emplace(object.at("sdk"), object.at("event"));
    }
    // Shows that the log was really filled, including by the calls that deal with the token and
    // the key. Without this, an empty file would pass the search for secrets below.
    for (const auto& [sdk, call] : {std::pair{"attribution", "Start"}, std::pair{"ad-mediation", "SetSdkKey"},
                                    std::pair{"publisher", "LevelFail"}, std::pair{"social", "ActivateApp"},
                                    std::pair{"game-analytics", "Initialize"}})
        EXPECT_EQ(kinds.count({sdk, call}), 1u) << sdk << " " << call << " in\n" << events;
    for (const auto& secret : {Token, Key}) {
        EXPECT_EQ(events.find(secret), std::string::npos);
        EXPECT_EQ(logged.find(secret), std::string::npos);
    }
}

}  // namespace
