/*
 * Turns a replay's header, frames and events into lines of space-separated words, and converts
 * single values both ways. A file is the header, then frame lines each followed by its event
 * lines, then the end line. The Parse and Unhex functions undo what StepText, Number and Hex
 * write, and refuse other input by returning nothing. The reader splits lines into words, so a
 * value that could hold white space has to go through Hex.
 */
#include "app/replay/ReplayFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Quillo::App::Replay {
namespace {

// A float's bits and back, by copy (libc++ 13, the WebAssembly build's, has no std::bit_cast).
std::uint32_t FloatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
float BitsFloat(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// These letters are part of the file format: ParsePointer in the reader maps the same five back,
// so the two switches change together.
char PhaseLetter(Engine::PointerPhase phase) {
    switch (phase) {
        case Engine::PointerPhase::Down: return 'd';
        case Engine::PointerPhase::Move: return 'm';
        case Engine::PointerPhase::Up: return 'u';
        case Engine::PointerPhase::Wheel: return 'w';
        case Engine::PointerPhase::Cancel: return 'c';
    }
    // Reached only by a phase the switch does not name, which is then written as a cancel.
    return 'c';
}

// The first letter is down or up and is always there; the modifiers follow. A repeated press with
// shift gives "drs".
std::string KeyFlags(const Engine::KeyEvent& key) {
    std::string flags(1, key.down ? 'd' : 'u');
    if (key.repeat) flags += 'r';
    if (key.alt) flags += 'a';
    if (key.ctrl) flags += 'c';
    if (key.shift) flags += 's';
    return flags;
}

// Visitor with one overload per alternative of ReplayEvent, so a new kind of event does not
// compile until it has a line here. The first letter of the line is what ParseEvent picks the kind
// by.
struct EventLine {
    std::string operator()(const Engine::KeyEvent& key) const { return "k " + key.key + " " + KeyFlags(key); }
    std::string operator()(const CanvasPointer& pointer) const {
        std::string line = "p " + std::to_string(pointer.pointerId) + " " + PhaseLetter(pointer.phase) + " " +
                           ReplayFormat::Number(pointer.position.x) + " " + ReplayFormat::Number(pointer.position.y);
        // The two extra words are written for the wheel alone; the reader refuses them on other
        // phases and misses them on this one.
        if (pointer.phase == Engine::PointerPhase::Wheel)
            line += " " + ReplayFormat::Number(pointer.wheel.x) + " " + ReplayFormat::Number(pointer.wheel.y);
        return line;
    }
    std::string operator()(const Engine::TextEvent& text) const { return "t " + ReplayFormat::Hex(text.text); }
    std::string operator()(const FocusLost&) const { return "l"; }
    std::string operator()(const ScreenSize& size) const {
        return "s " + std::to_string(size.width) + " " + std::to_string(size.height);
    }
};

}  // namespace

// The order of these lines is fixed: the reader takes them by position, so a line added or moved
// here needs the same change in HeaderParser. A dash stands for a value that is absent, which
// keeps "no walls given" apart from "0 walls".
std::string ReplayFormat::EncodeHeader(const ReplayHeader& header) {
    std::ostringstream out;
    out << Magic << ' ' << header.version << '\n';
    out << "content " << header.contentHash << '\n';
    out << "seed " << header.seed << '\n';
    out << "start " << header.start.time_since_epoch().count() << '\n';
    out << "auto " << (header.autoPlay ? 1 : 0) << '\n';
    out << "walls " << (header.autoWalls ? std::to_string(*header.autoWalls) : "-") << '\n';
    out << "random-switch " << (header.randomSwitch ? 1 : 0) << '\n';
    out << "player " << (header.player.empty() ? "-" : header.player) << '\n';
    out << "screen " << header.screen.width << ' ' << header.screen.height << '\n';
    out << "save " << (header.startSave ? Hex(*header.startSave) : "-") << '\n';
    out << "preferences " << (header.startPreferences ? Hex(*header.startPreferences) : "-") << '\n';
    return out.str();
}

// Writes the frame once whatever its repeat says; runs are written by EncodeIdleFrames.
std::string ReplayFormat::EncodeFrame(const ReplayFrame& frame) {
    std::string text = "f " + StepText(frame.seconds) + "\n";
    for (const auto& event : frame.events) text += std::visit(EventLine{}, event) + "\n";
    return text;
}

// A run of one takes the plain form. 300 frames of a sixtieth of a second become "n 300 3c888889".
// The count must be at least 1, as the reader refuses less.
std::string ReplayFormat::EncodeIdleFrames(float seconds, long long count) {
    if (count == 1) return "f " + StepText(seconds) + "\n";
    return "n " + std::to_string(count) + " " + StepText(seconds) + "\n";
}

// The count is of frames played, with runs counted in full, and must match the reader's own total.
std::string ReplayFormat::EncodeEnd(long long frames) { return "end " + std::to_string(frames) + "\n"; }

std::string ReplayFormat::StepText(float seconds) {
    char buffer[16];
    // Always eight digits, zeros in front included, because ParseStep takes no other length: 0.5
    // is "3f000000".
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(FloatBits(seconds)));
    return buffer;
}

std::optional<float> ReplayFormat::ParseStep(const std::string& text) {
    if (text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        // Eight digits of four bits fill the 32 bits exactly, so the shift by 16 cannot lose any.
        bits = bits * 16u + static_cast<std::uint32_t>(digit);
    }
    // Any bit pattern can arrive here. A NaN compares false with both bounds below, so the finite
    // test is what stops it.
    const float seconds = BitsFloat(bits);
    // No frame goes back in time or takes more than a second (the scene caps its steps well below).
    if (!std::isfinite(seconds) || seconds < 0.0f || seconds > 1.0f) return std::nullopt;
    return seconds;
}

std::string ReplayFormat::Hex(const std::string& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Char may be signed; without the cast a byte from 128 up could give a negative index.
        // Byte 233 becomes "e9".
        const auto byte = static_cast<unsigned char>(c);
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

std::optional<std::string> ReplayFormat::Unhex(const std::string& text, std::size_t maxBytes) {
    // Checked before the reserve, so an oversized text costs no memory here.
    if (text.size() % 2 != 0 || text.size() / 2 > maxBytes) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    const auto value = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = value(text[i]), low = value(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "4a" is 4 * 16 + 10 = 74.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::string ReplayFormat::Number(float value) {
    char buffer[32];
    // Nine significant digits are enough for a float to read back as the same value.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

std::optional<float> ReplayFormat::ParseNumber(const std::string& text) {
    // Plain decimals only: no hex floats, infinities or NaNs, and far inside any window.
    if (text.empty() || text.size() > 24) return std::nullopt;
    // This filter runs first because strtof itself would skip leading spaces and accept "0x10",
    // "inf" and "nan".
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The end check catches what passes the filter but is no single number: "1-2" stops after the
    // 1, and "e" converts nothing.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || std::fabs(value) > 1.0e6f) return std::nullopt;
    return value;
}

}  // namespace Quillo::App::Replay
