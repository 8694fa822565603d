/*
 * Answers the developer panel's widgets: it changes the saved level and experience, resets
 * progress and switches the auto game tester. Setting the level runs the experience check, which
 * runs the level check first, and only if both succeed are the values saved and the closed picks
 * replaced. The checks have side effects, as they write the message line and put a rejected field
 * back to 0. Subscriptions are made in Start and undone in OnDestroy, so they stay in place while
 * the panel is merely closed.
 */
#include "devtools/Settings.h"

#include <charconv>
#include <utility>

#include "devtools/AutoGameTester.h"
#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "missions/DailyMissionCreator.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "repository/SaveDataRepository.h"
#include "session/SessionStateProvider.h"
#include "walls/textures/WallSkin.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::Settings {
namespace {

// The whole text as a 32-bit integer; none for anything else (letters, a lone minus, a number too big).
std::optional<std::int32_t> ParseInteger(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, hence the test that it reached
    // the end: "12a" gives 12 but stops at the a and is refused. "2147483648" is one too many for
    // 32 bits and comes back as an error, while "-5" is accepted, so callers that need a positive
    // number must check for it.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string WithNumber(std::string pattern, std::int32_t number) {
    // Only the first {0} is replaced, and a pattern without one comes back as it is: "{0} left"
    // with 250 becomes "250 left".
    const auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, std::to_string(number));
    return pattern;
}

const std::string& TextOf(const Engine::Ref<Engine::Ui::InputField>& field) {
    // A static string, because the function returns a reference and a local one would be gone by
    // the time the caller reads it. A missing input thus reads as blank text, which ParseInteger
    // refuses.
    static const std::string none;
    const auto* input = field.Get();
    return input ? input->GetText() : none;
}

void ResetToZero(const Engine::Ref<Engine::Ui::InputField>& field) {
    // Without notifying: a reset is no new text to validate, and the failure's message stands.
    if (auto* input = field.Get()) input->SetTextWithoutNotify("0");
}

}  // namespace

Settings::Settings(Fields fields) : _fields(std::move(fields)) {}

// The save data, the skin check and the default skin are not required here; the code that uses
// them tests for them and skips its work if they are absent.
void Settings::Awake() {
    Engine::RequireRef(*this, _fields.sessionController, "sessionController");
    Engine::RequireRef(*this, _fields.autoGameTester, "autoGameTester");
    Engine::RequireRef(*this, _fields.levelData, "levelData");
    Engine::RequireRef(*this, _fields.dailyMissionCreator, "dailyMissionCreator");
    Engine::RequireRef(*this, _fields.colorPalleteData, "colorPalleteData");
    Engine::RequireRef(*this, _fields.colorPalletePicker, "colorPalletePicker");
    Engine::RequireRef(*this, _fields.wallSkinTexturePicker, "wallSkinTexturePicker");
    Engine::RequireRef(*this, _fields.back, "back");
    Engine::RequireRef(*this, _fields.autoGameToggle, "autoGameToggle");
    Engine::RequireRef(*this, _fields.expToNextLevel, "expToNextLevel");
    Engine::RequireRef(*this, _fields.levelValue, "levelValue");
    Engine::RequireRef(*this, _fields.expValue, "expValue");
    Engine::RequireRef(*this, _fields.setLevel, "setLevel");
    Engine::RequireRef(*this, _fields.resetHighScore, "resetHighScore");
    Engine::RequireRef(*this, _fields.resetDailyMissions, "resetDailyMissions");
}

void Settings::Start() {
    if (auto* toggle = _fields.autoGameToggle.Get())
        _toggleToken = toggle->OnValueChanged.Subscribe([this](bool on) { ShowAutoGameTester(on); });
    if (auto* back = _fields.back.Get()) _backToken = back->OnClick.Subscribe([this] { Back(); });
    if (auto* level = _fields.levelValue.Get())
        _levelToken = level->OnValueChanged.Subscribe([this](const std::string& text) {
            // Blank text is let through, so that clearing the field to type a new number does not
            // at once turn it into 0 with a failure message. The experience input has no such
            // handler and is checked only when the level is set.
            if (!text.empty()) ValidateLevel();
        });
    if (auto* button = _fields.setLevel.Get()) _setLevelToken = button->OnClick.Subscribe([this] { SetLevel(); });
    if (auto* button = _fields.resetHighScore.Get())
        _resetHighScoreToken = button->OnClick.Subscribe([this] { ResetHighScore(); });
    if (auto* button = _fields.resetDailyMissions.Get())
        _resetMissionsToken = button->OnClick.Subscribe([this] { ResetDailyMissions(); });
}

// The toggle shows whether the tester is shown each time the panel opens, the first time included.
void Settings::OnEnable() {
    auto* toggle = _fields.autoGameToggle.Get();
    const auto* tester = _fields.autoGameTester.Get();
    // Set without notifying, since this only mirrors the tester's state; a notification would run
    // ShowAutoGameTester and trace a switch nobody made.
    if (toggle && tester) toggle->SetIsOnWithoutNotify(tester->GetGameObject().ActiveSelf());
}

