// The game-over summary: the run's table built on every showing and gone when hidden, its formats and sums,
// the run's experience, the record, and counts too long for a cell shrunk to fit it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "progression/ExperienceRewardSettings.h"
#include "progression/LevelData.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionSummaryCollector.h"
#include "progression/TestSaveStore.h"
#include "ui/gameover/GameOverPanel.h"
#include "ui/gameover/SessionSummaryContainer.h"

namespace {

using namespace Quillo;
using Engine::Ui::TextAnchor;

// Wires the real progression chain: the adder turns passes into experience using the reward
// tables, the collector adds up what the adder reports, and the panel reads the collector and the
// save store. Tests drive the collector directly in place of a running session.
struct GameOverSummaryTest : ::testing::Test {
    TestSaveStore save;
    Engine::Scene scene;
    Engine::GameObject* panel = nullptr;
    Levels::SessionExperienceAdder* experience = nullptr;
    Statistics::SessionSummaryCollector* statistics = nullptr;
    UI::GameOver::SessionSummaryContainer* summary = nullptr;

    GameOverSummaryTest() {
        scene.Load([&](Engine::Scene& s) {
            auto& progression = s.CreateObject("Progression");
            auto& levels = progression.AddComponent<Levels::LevelData>();
            levels.SetSaveDataRepository(&save.Store());
            auto& rewards = progression.AddComponent<Levels::ExperienceRewardSettings>();
            // Each table maps a number to a reward. A pass looked up with 1 earns 10, a near miss
            // earns 5, and the best combo pays 2 for each step of its length. The combo table
            // starts at key 0, so a run without a near miss also finds a rate.
            rewards.SetPointsExperienceWall({{1, 10}});
            rewards.SetPointsExperienceSoClose({{1, 5}});
            rewards.SetPointsExperienceMaxCombo({{0, 2}});
            experience = &progression.AddComponent<Levels::SessionExperienceAdder>();
            experience->SetLevelData(&levels);
            experience->SetExperienceRewardSettings(&rewards);
            statistics = &progression.AddComponent<Statistics::SessionSummaryCollector>();
            statistics->SetSessionExperienceAdder(experience);

            panel = &s.CreateObject("GameOverPanel");
            // The root needs a definite size, since the column and cell sizes are measured in the
            // layout test.
            panel->AddComponent<Engine::Ui::RectTransform>().SetSizeDelta({1080.0f, 1920.0f});
            UI::GameOver::GameOverPanelInputs inputs;
            inputs.saveData = &save.Store();
            inputs.summaryCollector = statistics;
            summary = UI::GameOver::BuildGameOverPanel(*panel, inputs, UI::Build::Theme{}).summary;
            // Hidden once built, so that the first Show is a real change from hidden to shown,
            // which is what makes the rows.
            panel->SetActive(false);
        });
        scene.Tick(1.0f / 60.0f);
        statistics->HandleStart();
    }

    // Follows one wall through both objects: the adder returns the experience and the collector
    // books it. A near miss lengthens the combo, while a plain pass resets it. The lookup number
    // stays 1 however many walls have passed, so each wall is worth the same.
    void PassWall(bool nearMiss) {
        statistics->CountPassedWall(experience->AddForPassingWall(1));
        if (!nearMiss) {
            statistics->ResetSoCloseCombo();
            return;
        }
        statistics->CountSoClose(experience->AddForSoClose(1));
        statistics->IncreaseSoCloseCombo();
    }
    void Show() {
        // The frame after the switch lets the scene act on it before a test reads the panel; Hide
        // does the same.
        panel->SetActive(true);
        scene.Tick(1.0f / 60.0f);
    }
    void Hide() {
        panel->SetActive(false);
        scene.Tick(1.0f / 60.0f);
    }
    // The name must belong to a child of the panel that carries a Text, as neither pointer is
    // checked.
    std::string TextOf(const std::string& name) {
        return panel->FindChild(name)->GetComponent<Engine::Ui::Text>()->GetText();
    }
    Engine::GameObject& Column(const std::string& name) { return *panel->FindChild("Summary")->FindChild(name); }
    // Each row's title and value texts.
    std::vector<std::pair<std::string, std::string>> Rows() {
        // The texts are copied, so the result stays usable after the rows themselves are gone.
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& [title, value] : summary->CreatedRows()) rows.emplace_back(title->GetText(), value->GetText());
        return rows;
    }
};

TEST_F(GameOverSummaryTest, ARunEndedAtTheFirstWallFillsEveryFormatWithZero) {
    // No wall was passed, so each number comes from an empty run. The rows with empty texts are
    // the spacers between the groups.
    statistics->HandleEnd();
    Show();
    const std::vector<std::pair<std::string, std::string>> expected{{"WALLS: 0", "+ 0 XP"},
                                                                    {"", ""},
                                                                    {"SO CLOSE: 0\r\nMAX COMBO: 0", "+ 0 XP"},
                                                                    {"", ""},
                                                                    {"MISSIONS COMPLETED: 0", "+ 0 XP"}};
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(TextOf("Experience"), "TOTAL + 0 XP");

    // Titles lean on the gutter, values start after it, spacers keep the default; the first row fits its text,
    // the others have fixed heights.
    const std::vector<std::optional<float>> heights{std::nullopt, 50.0f, 100.0f, 50.0f, 100.0f};
    const auto& rows = summary->CreatedRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const bool spacer = i == 1 || i == 3;
        EXPECT_EQ(rows[i].first->Alignment(), spacer ? TextAnchor::UpperLeft : TextAnchor::MiddleRight);
        EXPECT_EQ(rows[i].second->Alignment(), spacer ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft);
        // Both cells of a row are checked, because a title and its value sit in separate columns
        // and line up only if their heights agree.
        for (const auto* text : {rows[i].first.Get(), rows[i].second.Get()}) {
            const auto* fitter = text->GetGameObject().GetComponent<Engine::Ui::ContentSizeFitter>();
            // A fitter must be present exactly where no height is listed, which is the first row.
            EXPECT_EQ(fitter != nullptr, !heights[i].has_value());
            if (heights[i]) {
                EXPECT_EQ(text->GetGameObject().GetComponent<Engine::Ui::RectTransform>()->Size().y, *heights[i]);
            }
        }
    }
}

