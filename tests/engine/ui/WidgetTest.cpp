// Pins the event system through the widgets: raycast order, press-down and click, drags that scroll, text entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Quillo::Engine;
using namespace Quillo::Engine::Ui;
using Quillo::Engine::Ui::Testing::UiSceneFixture;
using ::testing::ElementsAre;

namespace {

// Drives buttons, scroll lists, text fields, toggles and sliders with queued pointer, key and text
// events, and checks what they report. Button events go to a shared journal through Watch, so a
// test can compare the order of presses and clicks across several buttons. ScrollList builds on
// this with a ready-made list that is longer than its view. Events take effect at the next Frame
// or Tap, and tests that move rectangles run a layout before they look up positions again. The
// InputQueue tests at the end use the queue or a bare scene without widgets.
class Widgets : public UiSceneFixture {
protected:
    // Counts a button's press-downs and clicks in a journal.
    void Watch(Button& button, const std::string& name) {
        // The name is captured by value because the handler runs long after the call, and callers
        // pass temporary strings.
        button.OnPressDown.Subscribe([this, name] { journal.push_back(name + " down"); });
        button.OnClick.Subscribe([this, name] { journal.push_back(name + " click"); });
    }
    // Entries add up over a whole test, so a test clears it before checking a new step.
    std::vector<std::string> journal;
};

TEST_F(Widgets, ThePointerGoesToTheTopmostVisibleWidgetUnderIt) {
    Button& below = Widget<Button>("Below", {100, 100}, {200, 200});
    Button& above = Widget<Button>("Above", {150, 150}, {200, 200});
    Button& hidden = Widget<Button>("Hidden", {180, 180}, {50, 50});
    hidden.GetGameObject().SetActive(false);
    Watch(below, "below");
    Watch(above, "above");
    Watch(hidden, "hidden");

    Tap({200, 200});  // under all three: the hidden one is skipped, the later sibling is on top
    Tap({120, 120});  // only the lower one
    Tap({500, 500});  // nothing
    EXPECT_THAT(journal, ElementsAre("above down", "above click", "below down", "below click"));

    // Moved to the last place among its siblings, the lower one comes on top.
    below.GetGameObject().SetAsLastSibling();
    // Inactive siblings count in the index: the order is now above, hidden, below.
    EXPECT_EQ(below.GetGameObject().SiblingIndex(), 2u);
    journal.clear();
    Tap({200, 200});
    EXPECT_THAT(journal, ElementsAre("below down", "below click"));
    // Puts the lower button back underneath. Left on top, it would take the next tap whether or
    // not the group let the pointer through.
    below.GetGameObject().SetSiblingIndex(0);

    // A group that lets the pointer through uncovers what is underneath.
    above.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    journal.clear();
    Tap({200, 200});
    EXPECT_THAT(journal, ElementsAre("below down", "below click"));
}

TEST_F(Widgets, PressDownFiresOnTheWayDownAndClickOnlyWhenReleasedOverTheButton) {
    Button& button = Widget<Button>("Button", {100, 100}, {200, 100});
    Watch(button, "b");
    Graphic& graphic = *button.TargetGraphic();

    Pointer(PointerPhase::Down, {150, 150});
    Frame();
    // The press is reported in the frame it happens, before any release has been queued.
    EXPECT_THAT(journal, ElementsAre("b down"));
    EXPECT_LT(graphic.Tint().x, 1.0f);  // pressed tint while held
    Pointer(PointerPhase::Up, {150, 150});
    Frame();
    EXPECT_THAT(journal, ElementsAre("b down", "b click"));
    EXPECT_EQ(graphic.Tint(), glm::vec4(1.0f));

    // Released elsewhere: no click.
    journal.clear();
    Pointer(PointerPhase::Down, {150, 150});
    Pointer(PointerPhase::Up, {600, 600});
    Frame();
    // The press-down is not taken back when the release lands outside the button.
    EXPECT_THAT(journal, ElementsAre("b down"));

    // Not interactable: neither; a key press does what a whole click does once it is interactable again.
    journal.clear();
    button.SetInteractable(false);
    Tap({150, 150});
    // Press obeys the interactable flag just as a tap does, so neither call adds to the journal.
    button.Press();
    EXPECT_TRUE(journal.empty());
    button.SetInteractable(true);
    button.Press();
    EXPECT_THAT(journal, ElementsAre("b down", "b click"));
}

TEST_F(Widgets, TwoPointersPressTwoButtonsAtOnce) {
    Button& left = Widget<Button>("Left", {0, 0}, {100, 100});
    Button& right = Widget<Button>("Right", {500, 0}, {100, 100});
    Watch(left, "left");
    Watch(right, "right");
    Pointer(PointerPhase::Down, {50, 50}, 1);
    Pointer(PointerPhase::Down, {550, 50}, 2);
    // The second pointer is released first. Each release must be matched to its own press by id,
    // and the journal follows the order of the queue.
    Pointer(PointerPhase::Up, {550, 50}, 2);
    Pointer(PointerPhase::Up, {50, 50}, 1);
    Frame();
    EXPECT_THAT(journal, ElementsAre("left down", "right down", "right click", "left click"));
}

// The content is 1000 high and the view 300, which leaves 700 units of scrolling. That is the
// divisor in the tests below.
class ScrollList : public Widgets {
protected:
    // A 400 x 300 vertical view at (100, 100) over a column of ten 100-high buttons.
    void SetUp() override {
        // The base set-up comes first because Box needs the canvas it creates.
        Widgets::SetUp();
        RectTransform& view = Box("View", {100, 100}, {400, 300});
        view.GetGameObject().AddComponent<Image>();
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        RectTransform& content = Box(view.GetGameObject(), "Content", {0, 0}, {0, 1000});
        // Anchored along the view's whole top edge, the content takes the view's width plus its
        // own sizeDelta of 0, so it is 400 wide. With the pivot at the top, a positive y moves it
        // up and reveals later items.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0, 1});
        scroll->SetContent(&content);
        for (int i = 0; i < 10; ++i) {
            RectTransform& item = Box(content.GetGameObject(), "Item" + std::to_string(i), {0, 0}, {400, 100});
            item.SetAnchors({0, 1}, {0, 1});
            item.SetPivot({0, 1});
            // Item i hangs 100 * i below the top of the content. With the view's top at 400, item
            // 0 covers canvas y 300 to 400 and item 2 covers 100 to 200.
            item.SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            item.GetGameObject().AddComponent<Image>();
            items.push_back(&item.GetGameObject().AddComponent<Button>());
            Watch(*items.back(), "item" + std::to_string(i));
        }
        // The rectangles changed since the base class ran its layout, so it is run again before a
        // test looks up positions.
        canvas->Layout();
    }
    ScrollRect* scroll = nullptr;
    // Kept in list order, so the index matches the number in the journal names.
    std::vector<Button*> items;
};

TEST_F(ScrollList, ItemsScrolledOutOfTheViewTakeNoPointerAndAreClipped) {
    // Item 3 lies below the view (canvas y 0..100 while the view starts at 100); item 0 is at the top.
    EXPECT_EQ(canvas->Raycast(Window({150, 50})), nullptr);
    EXPECT_EQ(canvas->Raycast(Window({150, 350})), &items[0]->GetGameObject());
    Tap({150, 50});
    EXPECT_TRUE(journal.empty());

    UiDrawList list;
    canvas->BuildDrawList(list);
    // Clip rectangles are in window units, so the view's rectangle goes through the same map as
    // the pointer positions. The four values are the lower corner and the size, not two corners.
    const UiRect clip = canvas->Map().Apply(scroll->ViewRect());
    ASSERT_GE(list.commands.size(), 2u);
    EXPECT_EQ(list.commands.back().clip, glm::vec4(clip.min, clip.Size()));
}

TEST_F(ScrollList, ADragThatStartsOnAnItemScrollsTheListAndClicksNothing) {
    // 1 is the top of the list and 0 the bottom, so scrolling down lowers the value.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Pointer(PointerPhase::Down, {150, 150});  // on item 2
    Pointer(PointerPhase::Move, {150, 200});
    Pointer(PointerPhase::Move, {150, 350});  // 200 units up: the content follows
    Pointer(PointerPhase::Up, {150, 350});
    Frame();
    // The item reports the press before anyone can tell that it begins a drag. Once the drag
    // scrolls the list, the release brings no click and the item is no longer held.
    EXPECT_THAT(journal, ElementsAre("item2 down"));
    EXPECT_FALSE(items[2]->IsPressed());
    // 200 of the 700 units are used up, so the position falls from 1 to about 0.714.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 200.0f / 700.0f, 1e-4f);
    canvas->Layout();
    // Item 2 moved from canvas y 100 to 200 up to 300 to 400, so the point that first met item 0
    // now meets item 2.
    EXPECT_EQ(canvas->Raycast(Window({150, 350})), &items[2]->GetGameObject());

    // Scrolling stops at the ends, and the wheel scrolls as well.
    Pointer(PointerPhase::Down, {150, 150});
    // The drag of 1850 units is far more than the 500 that remain, so the list stops at its lower
    // end.
    Pointer(PointerPhase::Move, {150, 2000});
    Pointer(PointerPhase::Up, {150, 2000});
    Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    PointerEvent wheel;
    wheel.phase = PointerPhase::Wheel;
    wheel.position = Window({150, 150});
    wheel.wheel = {0, 1};
    scene.Input().Push(wheel);
    Frame();
    // The list stood at 0, so one wheel notch upwards moves it ScrollSensitivity canvas units back
    // towards the top.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), scroll->ScrollSensitivity() / 700.0f, 1e-4f);
}

TEST_F(ScrollList, ANormalisedPositionSetBeforeLayoutIsKeptAndAppliedAtTheNextLayout) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    canvas->Layout();
    // Halfway down a range of 700 the content is raised by 350. The value was already readable
    // before the layout, when it had not yet been applied.
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 350.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(Widgets, AHorizontalViewTakesItsNormalisedPositionFromTheLeftEnd) {
    RectTransform& view = Box("Strip", {0, 0}, {400, 100});
    auto& strip = view.GetGameObject().AddComponent<ScrollRect>();
    strip.SetHorizontal(true);
    strip.SetVertical(false);
    RectTransform& content = Box(view.GetGameObject(), "Levels", {0, 0}, {1400, 100});
    strip.SetContent(&content);
    strip.SetHorizontalNormalizedPosition(0.3f);
    canvas->Layout();
    // The 1400-wide content in a 400-wide view leaves 1000 units, so 0.3 shifts it 300 to the
    // left. At 1 the right edges of content and view meet at 400.
    EXPECT_NEAR(content.CanvasRect().min.x, -0.3f * 1000.0f, 1e-3f);
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0.3f, 1e-5f);
    strip.SetHorizontalNormalizedPosition(1.0f);
    canvas->Layout();
    EXPECT_NEAR(content.CanvasRect().max.x, 400.0f, 1e-3f);
}

