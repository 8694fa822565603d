// The progress strip: one item per level with its bar, badge, experience line and reward, rebuilt on every
// showing and scrolled to the player's level.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "forms/InternalFormData.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/TestSaveStore.h"
#include "ui/BarItem.h"
#include "ui/progress/OneLevelItem.h"
#include "ui/progress/ProgressBarContainer.h"
#include "ui/progress/ProgressBarScrollItem.h"
#include "ui/progress/ProgressPanel.h"

namespace {

using namespace Quillo;
using UI::Progress::OneLevelItem;
using UI::Progress::ProgressBarContainer;
using UI::Progress::ProgressBarScrollItem;
// Checks the progress strip in a small hand-built scene, without the game's content. Two tests
// call the static bar and scroll calculations directly; the others go through the fixture. Build
// writes the save, then creates the level table, the rewards, the palette picker and a hidden
// panel. Open shows the panel, which fills the strip, and ticks one frame of this length. After
// that the tests read items, pictures and texts by object name.
constexpr float Frame = 1.0f / 60.0f;
const glm::vec4 FigureColor{0.2f, 0.6f, 0.9f, 1.0f};

// A single opaque white pixel is enough here, since the tests check tints and visibility and never
// what is drawn.
std::shared_ptr<const Engine::Texture> Picture(const std::string& name) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    texture->width = texture->height = 1;
    texture->rgba = {255, 255, 255, 255};
    return texture;
}

// A skin or palette record with both pictures.
class FakeReward : public Rewards::IReward {
public:
    // The picture is made from _name, not from the parameter, which has been moved from by then.
    // Members initialise in declaration order, so _name has to stay declared above _icon.
    FakeReward(Rewards::RewardType type, int level, std::string name)
        : _type(type), _level(level), _name(std::move(name)), _icon(Picture(_name)) {}
    Rewards::RewardType RewardType() const override { return _type; }
    std::int32_t OpeningLevel() const override { return _level; }
    // Both pictures are the same texture, so a test can tell that a picture is shown but not which
    // of the two it is.
    const std::shared_ptr<const Engine::Texture>& Icon() const override { return _icon; }
    const std::shared_ptr<const Engine::Texture>& Icon3D() const override { return _icon; }
    const std::string& Name() const override { return _name; }

private:
    Rewards::RewardType _type;
    int _level;
    std::string _name;
    std::shared_ptr<const Engine::Texture> _icon;
};

// Level 0 costs nothing and each later level costs 10. Table(3) gives the rows 2, 1, 0 with 10, 10
// and 0 experience.
std::vector<Levels::LevelInfo> Table(int count) {
    std::vector<Levels::LevelInfo> rows;
    for (int level = count - 1; level >= 0; --level) rows.emplace_back(level, level == 0 ? 0 : 10);
    return rows;  // authored backwards: the strip follows the ordered table
}

struct ProgressPanelTest : ::testing::Test {
    TestSaveStore save;
    Engine::Scene scene{5};
    // Both rewards are held by the fixture because Build passes only their addresses to the reward
    // data, which is still read long after Build has returned.
    FakeReward skin{Rewards::RewardType::Skin, 5, "Stripes"};
    FakeReward palette{Rewards::RewardType::ColorPallete, 7, "Sunset"};
    Engine::GameObject* panel = nullptr;
    UI::Progress::ProgressPanel built;