TEST_F(GameOverSummaryTest, TheThirdValueIsOneSumOfTheNearMissAndBestComboRewards) {
    PassWall(true);
    PassWall(true);
    PassWall(false);  // breaks the chain: the best stays 2
    PassWall(true);
    statistics->HandleEnd();  // the combo pays 2 x 2
    Show();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    // Four passes at 10 make 40, since near misses count as passed walls too.
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"WALLS: 4", "+ 40 XP"}));
    // Three near misses at 5 make 15 and the best combo adds 2 x 2 = 4, hence 19. The near miss
    // after the break builds a combo of just 1, so the best remains 2. With the walls' 40 the
    // total is 59.
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"SO CLOSE: 3\r\nMAX COMBO: 2", "+ 19 XP"}));
    EXPECT_EQ(TextOf("Experience"), "TOTAL + 59 XP");
}

TEST_F(GameOverSummaryTest, HidingAndShowingAgainRebuildsExactlyFiveRowsWithTheLatestRun) {
    statistics->HandleEnd();
    Show();
    Hide();
    EXPECT_TRUE(summary->CreatedRows().empty());
    EXPECT_TRUE(Column("Titles").Children().empty());
    EXPECT_TRUE(Column("Values").Children().empty());
    EXPECT_EQ(TextOf("Experience"), "TOTAL + 0 XP") << "the text items keep their last text while hidden";

    // Starting again must clear the previous run's figures, because the same collector serves both
    // runs.
    statistics->HandleStart();
    PassWall(false);
    statistics->HandleEnd();
    Show();
    // Shown a second time without a new run: rows left behind would make ten, and summing again on
    // top of the old total would give more than 10.
    Hide();
    Show();
    EXPECT_EQ(summary->CreatedRows().size(), 5u);
    EXPECT_EQ(Column("Titles").Children().size(), 5u);
    EXPECT_EQ(Column("Values").Children().size(), 5u);
    EXPECT_EQ(Rows().front().first, "WALLS: 1");
    EXPECT_EQ(TextOf("Experience"), "TOTAL + 10 XP");
}

TEST_F(GameOverSummaryTest, TheRecordIsEmptyUntilThereIsOne) {
    // A negative record is treated like none at all. The store is changed before each showing, and
    // the text must follow it.
    for (const auto& [record, text] : std::vector<std::pair<int, std::string>>{{0, ""}, {-5, ""}, {42, "RECORD 42"}}) {
        save.Store().SetRecordPoints(record);
        Show();
        EXPECT_EQ(TextOf("Record"), text) << "record " << record;
        Hide();
    }
}

TEST_F(GameOverSummaryTest, HugeCountsShrinkToStayInsideTheirCells) {
    constexpr int Most = std::numeric_limits<int>::max();
    PassWall(true);
    statistics->HandleEnd();
    // Set after HandleEnd, which has already paid the combo of 1 x 2 = 2. Set earlier, these
    // values would have been the base for further additions.
    statistics->PassedWallsStatistics() = {Most, Most};
    statistics->SoCloseStatistics() = {Most, Most};  // plus the combo's 2: past the 32-bit range
    Show();
    // 2147483647 + 2 does not fit a 32-bit int, so the sum has to be made in a wider type.
    EXPECT_EQ(Rows()[2].second, "+ 2147483649 XP");

    std::vector<Engine::Ui::ScrollRect*> scrollRects;
    // Laid out explicitly because the checks below read final rectangles. The call also needs a
    // list for scroll areas, which this test does not read.
    Engine::Ui::LayoutTree(*panel, scrollRects);
    for (const auto& [title, value] : summary->CreatedRows())
        for (const auto* text : {title.Get(), value.Get()}) {
            SCOPED_TRACE(text->GetText());
            const auto* rect = text->GetGameObject().GetComponent<Engine::Ui::RectTransform>();
            const auto* column = rect->ParentRect();
            const auto cell = rect->CanvasRect(), area = column->CanvasRect();
            // Half a unit of slack absorbs floating-point rounding in the layout.
            EXPECT_GE(cell.min.x, area.min.x - 0.5f);
            EXPECT_LE(cell.max.x, area.max.x + 0.5f);
            const auto& layout = text->LayoutFor(rect->Size());
            // The cell being inside its column says nothing about its text, so each line's width
            // is compared with the cell too.
            for (const float width : layout.lineWidths) EXPECT_LE(width, rect->Size().x + 0.5f);
            // The height is the number of lines times the line height. It catches text that fits
            // the width only by wrapping onto more lines than the cell can hold.
            EXPECT_LE(static_cast<float>(layout.lineWidths.size()) * layout.lineHeight, rect->Size().y + 0.5f);
        }
}

}  // namespace