void Settings::OnDestroy() {
    if (auto* toggle = _fields.autoGameToggle.Get()) toggle->OnValueChanged.Unsubscribe(&_toggleToken);
    if (auto* back = _fields.back.Get()) back->OnClick.Unsubscribe(&_backToken);
    if (auto* level = _fields.levelValue.Get()) level->OnValueChanged.Unsubscribe(&_levelToken);
    if (auto* button = _fields.setLevel.Get()) button->OnClick.Unsubscribe(&_setLevelToken);
    if (auto* button = _fields.resetHighScore.Get()) button->OnClick.Unsubscribe(&_resetHighScoreToken);
    if (auto* button = _fields.resetDailyMissions.Get()) button->OnClick.Unsubscribe(&_resetMissionsToken);
}

// Gives the level if the field holds a whole number that the level table knows, and reports the
// outcome in the message line either way.
std::optional<std::int32_t> Settings::ValidateLevel() {
    const auto level = ParseInteger(TextOf(_fields.levelValue));
    const auto* levelData = _fields.levelData.Get();
    std::string failure;
    if (!level) {
        failure = InvalidLevelText;
    } else if (!levelData || !levelData->GetInfo(*level)) {
        failure = LevelNotFound;
    } else {
        // The last level has no next one. That is still a valid level, so only the message
        // differs.
        const auto next = levelData->GetNextLevel(*level);
        ShowMessage(next ? WithNumber(ExpToNextLevel, next->ExperienceNeeded()) : std::string(NextLevelNotExists));
        return level;
    }
    ResetToZero(_fields.levelValue);
    ShowMessage(failure);
    return std::nullopt;
}

std::optional<std::int32_t> Settings::ValidateExperience() {
    // The level goes first because the limit on experience depends on it. If it fails, its message
    // stays and the experience field is left alone.
    const auto level = ValidateLevel();
    if (!level) return std::nullopt;
    const auto experience = ParseInteger(TextOf(_fields.expValue));
    std::string failure;
    // A negative amount is no experience the game can hold: the level table would take endless walls to
    // make it up, and the next load would correct it.
    if (!experience || *experience < 0) {
        failure = InvalidExperienceText;
    } else {
        // levelData needs no test here, since ValidateLevel gives a level only when the table is
        // present.
        const auto next = _fields.levelData->GetNextLevel(*level);
        // The amount must stay below what the next level needs: if that is 250, then 249 passes
        // and 250 is refused. At the last level there is no upper limit.
        if (!next || *experience < next->ExperienceNeeded()) return experience;
        failure = ExpMoreThenAvailable;
    }
    ResetToZero(_fields.expValue);
    // Replaces the message that ValidateLevel has just shown for the valid level.
    ShowMessage(failure);
    return std::nullopt;
}

void Settings::SetLevel() {
    const auto experience = ValidateExperience();
    if (!experience) return;
    // A valid experience implies a valid level; read the number again as the input holds it.
    const auto level = ParseInteger(TextOf(_fields.levelValue));
    if (!level) return;
    if (auto* save = _fields.saveData) {
        save->SetLevel(*level);
        save->SetExperience(*experience);
    }
    if (HasScene())
        GetScene().TraceLine("developer level set " + std::to_string(*level) + " experience " +
                             std::to_string(*experience));
    // Must follow the save calls, because the picks are to be judged by what is open at the new
    // level.
    FallBackFromClosedPicks();
}

// A palette or skin picked at a higher level may be closed at the new one.
void Settings::FallBackFromClosedPicks() {
    auto* palleteData = _fields.colorPalleteData.Get();
    auto* palletePicker = _fields.colorPalletePicker.Get();
    if (palleteData && palletePicker && !palleteData->IsOpen(palletePicker->GetPicked().Type()))
        palletePicker->Pick(Colors::ColorPalletes::Original);
    auto* skinPicker = _fields.wallSkinTexturePicker.Get();
    const auto* picked = skinPicker ? skinPicker->GetPicked() : nullptr;
    // Calling an empty std::function would throw, so it is tested before use. Without the check or
    // a default skin to fall back on, the picked skin stays. A non-null pick also means that
    // skinPicker is not null.
    if (picked && _fields.isWallSkinOpen && !_fields.isWallSkinOpen(picked->Skin()) && _fields.defaultWallSkin)
        skinPicker->SetPickedSkin(_fields.defaultWallSkin);
}

void Settings::ResetHighScore() {
    if (auto* save = _fields.saveData) save->SetRecordPoints(0);
    if (HasScene()) GetScene().TraceLine("developer high score reset");
}

void Settings::ResetDailyMissions() {
    if (auto* creator = _fields.dailyMissionCreator.Get()) creator->GenerateNewMissions();
    if (HasScene()) GetScene().TraceLine("developer daily missions reset");
}

void Settings::Back() {
    // The panel is only deactivated, not destroyed, so the component can go on to the session call
    // and the widgets keep their handlers for the next opening.
    GetGameObject().SetActive(false);
    if (auto* provider = _fields.sessionController.Get()) provider->InitializeSession();
}

void Settings::ShowAutoGameTester(bool shown) {
    if (auto* tester = _fields.autoGameTester.Get()) tester->GetGameObject().SetActive(shown);
    if (HasScene()) GetScene().TraceLine(std::string("developer auto game ") + (shown ? "on" : "off"));
}

void Settings::ShowMessage(const std::string& message) {
    // The text is kept in _message even when there is no label to show it on.
    _message = message;
    if (auto* label = _fields.expToNextLevel.Get()) label->SetText(message);
    if (HasScene()) GetScene().TraceLine("developer " + message);
}

}  // namespace Quillo::Settings
