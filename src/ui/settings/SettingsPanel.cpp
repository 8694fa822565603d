/*
 * Builds the settings panel in code and hands back the controls its caller needs. Switches are
 * placed from the top edge and the key list from the bottom edge, while the helpers gather
 * pointers to the new controls into the settings of two components. KeyBindingsItem and
 * SettingsSwitchesItem then take those settings over and do the work at run time; nothing here
 * reads or saves a preference. The settings must be complete before each component is added,
 * because they are moved into it.
 */
#include "ui/settings/SettingsPanel.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/SoundSwitcherItem.h"
#include "ui/settings/KeyBindingsItem.h"
#include "ui/settings/SettingsSwitchesItem.h"

namespace Quillo::UI::PlayerSettings {

namespace {

using Build::Label;
using Build::Place;

// The switches' column from the top, the key list's rows from the bottom (canvas units).
constexpr float SwitchWidth = 900.0f;
// Less than SwitchStep, which leaves 7 units between neighbouring rows.
constexpr float SwitchHeight = 120.0f;
// Row 0 is the sound switch; the others count down from it, so index 4 lies at -390 - 4 * 127 =
// -898.
constexpr float FirstSwitchY = -390.0f;
constexpr float SwitchStep = 127.0f;
// Four rows of two make the 8 actions of one page. A further row would land at 854 - 4 * 128 =
// 342, on top of the page arrows at 340.
constexpr int KeyRows = 4;
constexpr int KeyColumns = 2;
// Columns stand 500 units apart and rows 128, so these buttons leave gaps of 20 and 8.
constexpr glm::vec2 KeySize{480.0f, 120.0f};
constexpr float FirstKeyRowY = 854.0f;  // the top row
constexpr float KeyRowStep = 128.0f;
constexpr float KeyColumnX = 250.0f;

// The button must hold at least one text, since front() on an empty list is undefined.
// Build::LabelButton supplies it, even for an empty label.
Engine::Ui::Text& CaptionOf(const Engine::Ui::Button& button) {
    return *button.GetGameObject().GetComponentsInChildren<Engine::Ui::Text>(true).front();
}

SettingsSwitchesItem::Switch MakeSwitch(Engine::GameObject& panel, const std::string& name, int index,
                                        const Build::Theme& theme) {
    // The label starts empty; SettingsSwitchesItem writes the name and the state into it when it
    // is shown.
    auto& button =
        Build::LabelButton(panel, name, "", {0.5f, 1.0f}, {0.0f, FirstSwitchY - SwitchStep * static_cast<float>(index)},
                           {SwitchWidth, SwitchHeight}, theme.button, theme, 52.0f);
    return {&button, &CaptionOf(button)};
}

// The volume's caption and its slider: a dark track with a light fill, and the button the focus frames.
Engine::Ui::Slider& MakeVolume(Engine::GameObject& panel, const Build::Theme& theme, SettingsPanel& built,
                               SettingsSwitchesItem::Settings& switches) {
    auto& caption = Place(panel, "VolumeCaption", {0.5f, 1.0f}, {0.0f, -170.0f}, {SwitchWidth, 60.0f}).GetGameObject();
    switches.volumeCaption = &Label(caption, "VOLUME", 52.0f, theme.text);
    auto& row =
        Place(panel, "Volume", {0.5f, 1.0f}, {0.0f, -265.0f}, {SwitchWidth, Build::Theme::MinTouch}).GetGameObject();
    // A button of its own for the focus, separate from the slider, which sits on the track below.
    built.volumeFocus = &row.AddComponent<Engine::Ui::Button>();
    Build::Fill(row, {0.0f, 0.0f, 0.0f, 0.0f});
    // The slider takes the whole row, so a thumb finds it; the bar it shows is slimmer.
    auto& track = Build::Stretch(row, "Track", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    // Fully transparent, yet left as a raycast target, unlike the bar and the fill, so presses on
    // those reach the track.
    Build::Fill(track, {0.0f, 0.0f, 0.0f, 0.0f});
    // Inset by 20 at each side and 30 above and below, so the visible bar is 860 wide in the 900
    // row.
    auto& bar = Build::Stretch(track, "Bar", glm::vec2(0.0f), glm::vec2(1.0f), {20.0f, 30.0f}, {-20.0f, -30.0f});
    Build::Fill(bar.GetGameObject(), theme.barBack).SetRaycastTarget(false);
    auto& fill = Build::Stretch(bar.GetGameObject(), "Fill", glm::vec2(0.0f), glm::vec2(1.0f));
    Build::Fill(fill.GetGameObject(), theme.accent).SetRaycastTarget(false);
    Engine::Ui::Slider::Settings slider;
    slider.fill = &fill;
    return track.AddComponent<Engine::Ui::Slider>(slider);
}

// The sound row: the menu's switch item with its picture, and a caption that follows it.
void MakeSound(Engine::GameObject& panel, const SettingsPanelInputs& inputs, const Build::Theme& theme,
               SettingsPanel& built, SettingsSwitchesItem::Settings& switches) {
    // Takes row 0 of the switch column, which is why the other switches start at index 1.
    auto& button = Build::LabelButton(panel, "Sound", "SOUND", {0.5f, 1.0f}, {0.0f, FirstSwitchY},
                                      {SwitchWidth, SwitchHeight}, theme.button, theme, 52.0f);
    built.sound = &button;
    switches.soundCaption = &CaptionOf(button);
    auto& icon = Place(button.GetGameObject(), "Icon", {0.0f, 0.5f}, {70.0f, 0.0f}, {80.0f, 80.0f}).GetGameObject();
    auto& iconImage = Build::Fill(icon, theme.text);
    // A press on the picture must reach the button beneath it.
    iconImage.SetRaycastTarget(false);
    SoundSwitcherItem::Settings sound;
    sound.audioSources.assign(inputs.audioSources.begin(), inputs.audioSources.end());
    sound.soundOnSprite = inputs.soundOnSprite;
    sound.soundOffSprite = inputs.soundOffSprite;
    sound.image = &iconImage;
    sound.preferences = inputs.preferences;
    // The item is also handed to the switches, which read its state each frame to keep the caption
    // right.
    switches.sound = &button.GetGameObject().AddComponent<SoundSwitcherItem>(sound);
}

// Fills left to right, then down: index 5 is row 2, column 1, so it lies at x 250 and y 854 - 2 *
// 128 = 598. The button's own label stays empty; the upper half shows the action and the lower
// half its keys.
KeyBindingsItem::Row MakeKeyRow(Engine::GameObject& panel, int index, const Build::Theme& theme) {
    const int row = index / KeyColumns;
    const int column = index % KeyColumns;
    const glm::vec2 offset{column == 0 ? -KeyColumnX : KeyColumnX, FirstKeyRowY - KeyRowStep * static_cast<float>(row)};
    auto& button = Build::LabelButton(panel, "Key" + std::to_string(index), "", {0.5f, 0.0f}, offset, KeySize,
                                      theme.button, theme);
    auto& object = button.GetGameObject();
    auto& action = Build::Stretch(object, "Action", {0.0f, 0.5f}, {1.0f, 1.0f}, {16.0f, 0.0f}, {-16.0f, -4.0f});
    auto& keys = Build::Stretch(object, "Keys", {0.0f, 0.0f}, {1.0f, 0.5f}, {16.0f, 4.0f}, {-16.0f, 0.0f});
    return {&button, &Label(action.GetGameObject(), "", 34.0f, theme.text),
            &Label(keys.GetGameObject(), "", 40.0f, theme.accent)};
}

// The order of the rows matters, as KeyBindingsItem gives row i the page's action i. The component
// is added after every control exists and takes the settings by move, so keys must not be used
// afterwards.
KeyBindingsItem& MakeKeyList(Engine::GameObject& panel, const SettingsPanelInputs& inputs, const Build::Theme& theme) {
    Label(Place(panel, "KeysTitle", {0.5f, 0.0f}, {0.0f, 944.0f}, {SwitchWidth, 56.0f}).GetGameObject(), "KEYS", 50.0f,
          theme.text);
    KeyBindingsItem::Settings keys;
    keys.bindings = inputs.keyBindings;
    keys.preferences = inputs.preferences;
    for (int i = 0; i < KeyRows * KeyColumns; ++i) keys.rows.push_back(MakeKeyRow(panel, i, theme));
    keys.previousPage = &Build::LabelButton(panel, "PreviousPage", "<", {0.5f, 0.0f}, {-380.0f, 340.0f},
                                            {160.0f, 120.0f}, theme.button, theme, 64.0f);
    keys.nextPage = &Build::LabelButton(panel, "NextPage", ">", {0.5f, 0.0f}, {380.0f, 340.0f}, {160.0f, 120.0f},
                                        theme.button, theme, 64.0f);
    auto& page = Place(panel, "Page", {0.5f, 0.0f}, {0.0f, 340.0f}, {560.0f, 80.0f}).GetGameObject();
    keys.pageCaption = &Label(page, "", 44.0f, theme.text);
    auto& message = Place(panel, "Message", {0.5f, 0.0f}, {0.0f, 228.0f}, {1040.0f, 80.0f}).GetGameObject();
    keys.message = &Label(message, "", 34.0f, theme.text, Engine::Ui::TextAnchor::MiddleCenter, false);
    // Shares the bottom line with the back button: centres at 250 and -250 with a width of 440
    // leave 60 units between them.
    keys.reset = &Build::LabelButton(panel, "ResetKeys", "RESET KEYS", {0.5f, 0.0f}, {250.0f, 100.0f}, {440.0f, 130.0f},
                                     theme.button, theme, 50.0f);
    auto& item = panel.AddComponent<KeyBindingsItem>(std::move(keys));
    return item;
}

}  // namespace

// The preferences pointer goes to the sound item, the key list and the switches, and each may be
// given null. The back button gets no handler here; it is returned for the caller to connect.
SettingsPanel BuildSettingsPanel(Engine::GameObject& panel, const SettingsPanelInputs& inputs,
                                 const Build::Theme& theme) {
    SettingsPanel built;
    Build::Fill(panel, theme.shade);
    Label(Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -75.0f}, {1000.0f, 120.0f}).GetGameObject(), "SETTINGS", 100.0f,
          theme.text);
    // Filled bit by bit by the calls below and moved into its component at the end.
    SettingsSwitchesItem::Settings switches;
    switches.preferences = inputs.preferences;
    built.volume = &MakeVolume(panel, theme, built, switches);
    switches.volume = built.volume;
    MakeSound(panel, inputs, theme, built, switches);
    switches.screenShake = MakeSwitch(panel, "ScreenShake", 1, theme);
    switches.reducedMotion = MakeSwitch(panel, "ReducedMotion", 2, theme);
    switches.colorBlindHoles = MakeSwitch(panel, "ColorBlindHoles", 3, theme);
    switches.renderScale = MakeSwitch(panel, "RenderScale", 4, theme);
    built.keys = &MakeKeyList(panel, inputs, theme);
    built.back = &Build::LabelButton(panel, "Back", "BACK", {0.5f, 0.0f}, {-250.0f, 100.0f}, {440.0f, 130.0f},
                                     theme.button, theme, 60.0f);
    // Last, so its Awake finds every control built.
    built.switches = &panel.CreateChild("Switches").AddComponent<SettingsSwitchesItem>(std::move(switches));
    return built;
}

}  // namespace Quillo::UI::PlayerSettings
