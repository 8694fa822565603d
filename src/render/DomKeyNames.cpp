/*
 * Translates a key by the form of its name: single characters first, then function keys, then a
 * table of exact, case-sensitive names. Whatever matches none of them, the empty string included,
 * gives an empty result.
 */
#include "render/DomKeyNames.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace Quillo::Render {

std::string DomKeyNames::KeyName(const std::string& domKey) {
    if (domKey.size() == 1) {
        // The character functions are undefined for negative values, which a plain char may hold.
        const auto c = static_cast<unsigned char>(domKey[0]);
        if (std::isalnum(c)) return std::string(1, static_cast<char>(std::tolower(c)));
        if (c == ' ') return "space";
        return std::isprint(c) ? domKey : "";
    }
    // Only F1 to F12 pass: "F5" gives "f5", while "F13" fails the range and "Fn" fails the digit
    // test. A lone "F" was already handled as a letter.
    if (domKey.size() >= 2 && domKey.size() <= 3 && domKey[0] == 'F') {
        int number = 0;
        for (std::size_t i = 1; i < domKey.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(domKey[i]))) return "";
            number = number * 10 + (domKey[i] - '0');
        }
        return number >= 1 && number <= 12 ? "f" + std::to_string(number) : "";
    }
    // The standard names, and the older ones some browsers still send.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> Named{{
        {"Enter", "return"},
        {"Escape", "escape"},
        {"Esc", "escape"},
        {"Backspace", "backspace"},
        {"Delete", "delete"},
        {"Del", "delete"},
        {"ArrowLeft", "left"},
        {"ArrowRight", "right"},
        {"ArrowUp", "up"},
        {"ArrowDown", "down"},
        {"Left", "left"},
        {"Right", "right"},
        {"Up", "up"},
        {"Down", "down"},
        {"Home", "home"},
        {"End", "end"},
        {"Tab", "tab"},
    }};
    for (const auto& [dom, name] : Named)
        if (domKey == dom) return std::string(name);
    if (domKey == "Spacebar") return "space";
    return "";
}

}  // namespace Quillo::Render
