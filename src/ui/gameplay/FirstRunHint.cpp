/*
 * Shows a how-to-play strip until the points reach wallsToLearn, then hides it and stores that in
 * the preferences. Awake reads the stored flag and subscribes to point changes, OnEnable writes
 * the text, and HandlePoints ends the hint. _done is the state they share: once set, the hint
 * stays hidden for this component's life.
 */
#include "ui/gameplay/FirstRunHint.h"

#include <utility>

#include "engine/PreferenceStore.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "session/SessionPointsCounter.h"
#include "ui/gameplay/FormButtonKeyHints.h"

namespace Quillo::UI::Gameplay {

FirstRunHint::FirstRunHint(Settings settings) : _settings(std::move(settings)) {}

std::string FirstRunHint::HintText(const Engine::InputBindings& keys) {
    std::string text = "TAP A SHAPE TO BECOME IT\nAND FIT THROUGH THE NEXT HOLE";
    std::string formKeys;
    // Counts on the four form-button actions having consecutive values. Actions without a key are
    // skipped, so captions 1, 2 and 4 give "KEYS 1 2 4".
    for (int i = 0; i < 4; ++i)
        if (const auto key =
                keys.MainKey(static_cast<Engine::InputAction>(static_cast<int>(Engine::InputAction::FormButton1) + i)))
            formKeys += (formKeys.empty() ? "" : " ") + FormButtonKeyHints::KeyCaption(*key);
    const auto pause = keys.MainKey(Engine::InputAction::Pause);
    // The key line appears only if something is bound; with no form keys it holds just the pause
    // key, without the leading gap.
    if (!formKeys.empty() || pause) text += "\n";
    if (!formKeys.empty()) text += "KEYS " + formKeys;
    if (pause) text += std::string(formKeys.empty() ? "" : "   ") + "PAUSE " + FormButtonKeyHints::KeyCaption(*pause);
    return text;
}

void FirstRunHint::Awake() {
    Engine::RequireRef(*this, _settings.pointsCounter, "pointsCounter");
    Engine::RequireRef(*this, _settings.text, "text");
    Engine::RequireRef(*this, _settings.content, "content");
    // Without a preference store the hint starts afresh with each new component.
    _done = _settings.preferences && _settings.preferences->GetInt(DoneKey, 0) == 1;
    // Subscribed for the component's whole life rather than per enable. The callback captures
    // this, so OnDestroy has to remove it.
    if (auto* counter = _settings.pointsCounter.Get())
        _pointsToken = counter->OnPointsChange.Subscribe([this] { HandlePoints(); });
    Show(!_done);
}

void FirstRunHint::OnEnable() {
    Show(!_done);
    if (_done) return;
    // Built again on each enable, so changed key bindings show up the next time the panel opens.
    if (auto* text = _settings.text.Get())
        text->SetText(HintText(_settings.keyBindings ? *_settings.keyBindings : _defaultKeys));
}

void FirstRunHint::OnDestroy() {
    if (auto* counter = _settings.pointsCounter.Get()) counter->OnPointsChange.Unsubscribe(&_pointsToken);
}

void FirstRunHint::HandlePoints() {
    const auto* counter = _settings.pointsCounter.Get();
    if (_done || !counter || counter->Points() < _settings.wallsToLearn) return;
    _done = true;
    if (_settings.preferences) _settings.preferences->SetInt(DoneKey, 1);
    Show(false);
}

void FirstRunHint::Show(bool on) {
    // Only the content child is switched; the component's own object stays active and keeps
    // getting OnEnable.
    if (auto* content = _settings.content.Get()) content->SetActive(on);
}

// The content and text in the passed settings are overwritten with the objects built here, so
// callers need to supply only the rest.
FirstRunHint& BuildFirstRunHint(Engine::GameObject& panel, FirstRunHint::Settings settings, const Build::Theme& theme) {
    auto& strip = Build::Place(panel, "FirstRunHint", {0.5f, 0.0f}, {0.0f, 450.0f}, {1000.0f, 200.0f}).GetGameObject();
    auto& content = Build::Stretch(strip, "Content", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    // The backdrop lets the pointer through, so it does not take taps meant for what lies beneath
    // it.
    Build::Fill(content, {0.0f, 0.0f, 0.0f, 0.5f}).SetRaycastTarget(false);
    settings.content = &content;
    auto& words = Build::Stretch(content, "Words", glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(20.0f, 10.0f),
                                 glm::vec2(-20.0f, -10.0f))
                      .GetGameObject();
    auto& text = Build::Label(words, "", 46.0f, theme.text);
    text.SetMinFontSize(26.0f);
    settings.text = &text;
    return strip.AddComponent<FirstRunHint>(std::move(settings));
}

}  // namespace Quillo::UI::Gameplay