    // Levels 0 to count - 1; a form with pictures at 2 and 4, a skin at 5, a palette at 7; nothing at the others.
    void Build(int count, int level, int experience) {
        // Level and experience go into the save before the scene loads, so the first showing
        // already finds them there.
        save.Store().SetLevel(level);
        save.Store().SetExperience(experience);
        scene.Load([&](Engine::Scene& s) {
            auto& data = s.CreateObject("Progression");
            auto& levels = data.AddComponent<Levels::LevelData>();
            levels.SetSaveDataRepository(&save.Store());
            levels.SetLevelInfos(Table(count));
            std::vector<Forms::InternalFormReward> forms{{Forms::InternalForms::Z, "zed", 2},
                                                         {Forms::InternalForms::A, "a", 4}};
            // The pictures are set while the vector is still owned here; further down it is moved
            // into the form data.
            for (auto& form : forms) {
                form.SetIcon(Picture("icon"));
                form.SetIcon3D(Picture("turned"));
            }
            auto& formData = data.AddComponent<Forms::InternalFormData>();
            formData.SetFormsRewards(std::move(forms));
            // The components refer to each other by plain pointers. They are all added to the one
            // Progression object, and the level table is filled before anything is given its
            // address.
            formData.SetLevelData(&levels);
            auto& rewards = data.AddComponent<Rewards::RewardData>();
            rewards.SetFormData(&formData);
            rewards.SetLevelData(&levels);
            rewards.SetWallSkinRewards({&skin});
            rewards.SetColorPalleteRewards({&palette});
            auto& picker = data.AddComponent<Colors::ColorPalletePicker>();
            Colors::ColorPallete::Values values;
            // This is the colour a reached form's picture is expected to wear, chosen to differ
            // from the white of other reached pictures.
            values.figureColor = FigureColor;
            picker.SetPickedPallete(Colors::ColorPallete(values, "Test"));

            auto& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Engine::Ui::RectTransform>();
            canvas.AddComponent<Engine::Ui::Canvas>();
            panel = &UI::Build::Stretch(canvas, "ProgressPanel", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
            // Hidden before the strip is built, so the first showing happens in Open and not
            // during the load.
            panel->SetActive(false);
            built = UI::Progress::BuildProgressPanel(*panel, {&levels, &rewards, &picker}, UI::Build::Theme{});
        });
    }
    // Showing the panel rebuilds the items from the save as it stands at that moment, so a change
    // to the save has to come before this call to be seen.
    void Open() {
        panel->SetActive(true);
        scene.Tick(Frame);  // the dropped objects go at the end of the frame
    }
    void Close() {
        panel->SetActive(false);
        scene.Tick(Frame);
    }
    // The pointers are good for one showing. Opening the panel again replaces the items, so a test
    // has to ask for the list anew.
    std::vector<OneLevelItem*> Items() const { return built.container->Items(); }
    float ScrollPosition() const {
        return built.scroll->GetComponent<Engine::Ui::ScrollRect>()->HorizontalNormalizedPosition();
    }
    // Passing true takes in inactive objects too, which is needed because tests look up parts that
    // they expect to be hidden. A missing name throws, so the test fails with the name in the
    // message and no null is ever dereferenced.
    static const Engine::Ui::Image& Part(const OneLevelItem& item, const std::string& name) {
        for (auto* image : item.GetGameObject().GetComponentsInChildren<Engine::Ui::Image>(true))
            if (image->GetGameObject().Name() == name) return *image;
        throw std::runtime_error("no part " + name);
    }
    static const Engine::Ui::Text& Line(const OneLevelItem& item, const std::string& name) {
        for (auto* text : item.GetGameObject().GetComponentsInChildren<Engine::Ui::Text>(true))
            if (text->GetGameObject().Name() == name) return *text;
        throw std::runtime_error("no text " + name);
    }
    // Reads the object's own flag and not its parents', so the answer is about the item's choice
    // to show the part, whatever the state of the panel.
    static bool Shown(const Engine::Ui::Graphic& graphic) { return graphic.GetGameObject().ActiveSelf(); }
};

// Compares channel by channel with a small tolerance, since shares such as 150/255 have no exact
// float value.
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " channel " << i;
}

}  // namespace

TEST(AchievePercentTest, FullBelowTheLevelShareOnItEmptyAboveAndAtTheEnd) {
    // The player in these cases is mostly at level 3, so the next row is level 4 with a need of
    // 20: 5 experience is 5/20, or 25 percent, and 19 is 95 percent.
    const Levels::LevelInfo next{4, 20};
    struct Case {
        int level, current, experience;
        // Empty when no level follows the current one, in which case there is nothing to take a
        // share of.
        std::optional<Levels::LevelInfo> next;
        float percent;
    };
    const std::vector<Case> cases{
        {0, 3, 0, next, 100.0f},         {2, 3, 15, next, 100.0f},  // below: full whatever the experience
        {3, 3, 0, next, 0.0f},           {3, 3, 5, next, 25.0f},   {3, 3, 19, next, 95.0f},
        {4, 3, 5, next, 0.0f},           {10, 3, 5, next, 0.0f},  // above: empty
        {10, 10, 7, std::nullopt, 0.0f},                          // the last level, reached
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ProgressBarContainer::AchievePercent(c.level, c.current, c.experience, c.next), c.percent)
            << "level " << c.level << " at " << c.current << " with " << c.experience;
}