TEST_F(Widgets, AnInputFieldTakesTypedDigitsAndEditKeysWhileFocused) {
    auto& field = Widget<InputField>("Field", {100, 100}, {400, 80});
    Text& label = Box(field.GetGameObject(), "Label", {0, 0}, {400, 80}).GetGameObject().AddComponent<Text>();
    // The label covers the whole field, so it is taken out of raycasts to keep the tap for the
    // field below.
    label.SetRaycastTarget(false);
    field.SetTextComponent(&label);
    field.SetContentType(InputField::ContentType::IntegerNumber);
    std::vector<std::string> changes, ends, keys;
    field.OnValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    field.OnEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
    events->OnKey.Subscribe([&](const KeyEvent& k) { keys.push_back(k.key); });

    // Events are handled in the order they were queued. This text and the first "p" come before
    // the tap that gives the field focus, although all of them run in the same frame.
    scene.Input().Push(TextEvent{"5"});  // not focused yet: ignored
    scene.Input().Push(KeyEvent{"p"});   // the game hears it
    Tap({150, 120});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(events->WantsTextInput());
    // The 'a' is refused and the rest kept, which leaves "-12".
    scene.Input().Push(TextEvent{"-1a2"});
    scene.Input().Push(TextEvent{"3"});
    scene.Input().Push(KeyEvent{"backspace"});
    scene.Input().Push(KeyEvent{"p"});  // taken by the field while editing
    Frame();
    EXPECT_EQ(field.GetText(), "-12");
    EXPECT_EQ(label.GetText(), "-12");
    EXPECT_EQ(label.Caret(), 3);
    // One notice for each text event that changed the value, not one for each character, and one
    // for the backspace.
    EXPECT_THAT(changes, ElementsAre("-12", "-123", "-12"));

    scene.Input().Push(KeyEvent{"return"});
    Frame();
    EXPECT_FALSE(field.IsFocused());
    // The caret stood after the third character while editing, and it is gone once the edit ends.
    EXPECT_EQ(label.Caret(), std::nullopt);
    EXPECT_THAT(ends, ElementsAre("-12"));
    // The "p" sent before the field had focus is the one that got through. The backspace, the
    // second "p" and the return were used up by the field.
    EXPECT_THAT(keys, ElementsAre("p"));

    // Return ended the edit, not the selection: pressed again, the field edits again.
    Tap({150, 120});
    EXPECT_TRUE(field.IsFocused());
    scene.Input().Push(TextEvent{"4"});
    scene.Input().Push(KeyEvent{"return"});  // ended here, while the vectors the handlers fill still live
    Frame();
    // Editing starts again with the old text in place, and the new digit is added at its end.
    EXPECT_EQ(field.GetText(), "-124");
    EXPECT_THAT(ends, ElementsAre("-12", "-124"));
}

