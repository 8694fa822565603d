// A one-line text entry: takes the focus when pressed, shows a caret, edits with typed text and a few keys.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Quillo::Engine::Ui {

class Text;

class InputField : public Selectable, public ISelectHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    // Raised on every change of the text, and with the final text when editing ends (return, or focus lost).
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _text; }
    // Filtered by the content type and the character limit; raises OnValueChanged when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    // Most characters the text holds; 0: no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    // The label showing the text (markup off) and the one shown while it is empty.
    void SetTextComponent(Text* text);
    void SetPlaceholder(Text* placeholder);

    bool IsFocused() const { return _focused; }
    int CaretIndex() const { return _caret; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const TextEvent& text) override;
    bool OnKeyInput(const KeyEvent& key) override;

private:
    // The characters of insert that the content type and the limit allow at the caret.
    std::u32string Accept(const std::u32string& current, std::size_t at, const std::u32string& insert) const;
    void Replace(std::u32string text, int caret, bool notify);
    void Refresh();

    std::u32string _chars;
    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    int _caret = 0;
    bool _focused = false;
    Ref<Text> _textComponent;
    Ref<Text> _placeholder;
};

}  // namespace Quillo::Engine::Ui
