/*
 * Keeps the edited text as one element per codepoint, with a UTF-8 copy for callers and the label.
 * Typed or assigned text is filtered first; each edit then goes through one replacing step that
 * stores both forms, bounds the caret, updates the labels and lastly raises the change event.
 * Focus decides whether keys and text are taken and whether the caret shows. Caret positions count
 * codepoints, not bytes.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Quillo::Engine::Ui {

namespace {

std::string ToUtf8(const std::u32string& chars) {
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
}

std::u32string FromUtf8(const std::string& text) {
    const std::vector<char32_t> chars = DecodeUtf8(text);
    return {chars.begin(), chars.end()};
}

}  // namespace

// The result is meant to go in as one run at the given position, so at + accepted.size() is where
// the next character would land. Pasting "-1-2" into an empty integer field gives "-12".
std::u32string InputField::Accept(const std::u32string& current, std::size_t at, const std::u32string& insert) const {
    std::u32string accepted;
    for (char32_t c : insert) {
        if (c < 32 || c == 127) continue;  // one line: no breaks or control characters
        if (_contentType == ContentType::IntegerNumber) {
            const bool digit = c >= U'0' && c <= U'9';
            // A minus only in front, and only one.
            const bool minus = c == U'-' && at + accepted.size() == 0 && current.find(U'-') == std::u32string::npos;
            if (!digit && !minus) continue;
            // Nothing may go in front of a minus.
            if (at + accepted.size() == 0 && !current.empty() && current[0] == U'-') continue;
        }
        // The limit counts codepoints, including those already held: with "abc" and a limit of 5,
        // inserting "xyz" keeps "xy".
        if (_characterLimit > 0 && current.size() + accepted.size() >= static_cast<std::size_t>(_characterLimit)) break;
        accepted += c;
    }
    return accepted;
}

void InputField::SetText(const std::string& text) {
    // Filtered against an empty text, since the new text replaces the old one and must have the
    // whole limit to itself.
    const std::u32string filtered = Accept({}, 0, FromUtf8(text));
    Replace(filtered, static_cast<int>(filtered.size()), true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    const std::u32string filtered = Accept({}, 0, FromUtf8(text));
    Replace(filtered, static_cast<int>(filtered.size()), false);
}

void InputField::Replace(std::u32string text, int caret, bool notify) {
    // Compared before the move. An unchanged text still moves the caret and refreshes the labels
    // but raises no event.
    const bool changed = text != _chars;
    _chars = std::move(text);
    _text = ToUtf8(_chars);
    _caret = std::clamp(caret, 0, static_cast<int>(_chars.size()));
    Refresh();
    // Raised last, so a handler that reads the field finds text, caret and labels in agreement.
    if (changed && notify) OnValueChanged.Raise(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text) text->SetRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(Text* placeholder) {
    _placeholder = placeholder;
    Refresh();
}

void InputField::OnSelect() {
    // Selecting a field already being edited leaves its caret where it is.
    if (!IsInteractable() || _focused) return;
    _focused = true;
    _caret = static_cast<int>(_chars.size());
    Refresh();
}

void InputField::OnDeselect() {
    // Return, escape and tab end editing through here too; a later deselection then finds the
    // focus gone, so OnEndEdit is raised once per edit.
    if (!_focused) return;
    _focused = false;
    Refresh();
    OnEndEdit.Raise(_text);
}

void InputField::OnTextInput(const TextEvent& text) {
    if (!_focused || !IsInteractable()) return;
    const auto at = static_cast<std::size_t>(_caret);
    const std::u32string insert = Accept(_chars, at, FromUtf8(text.text));
    if (insert.empty()) return;
    // Edited as a copy, because Replace detects a change by comparing with _chars. Typing "b" into
    // "ac" at caret 1 gives "abc" with the caret at 2.
    std::u32string next = _chars;
    next.insert(at, insert);
    Replace(std::move(next), _caret + static_cast<int>(insert.size()), true);
}

bool InputField::OnKeyInput(const KeyEvent& key) {
    if (!_focused) return false;
    // Releases are taken as well while editing, but change nothing.
    if (!key.down) return true;
    const auto at = static_cast<std::size_t>(_caret);
    if (key.key == "backspace") {
        if (at > 0) {
            std::u32string next = _chars;
            // Removes one whole codepoint, however many bytes it has in UTF-8.
            next.erase(at - 1, 1);
            Replace(std::move(next), _caret - 1, true);
        }
    } else if (key.key == "delete") {
        if (at < _chars.size()) {
            std::u32string next = _chars;
            next.erase(at, 1);
            Replace(std::move(next), _caret, true);
        }
    } else if (key.key == "left") {
        _caret = std::max(0, _caret - 1);
    } else if (key.key == "right") {
        _caret = std::min(static_cast<int>(_chars.size()), _caret + 1);
    } else if (key.key == "home") {
        _caret = 0;
    } else if (key.key == "end") {
        _caret = static_cast<int>(_chars.size());
    } else if (key.key == "return" || key.key == "escape" || key.key == "tab") {
        OnDeselect();
        return true;
    }
    // Every other key is taken too while editing, so typing does not trigger the game's shortcuts.
    Refresh();
    return true;
}

// Pushes the state to whichever labels are set. It has to run after any change of text, caret or
// focus; an absent caret value stands for not editing, and the placeholder depends on the text
// alone, not on the focus.
void InputField::Refresh() {
    if (Text* text = _textComponent.Get()) {
        text->SetText(_text);
        text->SetCaret(_focused ? std::optional<int>(_caret) : std::nullopt);
    }
    if (Text* placeholder = _placeholder.Get()) placeholder->SetEnabled(_chars.empty());
}

}  // namespace Quillo::Engine::Ui