TEST_F(Widgets, AToggleFlipsOnClickAndShowsItsMarkWhileOn) {
    auto& toggle = Widget<Toggle>("Toggle", {0, 0}, {100, 100});
    Image& mark = Box(toggle.GetGameObject(), "Mark", {0, 0}, {50, 50}).GetGameObject().AddComponent<Image>();
    toggle.SetMark(&mark);
    std::vector<bool> values;
    toggle.OnValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    // Handing over the mark already brings it in line with the toggle, which starts off, so the
    // image is disabled before any click.
    EXPECT_FALSE(mark.Enabled());
    Tap({10, 10});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    // Press flips the toggle as a click does, and it notifies the handler too.
    toggle.Press();
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(Widgets, ASliderTakesTheValueUnderThePointerAsItIsPressedAndDraggedAndStepsByKeys) {
    GameObject& object = Box("Slider", {100, 100}, {400, 100}).GetGameObject();
    object.AddComponent<Image>();
    RectTransform& fill = Box(object, "Fill", {0, 0}, {0, 0});
    Slider::Settings settings;
    settings.fill = &fill;
    Slider& slider = object.AddComponent<Slider>(settings);
    std::vector<int> values;
    slider.OnValueChanged.Subscribe([&values](int value) { values.push_back(value); });

    Pointer(PointerPhase::Down, {200, 150});  // a quarter of the way along
    Frame();
    // The slider runs from x 100 to 500, so x 200 is (200 - 100) / 400 = 0.25 of the way, which is
    // 25 on its default scale. The fill shows the same share through its right anchor.
    EXPECT_EQ(slider.Value(), 25);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
    Pointer(PointerPhase::Move, {700, 160});  // dragged past the end
    Frame();
    // The drag keeps hold of the slider outside its rectangle, and the value stops at the end of
    // the range.
    EXPECT_EQ(slider.Value(), 100);
    Pointer(PointerPhase::Move, {20, 150});
    Pointer(PointerPhase::Up, {20, 150});
    Frame();
    EXPECT_EQ(slider.Value(), 0);
    // The move and the release at the same point in one frame give a single notice for 0, as the
    // value does not change again.
    EXPECT_EQ(values, (std::vector<int>{25, 100, 0}));

    slider.Step(1);
    // One step is worth 5, so three steps down from 5 would be -10, and the value is held at 0.
    slider.Step(-3);  // not below the least
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(values, (std::vector<int>{25, 100, 0, 5, 0}));
    slider.SetInteractable(false);
    slider.Step(2);
    // Without the flag this tap at three quarters of the width would have set 75.
    Tap({400, 150});
    EXPECT_EQ(slider.Value(), 0);
    slider.SetValueWithoutNotify(140);
    // The range applies to a silent change as well: 140 becomes 100, while the count of notices
    // stays at five.
    EXPECT_EQ(slider.Value(), 100);
    EXPECT_EQ(values.size(), 5u) << "set without telling";
}

TEST(InputQueue, TheLastDeviceIsTheOneThatLastPressedAMouseMerelyMovingChangesNothing) {
    InputQueue queue;
    EXPECT_EQ(queue.LastDevice(), InputDevice::None);
    queue.Push(KeyEvent{"q"});
    EXPECT_EQ(queue.LastDevice(), InputDevice::Keyboard);
    PointerEvent move;
    move.phase = PointerPhase::Move;
    queue.Push(move);
    KeyEvent release{"q"};
    release.down = false;
    queue.Push(release);
    // Neither the pointer's move nor the release of the key counts as a press, so the keyboard
    // stays the last device.
    EXPECT_EQ(queue.LastDevice(), InputDevice::Keyboard);
    queue.Push(PointerEvent{});  // a touch or click going down
    EXPECT_EQ(queue.LastDevice(), InputDevice::Pointer);
    // Draining takes the events out of the queue but leaves the remembered device alone.
    queue.Drain();
    EXPECT_EQ(queue.LastDevice(), InputDevice::Pointer) << "it outlasts the frame's events";
}

TEST(InputQueue, InputNobodyTakesIsDroppedAtTheEndOfTheInputPhase) {
    Scene scene;
    // The scene has no event system to take the key, so the tick itself must empty the queue.
    // Otherwise unused input would pile up from frame to frame.
    scene.Load([](Scene& s) { s.CreateObject("NoUi"); });
    scene.Input().Push(KeyEvent{"a"});
    scene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(scene.Input().Empty());
}

}  // namespace
