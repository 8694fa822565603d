/*
 * Builds the developer panel's widgets in code and hands them to the Settings component that gives
 * them their behaviour. The helpers make a row button first and then hang an input or a toggle on
 * it, so a press anywhere on the row acts on that control. BuildDeveloperPanel lays out the whole
 * column, copies the inputs and the new widgets into Settings::Fields and adds the component last.
 * The returned struct holds plain pointers to objects that live on the panel, so they are good
 * only as long as the panel is.
 */
#include "devtools/DeveloperPanel.h"

#include <string>
#include <utility>

#include "devtools/AutoGameTester.h"
#include "devtools/Settings.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "missions/DailyMissionCreator.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "session/SessionStateProvider.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::Settings {
namespace {

using Engine::Ui::TextAnchor;

// Shared by the rows and most of the wide buttons, so a change here also needs the fixed y
// positions in BuildDeveloperPanel to be looked at: at the tightest step of 190, a height of 150
// leaves a gap of 40.
constexpr float RowWidth = 920.0f;
constexpr float RowHeight = 150.0f;
constexpr float CaptionSize = 56.0f;
// Most characters a number field takes: any 32-bit number with its sign, and nothing that could overflow.
constexpr int FieldCharacterLimit = 11;

// A row that is itself a button (so the focus keys reach it), its caption on the left.
Engine::Ui::Button& Row(Engine::GameObject& panel, const std::string& name, const std::string& caption, float y,
                        const UI::Build::Theme& theme) {
    auto& row = UI::Build::Place(panel, name, {0.5f, 1.0f}, {0.0f, y}, {RowWidth, RowHeight}).GetGameObject();
    UI::Build::Fill(row, theme.button);
    auto& button = row.AddComponent<Engine::Ui::Button>();
    // The caption fills the row with 50 units kept free at the left and right. It spans the row's
    // full width, so a long caption would run under the control on the right.
    auto& captionObject =
        UI::Build::Stretch(row, "Caption", glm::vec2(0.0f), glm::vec2(1.0f), {50.0f, 0.0f}, {-50.0f, 0.0f})
            .GetGameObject();
    UI::Build::Label(captionObject, caption, CaptionSize, theme.text, TextAnchor::MiddleLeft);
    return button;
}

// An integer-only input on the right of its row; pressing the row (or the field) puts the text focus in it.
Engine::Ui::InputField& NumberField(Engine::Ui::Button& row, Engine::Ui::EventSystem* eventSystem,
                                    const UI::Build::Theme& theme) {
    auto& object =
        UI::Build::Place(row.GetGameObject(), "Input", {1.0f, 0.5f}, {-240.0f, 0.0f}, {420.0f, 120.0f}).GetGameObject();
    UI::Build::Fill(object, {1.0f, 1.0f, 1.0f, 0.92f});
    auto& field = object.AddComponent<Engine::Ui::InputField>();
    // This only limits what can be typed. Settings still parses the text itself, because an
    // integer field can hold text that is no number yet, such as a lone minus.
    field.SetContentType(Engine::Ui::InputField::ContentType::IntegerNumber);
    field.SetCharacterLimit(FieldCharacterLimit);
    auto& textObject =
        UI::Build::Stretch(object, "Text", glm::vec2(0.0f), glm::vec2(1.0f), {24.0f, 0.0f}, {-24.0f, 0.0f})
            .GetGameObject();
    // The text and placeholder objects have the same 24 unit side insets, so the typed number
    // starts where the hint stood.
    field.SetTextComponent(&UI::Build::Label(textObject, "", CaptionSize, theme.textOnAccent, TextAnchor::MiddleLeft));
    auto& placeholderObject =
        UI::Build::Stretch(object, "Placeholder", glm::vec2(0.0f), glm::vec2(1.0f), {24.0f, 0.0f}, {-24.0f, 0.0f})
            .GetGameObject();
    field.SetPlaceholder(&UI::Build::Label(placeholderObject, "number", CaptionSize * 0.8f, {0.35f, 0.35f, 0.42f, 1.0f},
                                           TextAnchor::MiddleLeft, false));
    // The handler keeps Refs and tests both when the row is pressed, rather than holding on to the
    // raw pointers. With no event system given, the row press simply does nothing.
    const Engine::Ref<Engine::Ui::EventSystem> events = eventSystem;
    const Engine::Ref<Engine::GameObject> target = &object;
    row.OnClick.Subscribe([events, target] {
        if (events && target) events->SetSelected(target.Get());
    });
    return field;
}

// A box with a mark on the right of its row; a press on the row flips it as a press on the box does.
Engine::Ui::Toggle& Switch(Engine::Ui::Button& row, const UI::Build::Theme& theme) {
    auto& box = UI::Build::Place(row.GetGameObject(), "Toggle", {1.0f, 0.5f}, {-110.0f, 0.0f}, {120.0f, 120.0f})
                    .GetGameObject();
    UI::Build::Fill(box, {1.0f, 1.0f, 1.0f, 0.92f});
    auto& toggle = box.AddComponent<Engine::Ui::Toggle>();
    // Insets of 22 on each side leave a mark of 76 by 76 in the 120 by 120 box.
    auto& mark = UI::Build::Stretch(box, "Mark", glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(22.0f), glm::vec2(-22.0f))
                     .GetGameObject();
    auto& markImage = UI::Build::Fill(mark, theme.accent);
    // The mark covers the middle of the box, so it must not take the pointer: a press there has to
    // reach the toggle beneath.
    markImage.SetRaycastTarget(false);
    toggle.SetMark(&markImage);
    // The row goes through Press, not through a setter, so listeners of the toggle, such as the
    // one in Settings, hear a row press as well.
    const Engine::Ref<Engine::Ui::Toggle> target = &toggle;
    row.OnClick.Subscribe([target] {
        if (target) target->Press();
    });
    return toggle;
}

}  // namespace

