/*
 * Builds the menu's widgets under a given panel and hands back pointers to its buttons. Text that
 * changes is made as an empty label first, then a component on the same object fills it in: the
 * level line, the save warning and the version. The sound button gets its click behaviour here
 * through SoundSwitcherItem, while the other buttons are returned with no handler attached, for
 * the caller to wire up.
 */
#include "ui/MenuPanel.h"

#include <optional>
#include <string>

#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "repository/SaveDataRepository.h"
#include "ui/LevelExpItem.h"
#include "ui/LevelItem.h"
#include "ui/SaveWarningItem.h"
#include "ui/SoundSwitcherItem.h"
#include "ui/Version.h"

namespace Quillo::UI {

MenuPanel BuildMenuPanel(Engine::GameObject& panel, const MenuPanelInputs& inputs, const Build::Theme& theme) {
    using Build::Label;
    using Build::Place;
    MenuPanel menu;

    Label(Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -300.0f}, {1000.0f, 220.0f}).GetGameObject(), "QUILLO", 190.0f,
          theme.text);
    auto& levelObject = Place(panel, "Level", {0.5f, 1.0f}, {0.0f, -480.0f}, {1000.0f, 80.0f}).GetGameObject();
    Label(levelObject, "", 48.0f, theme.text, Engine::Ui::TextAnchor::MiddleCenter, false);
    // LevelExpItem looks up the text on its own object, so it goes on the object that carries the
    // label.
    levelObject.AddComponent<LevelExpItem>(inputs.levelData);

    menu.play = &Build::LabelButton(panel, "Play", "PLAY", {0.5f, 0.0f}, {0.0f, 620.0f}, {640.0f, 230.0f}, theme.accent,
                                    theme, 110.0f);
    // The three secondary screens share one row under PLAY.
    menu.progress = &Build::LabelButton(panel, "Progress", "PROGRESS", {0.5f, 0.0f}, {-350.0f, 340.0f},
                                        {340.0f, 170.0f}, theme.button, theme, 44.0f);
    // The row's centres are 350 apart and its buttons 340 wide, which leaves a gap of 10 between
    // neighbours; widening a button means moving the outer two as well.
    menu.collection = &Build::LabelButton(panel, "Collection", "COLLECTION", {0.5f, 0.0f}, {350.0f, 340.0f},
                                          {340.0f, 170.0f}, theme.button, theme, 44.0f);
    menu.missions = &Build::LabelButton(panel, "Missions", "MISSIONS", {0.5f, 0.0f}, {0.0f, 340.0f}, {340.0f, 170.0f},
                                        theme.button, theme, 44.0f);

    // The player's settings, in the corner opposite the sound toggle.
    menu.settings = &Build::LabelButton(panel, "Settings", "SETTINGS", {0.0f, 1.0f}, {190.0f, -120.0f},
                                        {300.0f, 160.0f}, theme.button, theme, 44.0f);

    auto& soundObject = Place(panel, "Sound", {1.0f, 1.0f}, {-120.0f, -120.0f}, {160.0f, 160.0f}).GetGameObject();
    Build::Fill(soundObject, theme.button);
    menu.sound = &soundObject.AddComponent<Engine::Ui::Button>();
    auto& icon =
        Build::Stretch(soundObject, "Icon", glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(30.0f), glm::vec2(-30.0f))
            .GetGameObject();
    auto& iconImage = Build::Fill(icon, theme.text);
    // The icon lies over the button, so it must not take the pointer hits meant for the button
    // beneath it.
    iconImage.SetRaycastTarget(false);
    SoundSwitcherItem::Settings sound;
    sound.audioSources.assign(inputs.audioSources.begin(), inputs.audioSources.end());
    sound.soundOnSprite = inputs.soundOnSprite;
    sound.soundOffSprite = inputs.soundOffSprite;
    sound.image = &iconImage;
    sound.preferences = inputs.preferences;
    // Added after the Button, because SoundSwitcherItem looks that component up on the same object
    // in Awake and subscribes to its click.
    soundObject.AddComponent<SoundSwitcherItem>(sound);

    // A failed save is the one thing the player must hear about before playing on.
    auto& warningObject = Place(panel, "SaveWarning", {0.5f, 0.0f}, {0.0f, 190.0f}, {1000.0f, 110.0f}).GetGameObject();
    Label(warningObject, "", 38.0f, glm::vec4(1.0f, 0.45f, 0.4f, 1.0f), Engine::Ui::TextAnchor::MiddleCenter, true);
    // The pointer is copied out so that the lambda does not hold a reference to inputs, which may
    // be gone by the time the warning asks for a reason. The store itself has to outlive the
    // warning item. With no store the lambda returns nullopt and the warning stays empty.
    Repository::SaveDataRepository* saveData = inputs.saveData;
    warningObject.AddComponent<SaveWarningItem>(
        [saveData]() -> std::optional<std::string> { return saveData ? saveData->LastSaveError() : std::nullopt; });

    auto& versionObject = Place(panel, "Version", {0.5f, 0.0f}, {0.0f, 90.0f}, {600.0f, 70.0f}).GetGameObject();
    Label(versionObject, "", 40.0f, theme.text, Engine::Ui::TextAnchor::MiddleCenter, false);
    versionObject.AddComponent<Version>(QUILLO_VERSION).ChangeText();
    return menu;
}

}  // namespace Quillo::UI
