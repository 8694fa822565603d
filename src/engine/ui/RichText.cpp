/*
 * Decodes UTF-8 into codepoints, then walks them with a stack of open colours to give each visible
 * character its colour. Input that cannot be understood does not stop the parse: broken bytes
 * become U+FFFD and unusable tags stay in the text.
 */
#include "engine/ui/RichText.h"

#include <string>

namespace Quillo::Engine::Ui {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    // Each codepoint uses at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
        // sequence, such as a stray continuation byte.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the text is rejected here, before the loop below could
        // read past it.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// The inverse of DecodeUtf8 for one codepoint, cut into six-bit groups from the top: U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 1 and keeps that value when the text has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Steps over digit pairs, with i + 1 skipping the '#'. The two lengths let in above leave
    // whole pairs, so i + 2 stays in range. "#FF8000" gives 1, 128 / 255 and 0.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<RichChar> ParseRichText(std::string_view utf8, bool markup) {
    const std::vector<char32_t> codepoints = DecodeUtf8(utf8);
    std::vector<RichChar> out;
    out.reserve(codepoints.size());
    // Open colours, innermost last. Closing a nested colour brings back the one around it.
    std::vector<glm::vec4> colors;
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        if (markup && codepoints[i] == U'<') {
            // The search for '>' also stops at another '<', so in "a < b <color=#FF0000>" the
            // first '<' stays text and the real tag is still found.
            std::size_t end = i + 1;
            while (end < codepoints.size() && codepoints[end] != U'>' && codepoints[end] != U'<') ++end;
            if (end < codepoints.size() && codepoints[end] == U'>') {
                std::string tag;
                for (std::size_t k = i + 1; k < end; ++k) AppendUtf8(tag, codepoints[k]);
                // A closing tag with no colour open fails this test and is kept as text.
                if (tag == "/color" && !colors.empty()) {
                    colors.pop_back();
                    // Leaves i on the '>', which the loop's own increment then steps past.
                    i = end;
                    continue;
                }
                if (tag.rfind("color=", 0) == 0) {
                    // A colour that does not parse falls through, so the tag shows as written,
                    // starting with its '<'.
                    if (const auto color = ParseHexColor(std::string_view(tag).substr(6))) {
                        colors.push_back(*color);
                        i = end;
                        continue;
                    }
                }
            }
        }
        RichChar c{codepoints[i], std::nullopt};
        if (!colors.empty()) c.color = colors.back();
        out.push_back(c);
    }
    return out;
}

}  // namespace Quillo::Engine::Ui
