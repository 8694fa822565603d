/*
 * Shows the key table a page at a time and rebinds one action at a time. A pressed row goes to
 * Listen, which marks its action as awaited; Capture turns the next usable key into a chord,
 * assigns it in the shared table and reports the result in the message line. The page number and
 * the awaited action decide what ShowRows draws, so a change to either is followed by a redraw,
 * except on disabling, where the next OnEnable does it.
 */
#include "ui/settings/KeyBindingsItem.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/InputEvent.h"
#include "engine/PreferenceStore.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillo::UI::PlayerSettings {

using Engine::InputAction;
using Engine::InputBindings;

namespace {
// A key name as long as a platform might send it still fits the message line.
constexpr std::size_t MaxShownKey = 24;

std::string UpperCase(std::string text) {
    // toupper is defined only for values an unsigned char can hold, so the lambda takes each
    // character as one; a negative char from a non-ASCII name would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The modifiers go in a fixed order, so a combination has one spelling whichever key went down
// first: shift, ctrl and "tab" give "ctrl+shift+tab".
std::string ChordOf(const Engine::KeyEvent& key) {
    return std::string(key.ctrl ? "ctrl+" : "") + (key.alt ? "alt+" : "") + (key.shift ? "shift+" : "") + key.key;
}
}  // namespace

KeyBindingsItem::KeyBindingsItem(Settings settings) : _settings(std::move(settings)) {}

std::string KeyBindingsItem::ActionCaption(InputAction action) {
    if (action == InputAction::ToggleFullscreen) return "FULLSCREEN";
    std::string caption(InputBindings::ActionName(action));
    std::replace(caption.begin(), caption.end(), '_', ' ');
    return caption;
}

std::string KeyBindingsItem::KeyCaption(const std::string& key) {
    // The limit counts bytes: a name of 30 becomes its first 24 in capitals and three dots.
    if (key.size() > MaxShownKey) return UpperCase(key.substr(0, MaxShownKey)) + "...";
    return UpperCase(key);
}

void KeyBindingsItem::Awake() {
    Engine::RequireRef(*this, _settings.message, "message");
    Engine::RequireRef(*this, _settings.pageCaption, "pageCaption");
    for (std::size_t i = 0; i < _settings.rows.size(); ++i) {
        auto* button = _settings.rows[i].button.Get();
        // A row without a button still gets an empty token, so _rowTokens[i] stays the token of
        // rows[i] for OnDestroy.
        _rowTokens.push_back(button ? button->OnClick.Subscribe([this, i] {
            // The page is read at the press, so one subscription serves every page: with 8 rows, i
            // = 3 on page 1 gives 1 * 8 + 3 = 11.
            const auto index = static_cast<std::size_t>(_page) * _settings.rows.size() + i;
            if (index < InputBindings::ActionCount) Listen(static_cast<InputAction>(index));
        })
                                    : Engine::EventToken());
    }
    if (auto* button = _settings.previousPage.Get())
        _previousToken = button->OnClick.Subscribe([this] { ShowPage(_page - 1); });
    if (auto* button = _settings.nextPage.Get())
        _nextToken = button->OnClick.Subscribe([this] { ShowPage(_page + 1); });
    if (auto* button = _settings.reset.Get()) _resetToken = button->OnClick.Subscribe([this] { ResetToDefaults(); });
}

void KeyBindingsItem::OnDestroy() {
    // The handlers capture this, so they must go before the item does. The second bound covers an
    // item whose Awake never filled the tokens.
    for (std::size_t i = 0; i < _settings.rows.size() && i < _rowTokens.size(); ++i)
        if (auto* button = _settings.rows[i].button.Get()) button->OnClick.Unsubscribe(&_rowTokens[i]);
    if (auto* button = _settings.previousPage.Get()) button->OnClick.Unsubscribe(&_previousToken);
    if (auto* button = _settings.nextPage.Get()) button->OnClick.Unsubscribe(&_nextToken);
    if (auto* button = _settings.reset.Get()) button->OnClick.Unsubscribe(&_resetToken);
}

void KeyBindingsItem::OnEnable() {
    SetMessage(_settings.bindings ? "Press an action, then its new key" : "");
    ShowPage(_page);
}

// Leaving the panel mid-listen keeps the old key.
void KeyBindingsItem::OnDisable() { _listening.reset(); }

int KeyBindingsItem::PageCount() const {
    // At least 1, so an empty row list does not divide by zero.
    const auto perPage = std::max<std::size_t>(_settings.rows.size(), 1);
    // Rounds up, so a part-filled last page counts: 17 actions at 8 a page give (17 + 7) / 8 = 3.
    return static_cast<int>((InputBindings::ActionCount + perPage - 1) / perPage);
}

// Takes any page number, also one below zero: with 3 pages, -1 % 3 is -1 in C++, and adding 3
// makes it page 2, the last.
void KeyBindingsItem::ShowPage(int page) {
    const int count = PageCount();
    _page = ((page % count) + count) % count;  // the arrows wrap round
    ShowRows();
}

void KeyBindingsItem::Listen(InputAction action) {
    if (!_settings.bindings) return;
    // Only the awaited action's own row cancels; pressing another row moves the listening to that
    // one.
    if (_listening == action) {
        _listening.reset();
        SetMessage(ActionCaption(action) + " keeps " + KeysOf(action));
    } else {
        _listening = action;
        SetMessage("Press the new key for " + ActionCaption(action) + " (Escape keeps it)");
    }
    ShowRows();
}

bool KeyBindingsItem::Capture(const Engine::KeyEvent& key) {
    if (!_listening || !_settings.bindings || !IsActiveAndEnabled()) return false;
    // Releases and repeats are spent without being bound, so letting go of the key that pressed
    // the row does not reach the screens.
    if (!key.down || key.repeat) return true;
    const InputAction action = *_listening;
    const std::string caption = ActionCaption(action);
    // Only a bare Escape cancels; with a modifier it goes on as a chord like any other key.
    if (key.key == "escape" && !key.ctrl && !key.alt && !key.shift) {
        _listening.reset();
        SetMessage(caption + " keeps " + KeysOf(action));
        ShowRows();
        return true;
    }
    const std::string chord = ChordOf(key);
    if (!InputBindings::IsKeyName(chord)) {
        SetMessage(KeyCaption(chord) + " cannot be bound; press another key");
        return true;
    }
    // Read before Assign changes the table; the Swapped message compares it with the key the other
    // action ends up with.
    const auto oldKey = _settings.bindings->MainKey(action);
    const auto result = _settings.bindings->Assign(action, chord);
    using Outcome = InputBindings::Assignment::Outcome;
    // Cleared before ShowRows, or the row would go on asking for a key.
    _listening.reset();
    // Only Bound and Swapped go through Store, as the other two outcomes leave nothing new to
    // save.
    switch (result.outcome) {
        case Outcome::Unchanged: SetMessage(caption + " is already " + KeyCaption(chord)); break;
        case Outcome::Bound: Store(caption + " is now " + KeyCaption(chord)); break;
        case Outcome::Swapped:
            // The other action took the old key, or kept another of its own.
            Store(caption + " is now " + KeyCaption(chord) + "; " + ActionCaption(*result.other) +
                  (oldKey == result.otherKey ? " took " : " keeps ") + KeyCaption(result.otherKey));
            break;
        case Outcome::Refused:
            SetMessage(KeyCaption(chord) + " is taken by " +
                       (result.other ? ActionCaption(*result.other) : std::string("another action")) +
                       "; nothing changed");
            break;
    }
    ShowRows();
    return true;
}

void KeyBindingsItem::ResetToDefaults() {
    if (!_settings.bindings) return;
    _listening.reset();
    *_settings.bindings = InputBindings::Defaults();
    Store("Every key is back to its default");
    ShowRows();
}

// Dereferences the table, so callers check it first. A failed save keeps the new keys in the live
// table and only adds a note to the message; having no store at all adds none.
void KeyBindingsItem::Store(std::string message) {
    if (auto* store = _settings.preferences; store && !_settings.bindings->Save(*store))
        message += " (not saved: the preferences could not be written)";
    SetMessage(std::move(message));
}

void KeyBindingsItem::SetMessage(std::string message) {
    _message = std::move(message);
    if (auto* text = _settings.message.Get()) text->SetText(_message);
}

// Joins every key bound to the action in table order, such as "TAB / SHIFT+TAB", and falls back to
// the default table when there is no live one.
std::string KeyBindingsItem::KeysOf(InputAction action) const {
    const InputBindings& table = _settings.bindings ? *_settings.bindings : _unchangeable;
    std::string keys;
    for (const auto& [key, bound] : table.Entries()) {
        if (bound != action) continue;
        if (!keys.empty()) keys += " / ";
        keys += KeyCaption(key);
    }
    return keys.empty() ? "NO KEY" : keys;
}

void KeyBindingsItem::ShowRows() {
    for (std::size_t i = 0; i < _settings.rows.size(); ++i) {
        const Row& row = _settings.rows[i];
        const auto index = static_cast<std::size_t>(_page) * _settings.rows.size() + i;
        const bool used = index < InputBindings::ActionCount;
        // On the last page the rows beyond the final action are hidden: with 17 actions and 8
        // rows, page 2 shows only its first.
        if (auto* button = row.button.Get()) button->GetGameObject().SetActive(used);
        if (!used) continue;
        const auto action = static_cast<InputAction>(index);
        if (auto* text = row.action.Get()) text->SetText(ActionCaption(action));
        if (auto* text = row.keys.Get()) text->SetText(_listening == action ? "PRESS A KEY" : KeysOf(action));
    }
    if (auto* text = _settings.pageCaption.Get())
        text->SetText("KEYS " + std::to_string(_page + 1) + " / " + std::to_string(PageCount()));
}

}  // namespace Quillo::UI::PlayerSettings