TEST(ScrollPositionTest, RunsFromTheFirstLevelToTheLast) {
    EXPECT_FLOAT_EQ(ProgressBarScrollItem::ScrollPositionFor(0, 11), 0.0f);
    // The position is the level over the last level's index: with 11 levels, 3 / (11 - 1) = 0.3.
    EXPECT_FLOAT_EQ(ProgressBarScrollItem::ScrollPositionFor(3, 11), 0.3f);
    EXPECT_FLOAT_EQ(ProgressBarScrollItem::ScrollPositionFor(10, 11), 1.0f);
    EXPECT_FLOAT_EQ(ProgressBarScrollItem::ScrollPositionFor(1, 2), 1.0f);
    // With one level the divisor, count - 1, would be zero, so the position is expected to be 0.
    EXPECT_FLOAT_EQ(ProgressBarScrollItem::ScrollPositionFor(0, 1), 0.0f) << "one item cannot scroll";
}

TEST_F(ProgressPanelTest, AtLevelZeroOnlyTheFirstItemIsReachedAndItTellsTheNextNeed) {
    Build(11, 0, 0);
    Open();
    const auto items = Items();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_FLOAT_EQ(ScrollPosition(), 0.0f);
    EXPECT_FLOAT_EQ(items[0]->BarItem()->FillPercent(), 0.0f);
    // Level 1 costs 10 and the save holds 0, so the full 10 is still needed.
    EXPECT_EQ(Line(*items[0], "ToNextLevel").GetText(), "10 XP to next level");
    EXPECT_TRUE(Shown(Line(*items[0], "ToNextLevel")));
    ExpectColor(Part(*items[0], "Level").Color(), glm::vec4(1.0f), "reached badge");
    ExpectColor(Line(*items[0], "Number").Color(), {0.0f, 0.0f, 0.0f, 1.0f}, "reached number");
    // Starts at 1 because level 0 counts as reached from the beginning; all later items must be
    // dimmed and keep their experience line hidden.
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_FALSE(items[i]->ItemData().IsAchieved) << i;
        ExpectColor(Part(*items[i], "Level").Color(), OneLevelItem::DimmedBadge, "dimmed badge " + std::to_string(i));
        ExpectColor(Line(*items[i], "Number").Color(), glm::vec4(1.0f), "dimmed number");
        EXPECT_FALSE(Shown(Line(*items[i], "ToNextLevel"))) << i;
        EXPECT_EQ(Line(*items[i], "Number").GetText(), std::to_string(i));
    }
    // A level without a reward: no pictures, no frame, no name, counted as a form.
    const auto& bare = *items[1];
    EXPECT_FALSE(Shown(Part(bare, "Picture")));
    EXPECT_FALSE(Shown(Part(bare, "Icon")));
    EXPECT_FALSE(Shown(Part(bare, "Frame")));
    EXPECT_EQ(Line(bare, "Name").GetText(), "");
    // Shape is what an item reports when no reward opens at its level, so the type alone does not
    // prove that there is a form.
    EXPECT_EQ(bare.ItemData().Type, Rewards::RewardType::Shape);
}