DeveloperPanel BuildDeveloperPanel(Engine::GameObject& panel, const DeveloperPanelInputs& inputs,
                                   const UI::Build::Theme& theme) {
    using UI::Build::Label;
    using UI::Build::Place;
    DeveloperPanel built;
    UI::Build::Fill(panel, {0.04f, 0.05f, 0.09f, 0.94f});
    Label(Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -170.0f}, {1000.0f, 150.0f}).GetGameObject(), "DEVELOPER", 110.0f,
          theme.text);

    built.autoGame = &Switch(Row(panel, "AutoGame", "AUTO GAME", -390.0f, theme), theme);
    built.level = &NumberField(Row(panel, "Level", "LEVEL", -590.0f, theme), inputs.eventSystem, theme);
    // The message sits between the two inputs. Their rows are 310 apart (590 to 900), which less a
    // row height of 150 leaves 160 for this label's 110. It starts blank, and Settings fills it
    // after each validation. It is not part of the returned struct, so only Settings holds it.
    auto& messageObject =
        Place(panel, "ExpToNextLevel", {0.5f, 1.0f}, {0.0f, -745.0f}, {1000.0f, 110.0f}).GetGameObject();
    auto& message = Label(messageObject, "", 50.0f, theme.accent, TextAnchor::MiddleCenter, false);
    built.experience = &NumberField(Row(panel, "Experience", "EXPERIENCE", -900.0f, theme), inputs.eventSystem, theme);

    built.setLevel = &UI::Build::LabelButton(panel, "SetLevel", "SET LEVEL", {0.5f, 1.0f}, {0.0f, -1110.0f},
                                             {700.0f, RowHeight}, theme.accent, theme, CaptionSize);
    built.resetHighScore =
        &UI::Build::LabelButton(panel, "ResetHighScore", "RESET HIGH SCORE", {0.5f, 1.0f}, {0.0f, -1300.0f},
                                {RowWidth, RowHeight}, theme.button, theme, CaptionSize);
    built.resetDailyMissions =
        &UI::Build::LabelButton(panel, "ResetDailyMissions", "RESET DAILY MISSIONS", {0.5f, 1.0f}, {0.0f, -1490.0f},
                                {RowWidth, RowHeight}, theme.button, theme, CaptionSize);
    // Placed from the bottom edge, unlike the rest of the column, which is measured from the top.
    // On a shorter panel it therefore moves closer to the reset buttons.
    built.back = &UI::Build::LabelButton(panel, "Back", "BACK", {0.5f, 0.0f}, {0.0f, 190.0f}, {500.0f, RowHeight},
                                         theme.button, theme, CaptionSize);

    // Settings checks its references in Awake, so all the widgets have to exist and be filled in
    // here before the component is added. The save data is kept as a raw pointer, so the caller
    // must keep the repository alive for as long as the panel can be used.
    Settings::Fields fields;
    fields.sessionController = inputs.sessionController;
    fields.autoGameTester = inputs.autoGameTester;
    fields.levelData = inputs.levelData;
    fields.dailyMissionCreator = inputs.dailyMissionCreator;
    fields.colorPalleteData = inputs.colorPalleteData;
    fields.colorPalletePicker = inputs.colorPalletePicker;
    fields.wallSkinTexturePicker = inputs.wallSkinTexturePicker;
    fields.isWallSkinOpen = inputs.isWallSkinOpen;
    fields.defaultWallSkin = inputs.defaultWallSkin;
    fields.saveData = inputs.saveData;
    fields.back = built.back;
    fields.autoGameToggle = built.autoGame;
    fields.expToNextLevel = &message;
    fields.levelValue = built.level;
    fields.expValue = built.experience;
    fields.setLevel = built.setLevel;
    fields.resetHighScore = built.resetHighScore;
    fields.resetDailyMissions = built.resetDailyMissions;
    // The fields are moved into the component; do not read them after this line.
    built.settings = &panel.AddComponent<Settings>(std::move(fields));
    return built;
}

}  // namespace Quillo::Settings
