/*
 * Loads a replay file's text and checks it line by line while building the replay in memory. Parse
 * takes the first line for magic and version, hands the next lines to HeaderParser by position,
 * then loops over frames, events and the end line. Small parsers turn a line's words into typed
 * values and return nothing for bad input, which Parse turns into one problem text. The replay is
 * handed out only after the whole text has passed.
 */
#include "app/replay/ReplayReader.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "engine/AtomicFile.h"

namespace Quillo::App::Replay {
namespace {

// Splits a line at single spaces.
std::vector<std::string> Words(const std::string& line) {
    // Extraction skips white space of any length, so doubled spaces and a trailing carriage return
    // vanish, and a blank line gives no words.
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// Reads a whole number that must fill the text. "12x" fails because the parse stops early, a
// number too big for T fails by its error code, and a leading space or plus sign is not accepted.
// An unsigned T refuses a minus sign as well.
template <class T>
std::optional<T> Whole(const std::string& text) {
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Strict on purpose of the format: EncodeHeader writes just these two forms.
std::optional<bool> Flag(const std::string& text) {
    if (text == "0") return false;
    if (text == "1") return true;
    return std::nullopt;
}

// A portable key name: lower-case letters, digits, "_" and "-", at most a few of them.
bool IsKeyName(const std::string& key) {
    if (key.empty() || key.size() > 24) return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

// Reads "k", the key name and the flags. "k space drs" is the space key going down, repeated, with
// shift held. The modifiers may come in any order, but the first flag has to be the direction.
std::optional<Engine::KeyEvent> ParseKey(const std::vector<std::string>& words) {
    if (words.size() != 3 || !IsKeyName(words[1]) || words[2].empty()) return std::nullopt;
    Engine::KeyEvent key;
    key.key = words[1];
    const std::string& flags = words[2];
    if (flags[0] != 'd' && flags[0] != 'u') return std::nullopt;
    key.down = flags[0] == 'd';
    for (std::size_t i = 1; i < flags.size(); ++i) {
        switch (flags[i]) {
            case 'r': key.repeat = true; break;
            case 'a': key.alt = true; break;
            case 'c': key.ctrl = true; break;
            case 's': key.shift = true; break;
            default: return std::nullopt;
        }
    }
    return key;
}

// Reads "p", the pointer id, the phase letter and the position, with two wheel amounts after them
// for the wheel phase.
std::optional<CanvasPointer> ParsePointer(const std::vector<std::string>& words) {
    // Guards the indexing below: words 1 to 4 exist from here on.
    if (words.size() != 5 && words.size() != 7) return std::nullopt;
    CanvasPointer pointer;
    const auto id = Whole<int>(words[1]);
    if (!id || *id < 0 || *id > 64 || words[2].size() != 1) return std::nullopt;
    pointer.pointerId = *id;
    switch (words[2][0]) {
        case 'd': pointer.phase = Engine::PointerPhase::Down; break;
        case 'm': pointer.phase = Engine::PointerPhase::Move; break;
        case 'u': pointer.phase = Engine::PointerPhase::Up; break;
        case 'w': pointer.phase = Engine::PointerPhase::Wheel; break;
        case 'c': pointer.phase = Engine::PointerPhase::Cancel; break;
        default: return std::nullopt;
    }
    const bool wheel = pointer.phase == Engine::PointerPhase::Wheel;
    // Ties the length to the phase: "p 0 d 10 20" and "p 0 w 10 20 0 -1" pass, while a wheel
    // without amounts or a press with them is refused. Words 5 and 6 exist once this has passed.
    if (wheel != (words.size() == 7)) return std::nullopt;
    const auto x = ReplayFormat::ParseNumber(words[3]), y = ReplayFormat::ParseNumber(words[4]);
    if (!x || !y) return std::nullopt;
    pointer.position = {*x, *y};
    if (wheel) {
        const auto wx = ReplayFormat::ParseNumber(words[5]), wy = ReplayFormat::ParseNumber(words[6]);
        if (!wx || !wy) return std::nullopt;
        pointer.wheel = {*wx, *wy};
    }
    return pointer;
}

// Shared by the header's screen line and the size event, so both keep each side within 16 to 8192.
// The index says where the width stands; the height must be the last word.
std::optional<ScreenSize> ParseScreen(const std::vector<std::string>& words, std::size_t first) {
    if (words.size() != first + 2) return std::nullopt;
    const auto width = Whole<int>(words[first]), height = Whole<int>(words[first + 1]);
    if (!width || !height || *width < 16 || *height < 16 || *width > 8192 || *height > 8192) return std::nullopt;
    return ScreenSize{*width, *height};
}

// The line must have at least one word, which Parse makes sure of before calling. An empty result
// from one of the parsers becomes an empty event, so a damaged line and an unknown kind look the
// same to the caller.
std::optional<ReplayEvent> ParseEvent(const std::vector<std::string>& words) {
    const std::string& kind = words[0];
    if (kind == "k") return ParseKey(words);
    if (kind == "p") return ParsePointer(words);
    if (kind == "s") return ParseScreen(words, 1);
    if (kind == "l" && words.size() == 1) return FocusLost{};
    if (kind == "t" && words.size() == 2) {
        auto text = ReplayFormat::Unhex(words[1], ReplayFormat::MaxTextBytes);
        if (!text) return std::nullopt;
        return Engine::TextEvent{std::move(*text)};
    }
    return std::nullopt;
}

// Reads the header's lines in their order; returns the number of the first line after it, or the fault.
class HeaderParser {
public:
    // Writes straight into the caller's header, which must outlive the parser. Fields taken before
    // a bad line stay set, so after a failure the header is not to be used.
    explicit HeaderParser(ReplayHeader& header) : _header(header) {}

    // The value of the line, which must be the named field with one value.
    std::optional<std::string> Field(const std::vector<std::string>& words, const char* name) const {
        // One value means one word: a space inside it makes a third word and the line fails.
        if (words.size() != 2 || words[0] != name) return std::nullopt;
        return words[1];
    }

    // True when the line is the next field and its value is sound.
    bool Take(std::size_t index, const std::vector<std::string>& words) {
        // The position picks the field and the field then checks its name, so swapped, repeated or
        // missing lines are refused. A new field needs a case here, a higher Fields and a line at
        // the same place in EncodeHeader.
        switch (index) {
            case 0: return Content(words);
            case 1: return Seed(words);
            case 2: return Start(words);
            case 3: return Play(words);
            case 4: return Walls(words);
            case 5: return RandomSwitch(words);
            case 6: return Player(words);
            case 7: return Screen(words);
            case 8: return StartFile(words, "save", _header.startSave);
            case 9: return StartFile(words, "preferences", _header.startPreferences);
            default: return false;
        }
    }
    // Must equal the number of cases above. Any lower and the last header lines would be taken for
    // events outside a frame; any higher and the default case would refuse good files.
    static constexpr std::size_t Fields = 10;

private:
    bool Content(const std::vector<std::string>& words) {
        const auto value = Field(words, "content");
        // Checks the length alone, 16 as ContentHash::Of gives; whether the hash fits the present
        // content is not decided here.
        if (!value || value->size() != 16) return false;
        _header.contentHash = *value;
        return true;
    }
    bool Seed(const std::vector<std::string>& words) {
        const auto value = Field(words, "seed");
        // A missing field and a malformed number both end up empty, so one test covers them. The
        // other numeric and flag fields work the same way.
        const auto seed = value ? Whole<std::uint64_t>(*value) : std::nullopt;
        if (!seed) return false;
        _header.seed = *seed;
        return true;
    }
    bool Start(const std::vector<std::string>& words) {
        const auto value = Field(words, "start");
        const auto ticks = value ? Whole<std::int64_t>(*value) : std::nullopt;
        // Years 1 to 9999, as --now takes them, in tenths of a microsecond from 1970.
        constexpr std::int64_t Limit = 2'534'023'007'990'000'000LL;
        // The upper bound is 253,402,300,799 seconds times ten million, the last whole second of
        // year 9999; the lower is 62,135,596,800 seconds before 1970, the start of year 1.
        if (!ticks || *ticks < -621'355'968'000'000'000LL || *ticks > Limit) return false;
        _header.start = Engine::ClockTime(Engine::ClockTicks(*ticks));
        return true;
    }
    bool Play(const std::vector<std::string>& words) {
        const auto value = Field(words, "auto");
        const auto on = value ? Flag(*value) : std::nullopt;
        if (!on) return false;
        _header.autoPlay = *on;
        return true;
    }
    bool Walls(const std::vector<std::string>& words) {
        const auto value = Field(words, "walls");
        if (!value) return false;
        // Leaves the value unset, which is not the same as zero walls.
        if (*value == "-") return true;
        const auto walls = Whole<int>(*value);
        if (!walls || *walls < 0) return false;
        _header.autoWalls = *walls;
        return true;
    }
    bool RandomSwitch(const std::vector<std::string>& words) {
        const auto value = Field(words, "random-switch");
        const auto on = value ? Flag(*value) : std::nullopt;
        if (!on) return false;
        _header.randomSwitch = *on;
        return true;
    }
    bool Player(const std::vector<std::string>& words) {
        const auto value = Field(words, "player");
        if (!value || value->size() > 200) return false;
        // A dash leaves the text empty, which the header takes as the perfect automatic player.
        if (*value != "-") _header.player = *value;
        return true;
    }
    bool Screen(const std::vector<std::string>& words) {
        // Has two values, so Field, which wants exactly one, cannot read it.
        if (words.empty() || words[0] != "screen") return false;
        const auto size = ParseScreen(words, 1);
        if (!size) return false;
        _header.screen = *size;
        return true;
    }
    // Reads the save and the preferences alike, into whichever header field is passed. A dash
    // leaves it unset, meaning the file was not there; anything else must be hex for at most 4 MiB
    // of bytes.
    static bool StartFile(const std::vector<std::string>& words, const char* name, std::optional<std::string>& file) {
        if (words.size() != 2 || words[0] != name) return false;
        if (words[1] == "-") return true;
        file = ReplayFormat::Unhex(words[1], ReplayFormat::MaxStartFileBytes);
        return file.has_value();
    }

    ReplayHeader& _header;
};

}  // namespace

// Gives a missing file and an unreadable one their own wording, then leaves the content to Parse.
ReplayReader::Result ReplayReader::Read(const std::filesystem::path& path) {
    const auto read = Engine::AtomicFile::Read(path, ReplayFormat::MaxFileBytes);
    Result result;
    if (read.status == Engine::AtomicFile::ReadResult::Status::Missing) {
        result.problem = "replay " + path.string() + " not found";
        return result;
    }
    if (read.status == Engine::AtomicFile::ReadResult::Status::Failed) {
        result.problem = "replay " + path.string() + " cannot be read: " + read.error;
        return result;
    }
    return Parse(read.text, path.string());
}

ReplayReader::Result ReplayReader::Parse(const std::string& text, const std::string& name) {
    Result result;
    // Sets the problem and returns a copy of the result. Its replay is still empty at that point,
    // as it is filled in just before the final return.
    const auto refuse = [&](const std::string& why) {
        result.problem = "replay " + name + " refused: " + why;
        return result;
    };
    // Repeated here for callers that bring their own text instead of going through Read.
    if (text.size() > ReplayFormat::MaxFileBytes) return refuse("larger than the limit of 64 MiB");
    Replay replay;
    std::istringstream lines(text);
    std::string line;
    long long lineNumber = 0;
    // Uses the line number at the time of the call, so the count has to go up right after a line
    // is read and before it is checked.
    const auto at = [&](const std::string& why) { return why + " at line " + std::to_string(lineNumber); };

    if (!std::getline(lines, line)) return refuse("empty file");
    ++lineNumber;
    const auto first = Words(line);
    if (first.size() != 2 || first[0] != ReplayFormat::Magic) return refuse("not a quillo replay");
    const auto version = Whole<int>(first[1]);
    if (!version) return refuse("not a quillo replay");
    // Tested before the header fields, so that a replay of another version is named as such and
    // not called damaged.
    if (*version != ReplayFormat::Version)
        return refuse("format version " + first[1] + ", this game plays version " +
                      std::to_string(ReplayFormat::Version));
    replay.header.version = *version;

    HeaderParser header(replay.header);
    // Field 0 is the file's second line and field 9 its eleventh; frames start on the twelfth.
    for (std::size_t field = 0; field < HeaderParser::Fields; ++field) {
        if (!std::getline(lines, line)) return refuse("cut short in its header");
        ++lineNumber;
        if (!header.Take(field, Words(line))) return refuse(at("damaged header"));
    }

    long long frames = 0;
    bool ended = false;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Even a blank line counts as text here; the newline that closes the end line does not
        // make one.
        if (ended) return refuse(at("text after its end"));
        const auto words = Words(line);
        if (words.empty()) return refuse(at("empty line"));
        if (words[0] == "f" || words[0] == "n") {
            const bool run = words[0] == "n";
            if (words.size() != (run ? 3u : 2u)) return refuse(at("damaged frame"));
            // The step is the last word in both forms, "f step" and "n count step".
            const auto step = ReplayFormat::ParseStep(words.back());
            const auto count = run ? Whole<long long>(words[1]) : std::optional<long long>(1);
            if (!step || !count || *count < 1) return refuse(at("damaged frame"));
            frames += *count;
            if (frames > ReplayFormat::MaxFrames) return refuse("more frames than the limit of a day's play");
            // A run stays one entry with its count, so 300 idle frames take the room of one.
            replay.frames.push_back({*step, {}, *count});
        } else if (words[0] == "end") {
            const auto count = words.size() == 2 ? Whole<long long>(words[1]) : std::nullopt;
            // The total counts runs in full: a frame, a run of 300 and another frame need "end
            // 302". A frame line lost from the middle shows up here, and so does a file cut inside
            // the number, such as "end 30".
            if (!count || *count != frames) return refuse(at("end does not match its frames"));
            ended = true;
        } else {
            // An event belongs to the frame above it, which must be a single frame.
            if (replay.frames.empty() || replay.frames.back().repeat != 1) return refuse(at("event outside a frame"));
            auto event = ParseEvent(words);
            if (!event) return refuse(at("damaged event"));
            auto& events = replay.frames.back().events;
            // Tested before adding, so a frame may hold exactly 1024 events and the next one is
            // refused.
            if (events.size() >= ReplayFormat::MaxEventsPerFrame) return refuse(at("too many events in one frame"));
            events.push_back(std::move(*event));
        }
    }
    // A file cut between two lines has no damaged line to trip over; the absent end line is what
    // gives it away.
    if (!ended) return refuse("cut short: no end line");
    result.replay = std::move(replay);
    return result;
}

}  // namespace Quillo::App::Replay