TEST_F(ProgressPanelTest, AtLevelThreeTheBarsTheTintsAndTheScrollFollowTheLadder) {
    // Level 3 with 4 experience: the next level costs 10, so bar 3 stands at 4/10, or 40 percent,
    // and its line asks for the remaining 6.
    Build(11, 3, 4);
    Open();
    const auto items = Items();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_FLOAT_EQ(ScrollPosition(), 0.3f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(items[i]->BarItem()->FillPercent(), 100.0f) << i;
    EXPECT_FLOAT_EQ(items[3]->BarItem()->FillPercent(), 40.0f);
    EXPECT_EQ(Line(*items[3], "ToNextLevel").GetText(), "6 XP to next level");
    // Stops before 10 because the last item has no bar at all and BarItem would be null.
    for (int i = 4; i < 10; ++i) EXPECT_FLOAT_EQ(items[i]->BarItem()->FillPercent(), 0.0f) << i;
    EXPECT_EQ(items[10]->BarItem(), nullptr) << "the last level has no bar";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Achieved covers the current level too, while the experience line belongs to the current
        // level alone.
        EXPECT_EQ(items[i]->ItemData().IsAchieved, i <= 3) << i;
        EXPECT_EQ(Shown(Line(*items[i], "ToNextLevel")), i == 3) << i;
    }

    // A reached form wears the figure colour; one not reached is a silhouette; skins and palettes fade.
    ExpectColor(Part(*items[2], "Picture").Color(), FigureColor, "reached form");
    ExpectColor(Part(*items[2], "Icon").Color(), glm::vec4(1.0f), "reached icon");
    // The form was authored as "zed"; the item shows names in capitals.
    EXPECT_EQ(Line(*items[2], "Name").GetText(), "ZED");
    ExpectColor(Part(*items[4], "Picture").Color(), OneLevelItem::Silhouette, "form not reached");
    // A skin or palette not yet reached keeps its own colours and only loses opacity, unlike a
    // form, whose picture is replaced by a flat silhouette. The small icon fades further, to a
    // quarter.
    ExpectColor(Part(*items[5], "Picture").Color(), {1.0f, 1.0f, 1.0f, 150.0f / 255.0f}, "skin not reached");
    ExpectColor(Part(*items[7], "Picture").Color(), {1.0f, 1.0f, 1.0f, 150.0f / 255.0f}, "palette not reached");
    ExpectColor(Part(*items[7], "Icon").Color(), {1.0f, 1.0f, 1.0f, 0.25f}, "icon not reached");
    EXPECT_EQ(items[5]->ItemData().Type, Rewards::RewardType::Skin);
    EXPECT_EQ(Line(*items[5], "Name").GetText(), "STRIPES");
    EXPECT_TRUE(Shown(Part(*items[5], "Frame")));

    // The strip is the view plus one item's width per level after the first; the last item is only its badge.
    const float itemWidth = items[0]->Rect()->Size().x;
    // Eleven levels make ten widths, because the first one is covered by the view itself.
    EXPECT_FLOAT_EQ(built.container->GetComponent<Engine::Ui::RectTransform>()->SizeDelta().x, itemWidth * 10.0f);
    EXPECT_LT(items[10]->Rect()->Size().x, itemWidth);
}

TEST_F(ProgressPanelTest, TheLastLevelReachedShowsNeitherBarNorExperience) {
    Build(11, 10, 0);
    Open();
    const auto items = Items();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_FLOAT_EQ(ScrollPosition(), 1.0f);
    EXPECT_EQ(items[10]->BarItem(), nullptr);
    // No row follows level 10, so there is no need to report, and both the bar and the line depend
    // on that.
    EXPECT_FALSE(items[10]->ItemData().ToNextLevelExp.has_value());
    EXPECT_FALSE(Shown(Line(*items[10], "ToNextLevel")));
    EXPECT_TRUE(items[10]->ItemData().IsAchieved);
}

TEST_F(ProgressPanelTest, OpeningAgainRebuildsTheSameNumberOfItemsWithWhatChanged) {
    Build(11, 3, 4);
    Open();
    Close();
    // Changed while the panel is hidden, so only a rebuild on the next showing can bring it in:
    // the scroll then moves from 3/10 to 5/10.
    save.Store().SetLevel(5);
    Open();
    EXPECT_EQ(built.container->LevelItemsCount(), 11);
    // Counts the real child objects, while the line above asks the container. Dropped items stay
    // in the tree until the frame ends, so this holds only because Open ticks once.
    EXPECT_EQ(built.container->GetGameObject().Children().size(), 11u) << "the old items are gone";
    EXPECT_FLOAT_EQ(ScrollPosition(), 0.5f);
    EXPECT_TRUE(Items()[5]->ItemData().IsAchieved);
    EXPECT_EQ(Items()[10]->BarItem(), nullptr);
}

TEST_F(ProgressPanelTest, ATableOfTwoLevelsScrollsFromEndToEnd) {
    Build(2, 1, 0);
    Open();
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    // The smallest table that can scroll: level 1 of 2 gives 1 / (2 - 1) = 1, the far end.
    EXPECT_FLOAT_EQ(ScrollPosition(), 1.0f);
    EXPECT_FLOAT_EQ(items[0]->BarItem()->FillPercent(), 100.0f);
    EXPECT_EQ(items[1]->BarItem(), nullptr);
    // Two levels leave one item's width beyond the view, the same rule as the ten widths for
    // eleven levels.
    EXPECT_FLOAT_EQ(built.container->GetComponent<Engine::Ui::RectTransform>()->SizeDelta().x,
                    items[0]->Rect()->Size().x);
}
