// Splits a UTF-8 text with <color=#RRGGBB(AA)> ... </color> markup into coloured codepoints.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Quillo::Engine::Ui {

struct RichChar {
    char32_t codepoint = 0;
    std::optional<glm::vec4> color;  // none: the text's own colour
};

// With markup off, or for a tag it does not know, the characters are kept as they are.
std::vector<RichChar> ParseRichText(std::string_view utf8, bool markup);
// "#RRGGBB" or "#RRGGBBAA", case-insensitive; none for anything else.
std::optional<glm::vec4> ParseHexColor(std::string_view text);
// Decodes UTF-8; a broken sequence gives U+FFFD for its first byte.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace Quillo::Engine::Ui
