/*
 * Turns the program's arguments into Options, or into a single error line at the first fault.
 * ParseCommandLine reads the words from left to right and hands their values to small strict
 * parsers that refuse text with anything left over. Rules about combinations are checked after the
 * last word, so the order of different options does not matter to them. ReplayConflict comes first
 * among these because it may switch headless on, which later checks read. A repeated option
 * replaces its earlier value, except --press, whose presses add up. PlayerText writes a choice in
 * the form ParsePlayer reads.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "repository/IsoDateTime.h"

namespace Quillo::App {
namespace {

// Accepts a number only when it uses up the whole text: "12x", " 5", "+5" and the empty text give
// none, and so does a value too large for T. For an unsigned T a minus sign is refused as well,
// which is how --seed turns down "-1".
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Seconds as digits with an optional fraction ("4", "0.5"); floating-point from_chars is not everywhere.
std::optional<double> ParseSeconds(const std::string& text) {
    const auto dot = text.find('.');
    // Without a point, dot is npos and substr takes the whole text, so "4" is all whole part and
    // has no fraction.
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // Digits may be missing before the point but not after it: ".5" is 0.5, while "4." and "." are
    // refused. PlayerText relies on this rule when it strips a trailing point.
    if (dot != std::string::npos && fraction.empty()) return std::nullopt;
    const auto digits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // The digit test keeps out signs, exponents and a second point. Nine digits at most keep each
    // part below 1000000000, which fits long long, so the two ParseNumber calls below cannot come
    // back empty and may be dereferenced unchecked.
    if (!digits(whole) || !digits(fraction) || whole.size() > 9 || fraction.size() > 9) return std::nullopt;
    double seconds = whole.empty() ? 0.0 : static_cast<double>(*ParseNumber<long long>(whole));
    // The fraction is read as a whole number and divided by ten to the power of its length, so
    // leading zeros count: "0.05" gives 5 / 100, and "0.5" gives 5 / 10.
    if (!fraction.empty())
        seconds += static_cast<double>(*ParseNumber<long long>(fraction)) /
                   std::pow(10.0, static_cast<double>(fraction.size()));
    return seconds;
}

// The portable key names the window sends: a letter, a digit, f1 to f12, or one of the named keys.
bool IsKeyName(const std::string& key) {
    static constexpr std::array<std::string_view, 12> Named{"space", "return", "escape", "backspace", "delete", "left",
                                                            "right", "up",     "down",   "home",      "end",    "tab"};
    // Only lower-case letters pass here, so the caller must lower the name first.
    if (key.size() == 1) return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
    // The test for '0' refuses padded names such as "f01". "f12" passes; "f13" fails the range,
    // falls through to the list of names and is not found there.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f' && key[1] != '0') {
        const auto number = ParseNumber<int>(key.substr(1));
        if (number && *number >= 1 && *number <= 12) return true;
    }
    return std::find(Named.begin(), Named.end(), key) != Named.end();
}

// A value as a usage error shows it: quoted, and cut short so that a huge argument stays one readable line.
std::string Shown(const std::string& text) {
    constexpr std::size_t MaxShown = 64;
    // A text of exactly 64 characters is still shown whole; one of 65 shows its first 64, then
    // "..." and the true length.
    if (text.size() <= MaxShown) return "'" + text + "'";
    return "'" + text.substr(0, MaxShown) + "...' (" + std::to_string(text.size()) + " characters)";
}

// A tap's point "X,Y" in canvas units: two plain numbers, each within a generous frame around the canvas.
std::optional<std::pair<float, float>> ParseTap(const std::string& text) {
    // Splits at the first comma, and ParseSeconds refuses any further one: "540,960" is the point
    // (540, 960), while "1,2,3" fails on "2,3". ParseSeconds also refuses a minus sign, so only
    // the upper bound is left to check.
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = ParseSeconds(text.substr(0, comma));
    const auto y = ParseSeconds(text.substr(comma + 1));
    if (!x || !y || *x > 100000.0 || *y > 100000.0) return std::nullopt;
    return std::make_pair(static_cast<float>(*x), static_cast<float>(*y));
}

// After a fault, presses may still hold the parts read before it, so callers look at fault first.
struct PressesParse {
    std::vector<TimedKey> presses;
    // Why the text is refused; none when every part is a time and a known key.
    std::optional<std::string> fault;
};

PressesParse ParsePressesOrFault(const std::string& text) {
    PressesParse result;
    // Reading with >> splits at any white space, so a press cannot contain a blank. An empty text
    // gives no presses and no fault.
    std::istringstream parts(text);
    std::string part;
    while (parts >> part) {
        // Only the first colon parts the time from the key, so "2:tap:540,960" leaves
        // "tap:540,960" for the tap test below.
        const auto colon = part.find(':');
        const auto seconds = colon == std::string::npos ? std::nullopt : ParseSeconds(part.substr(0, colon));
        if (!seconds) {
            result.fault = "--press needs presses of the form T:KEY, not " + Shown(part);
            return result;
        }
        std::string key = part.substr(colon + 1);
        // This runs before the name is lowered, so the word must be typed in lower case: "TAP:5,5"
        // is taken for a key name and refused as unknown.
        if (key.rfind("tap:", 0) == 0) {
            const auto tap = ParseTap(key.substr(4));
            if (!tap) {
                result.fault = "--press needs taps of the form T:tap:X,Y in canvas units, not " + Shown(part);
                return result;
            }
            // A tap carries an empty key and a point; a key press below carries a name and no
            // point.
            result.presses.push_back({*seconds, "", tap});
            continue;
        }
        // Lowers ASCII letters alone, whatever the locale. It has to come before the short names
        // and IsKeyName, which know lower-case names: "ESC" becomes "esc", then "escape".
        std::transform(key.begin(), key.end(), key.begin(),
                       [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
        // Short names people type for the portable ones.
        if (key == "esc") key = "escape";
        if (key == "enter") key = "return";
        if (!IsKeyName(key)) {
            // Quotes the key from part, as it was typed, since key has been lowered by now.
            result.fault =
                "--press knows no key " + Shown(part.substr(colon + 1)) + ", at " + Shown(part.substr(0, colon));
            return result;
        }
        result.presses.push_back({*seconds, key, std::nullopt});
    }
    // Presses may be typed in any order: "4:2 0.5:space" plays space first. The stable sort keeps
    // presses of the same moment in the order they were typed.
    std::stable_sort(result.presses.begin(), result.presses.end(),
                     [](const TimedKey& a, const TimedKey& b) { return a.seconds < b.seconds; });
    return result;
}

// A replay decides everything its game did: the options that would change it cannot come with it.
std::optional<std::string> ReplayConflict(Options& options) {
    if (options.record && options.benchFrames) return "--record records a game, not the frame benchmark";
    // Headless, a game without a player or presses has nobody to play it, so there would be
    // nothing worth recording; in the window a person can play.
    if (options.record && options.headless && !options.autoPlay && options.presses.empty())
        return "--record needs a game that plays: --auto, --player or --press";
    if (!options.replay) return std::nullopt;
    if (options.record) return "--replay and --record: a replay is not recorded again";
    // --player needs no test of its own because it sets autoPlay, even for the human player. walls
    // is tested for being given, so --walls 0 is refused too, while runs is compared with its
    // default, so --runs 1 passes.
    if (options.autoPlay || options.walls || !options.presses.empty() || options.randomSwitch || options.now ||
        options.runs != 1)
        return "--replay plays the recorded game as it was: no --auto, --player, --walls, --press, --runs, "
               "--random-switch or --now";
    if (options.screenshot || options.benchFrames) return "--replay plays headless, without drawing";
    // The replayed game writes its save: never into the player's own directory by default.
    if (!options.dataDir) return "--replay needs --data-dir: the replayed game keeps its save there";
    // The replayed game writes its save: never into the player's own directory by default.
    if (!options.dataDir) return "--replay needs --data-dir: the replayed game keeps its save there";
    // A replay implies headless. The checks that follow in ParseCommandLine see this, so --trace
    // goes with --replay without --headless, while --render-scale is refused.
    options.headless = true;
    return std::nullopt;
}

// A probability for --player: a plain decimal from 0 to 1.
std::optional<double> ParseChance(const std::string& text) {
    // ParseSeconds takes no minus sign, so the lower bound of 0 already holds.
    const auto value = ParseSeconds(text);
    if (!value || *value > 1.0) return std::nullopt;
    return value;
}

}  // namespace

PlayerParse ParsePlayer(const std::string& text) {
    PlayerParse result;
    // The perfect player is the result with neither a choice nor a fault.
    if (text == "perfect") return result;
    const std::string usage = "--player needs perfect or human[:reaction=S,errors=P,late=P], not " + Shown(text);
    // "human" alone is fine and keeps the defaults. "humanoid" fails because its sixth character
    // is no colon, and "human:" because it promises settings and gives none.
    if (text.rfind("human", 0) != 0 || (text.size() > 5 && text[5] != ':') || text == "human:") {
        result.fault = usage;
        return result;
    }
    HumanPlayerChoice choice;
    // Skips the six characters of "human:"; plain "human" gives an empty stream, so the loop does
    // not run and choice keeps the defaults of its type.
    std::istringstream parts(text.size() > 6 ? text.substr(6) : "");
    std::string part;
    while (std::getline(parts, part, ',')) {
        const auto equals = part.find('=');
        // Without an equals sign the whole part is the name and the value is empty, which the
        // number parsers refuse. An empty part, as between two commas, matches no name and ends in
        // the usage fault. A name given twice keeps its last value.
        const std::string name = part.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : part.substr(equals + 1);
        if (name == "reaction") {
            const auto seconds = ParseSeconds(value);
            if (!seconds || *seconds < 0.05 || *seconds > 5.0) {
                result.fault = "--player human needs reaction=S seconds from 0.05 to 5, not " + Shown(part);
                return result;
            }
            choice.reactionSeconds = *seconds;
        } else if (name == "errors" || name == "late") {
            const auto chance = ParseChance(value);
            if (!chance) {
                result.fault = "--player human needs " + name + "=P, a chance from 0 to 1, not " + Shown(part);
                return result;
            }
            (name == "errors" ? choice.errors : choice.late) = *chance;
        } else {
            result.fault = usage;
            return result;
        }
    }
    result.human = choice;
    return result;
}

std::string PlayerText(const HumanPlayerChoice& choice) {
    // Nine decimals, as --player reads them, without the trailing zeros.
    const auto decimal = [](double value) {
        std::ostringstream out;
        // Fixed notation matters: the default one may write a small number as 1e-05, which
        // ParseSeconds cannot read back.
        out << std::fixed << std::setprecision(9) << value;
        std::string text = out.str();
        while (text.back() == '0') text.pop_back();
        // The loop above stops at the point, so zeros of the whole part survive: 0.45 goes from
        // "0.450000000" to "0.45", and 10 from "10.000000000" through "10." to "10". The bare
        // point must go because ParseSeconds refuses it.
        if (text.back() == '.') text.pop_back();
        return text;
    };
    return "human:reaction=" + decimal(choice.reactionSeconds) + ",errors=" + decimal(choice.errors) +
           ",late=" + decimal(choice.late);
}

// The same parser as --press uses, for callers that need to know only whether the text is valid;
// the reason for a refusal is dropped.
std::optional<std::vector<TimedKey>> ParsePresses(const std::string& text) {
    auto parsed = ParsePressesOrFault(text);
    if (parsed.fault) return std::nullopt;
    return std::move(parsed.presses);
}

// The defaults named here are plain text and do not follow the code: a change to the 30 frames in
// Options, for example, has to be repeated here.
std::string UsageText() {
    return "Usage: quillo [options]\n"
           "  (no options)        open the window and play\n"
           "  --headless          run without a window at a fixed frame time\n"
           "  --auto              let the automatic player take each wall's form (100 walls unless\n"
           "                      --walls says otherwise); a run still going after ten hours of game\n"
           "                      time is cut off, and its line ends in ended=no, with a warning\n"
           "  --walls N           with --auto (a usage error without it): play N walls, then let go\n"
           "                      so the run ends at wall N+1 with N points\n"
           "  --runs K            headless: play K runs, reloading the scene between them (with --auto or\n"
           "                      --press)\n"
           "  --seed S            seed of the shared random source\n"
           "  --press \"T:KEY ...\" press keys at game times (for example \"0.5:space 4:2 9:esc\"); the keys:\n"
           "                      a to z, 0 to 9, f1 to f12, space, return (enter), escape (esc),\n"
           "                      backspace, delete, tab, left, right, up, down, home, end; T:tap:X,Y\n"
           "                      taps the canvas at X,Y (canvas units, 1080 across, y down)\n"
           "  --trace             headless: print one line per screen change, run state change and game\n"
           "                      event\n"
           "  --random-switch     headless: draw the new forms at a switch-form wall instead of choosing them\n"
           "  --data-dir DIR      keep save data and preferences in DIR\n"
           "  --content DIR       load the authored content from DIR\n"
           "  --now ISO-8601      headless: start the simulated wall clock there (local time unless an\n"
           "                      offset is given; default the real now); it advances with game time\n"
           "  --screenshot FILE   render offscreen and write the last frame as a PNG (with --auto: of a run)\n"
           "  --frames N          with --screenshot: frames to play before the shot (default 30)\n"
           "  --bench-frames N    render N frames with vsync off and print frame and CPU times\n"
           "  --size WxH          drawable size for --screenshot and --bench-frames (default 540x960)\n"
           "  --render-scale X    draw the world at X (0.5 to 1) of the window's resolution, or auto to\n"
           "                      follow the frame times (default: the settings' choice; a screenshot 1)\n"
           "  --gles              ask for an OpenGL ES 3.0 context\n"
           "  --record FILE       write a replay of the game (window or headless) to FILE\n"
           "  --replay FILE       play a recorded game back headless: the same trace, summaries and save\n"
           "                      (into --data-dir, which must hold no save or the one it started from)\n"
           "  --player P          who plays: perfect (the automatic player, as --auto) or\n"
           "                      human[:reaction=S,errors=P,late=P], a simulated person who reads each\n"
           "                      hole once it is on screen, reacts after about S seconds (default 0.45),\n"
           "                      picks a wrong form with chance P (0.03) and switches late, inside the\n"
           "                      near-miss zone, with chance late (0.10); with --seed, one game\n"
           "  --help              print this help\n"
           "  --version           print the version\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    // frames and runs hold defaults, so their values cannot tell whether the option was typed:
    // "--frames 30" looks like no option at all. These flags let the checks after the loop refuse
    // a misplaced one.
    bool framesGiven = false;
    bool runsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i on to the next word, so the loop does not read a value as an option. Call it
        // once per option: a second call would swallow another word. The next word is taken
        // whatever it looks like, even another option; none comes back at the end of the line.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        // Gives back a copy of the result with the options read so far and the error set, so
        // callers have to look at error before they use the options.
        const auto fail = [&](std::string message) {
            result.error = "quillo: " + std::move(message) + " (see --help)";
            return result;
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--auto") {
            options.autoPlay = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--random-switch") {
            options.randomSwitch = true;
        } else if (argument == "--press") {
            const auto text = value();
            if (!text) return fail("--press needs key presses like \"0.5:space 4:2\"");
            const auto parsed = ParsePressesOrFault(*text);
            if (parsed.fault) return fail(*parsed.fault);
            // Presses of several --press options are joined and sorted again, since each text was
            // sorted only by itself: "4:2" followed by "0.5:space" ends up with space first.
            options.presses.insert(options.presses.end(), parsed.presses.begin(), parsed.presses.end());
            std::stable_sort(options.presses.begin(), options.presses.end(),
                             [](const TimedKey& a, const TimedKey& b) { return a.seconds < b.seconds; });
        } else if (argument == "--record" || argument == "--replay") {
            const auto text = value();
            if (!text || text->empty()) return fail(argument + " needs a file name");
            (argument == "--record" ? options.record : options.replay) = *text;
        } else if (argument == "--player") {
            const auto text = value();
            if (!text) return fail("--player needs perfect or human[:reaction=S,errors=P,late=P]");
            const auto parsed = ParsePlayer(*text);
            if (parsed.fault) return fail(*parsed.fault);
            // For perfect this is none, so a later --player perfect undoes an earlier human
            // choice.
            options.humanPlayer = parsed.human;
            // The simulated person counts as automatic play too, which lets --runs and a headless
            // --record accept it without --auto.
            options.autoPlay = true;
        } else if (argument == "--has-window") {
            options.hasWindowQuery = true;
        } else if (argument == "--walls" || argument == "--runs") {
            const auto text = value();
            if (!text) return fail(argument + " needs a number");
            const auto number = ParseNumber<int>(*text);
            // The lower bound differs: no runs at all makes no sense, but --walls 0 is allowed and
            // lets go at the first wall.
            if (!number || *number < (argument == "--runs" ? 1 : 0))
                return fail(argument + " needs a " + (argument == "--runs" ? "positive" : "non-negative") +
                            " whole number, not " + Shown(*text));
            if (argument == "--walls") {
                options.walls = *number;
            } else {
                options.runs = *number;
                runsGiven = true;
            }
        } else if (argument == "--gles") {
            options.gles = true;
        } else if (argument == "--screenshot") {
            const auto text = value();
            if (!text || text->empty()) return fail("--screenshot needs a file name");
            options.screenshot = *text;
        } else if (argument == "--frames" || argument == "--bench-frames") {
            const auto text = value();
            if (!text) return fail(argument + " needs a number");
            const auto number = ParseNumber<int>(*text);
            if (!number || *number < 1 || *number > 1000000)
                return fail(argument + " needs a whole number from 1 to 1000000, not " + Shown(*text));
            if (argument == "--frames") {
                options.frames = *number;
                framesGiven = true;
            } else
                options.benchFrames = *number;
        } else if (argument == "--render-scale") {
            const auto text = value();
            // A missing value needs no check of its own: it is neither auto nor a number, so it
            // ends in the error below, shown as an empty text.
            const auto number = text ? ParseSeconds(*text) : std::nullopt;
            // The empty inner optional means that auto was asked for, which differs from the
            // option not being given. Assigning std::nullopt instead would clear the outer one and
            // lose the request.
            if (text && *text == "auto")
                options.renderScale = std::optional<float>();
            else if (number && *number >= 0.5 && *number <= 1.0)
                options.renderScale = static_cast<float>(*number);
            else
                return fail("--render-scale needs auto or a number from 0.5 to 1, not " + Shown(text.value_or("")));
        } else if (argument == "--size") {
            const auto text = value();
            if (!text) return fail("--size needs WIDTHxHEIGHT");
            // Splits at the first lower-case x: "540x960" gives 540 and 960. Without one, both
            // sides are none and the range check refuses the text.
            const auto cross = text->find('x');
            const auto width = cross == std::string::npos ? std::nullopt : ParseNumber<int>(text->substr(0, cross));
            const auto height = cross == std::string::npos ? std::nullopt : ParseNumber<int>(text->substr(cross + 1));
            if (!width || !height || *width < 16 || *height < 16 || *width > 8192 || *height > 8192)
                return fail("--size needs WIDTHxHEIGHT from 16 to 8192, not " + Shown(*text));
            options.size = std::make_pair(*width, *height);
        } else if (argument == "--seed") {
            const auto text = value();
            if (!text) return fail("--seed needs a number");
            const auto number = ParseNumber<std::uint64_t>(*text);
            if (!number) return fail("--seed needs a non-negative whole number, not " + Shown(*text));
            options.seed = *number;
        } else if (argument == "--now") {
            const auto text = value();
            if (!text) return fail("--now needs a date and time such as 2026-03-28T10:00:00");
            const auto moment = Repository::IsoDateTime::Parse(*text);
            if (!moment) return fail("--now needs an ISO 8601 date and time, not " + Shown(*text));
            // A year far out runs the simulated clock, and every date counted from it, off the end of its range.
            const int year = Repository::IsoDateTime::WrittenYear(*text).value_or(0);
            if (year < 1 || year > 9999) return fail("--now needs a year from 1 to 9999, not " + Shown(*text));
            options.now = *moment;
        } else if (argument == "--data-dir" || argument == "--content") {
            const auto text = value();
            if (!text || text->empty()) return fail(argument + " needs a directory");
            (argument == "--data-dir" ? options.dataDir : options.contentDir) = *text;
        } else {
            return fail("unknown option " + Shown(argument));
        }
    }
    // Has to run before the checks below, since it may set headless.
    if (auto problem = ReplayConflict(options)) {
        result.error = "quillo: " + *problem + " (see --help)";
        return result;
    }
    // Needs a test of its own: --player human sets autoPlay, so the check for --auto below would
    // let it pass.
    if (options.walls && options.humanPlayer) {
        result.error =
            "quillo: --walls needs the perfect player: the simulated person plays until it fails (see --help)";
        return result;
    }
    if (options.walls && !options.autoPlay) {
        result.error = "quillo: --walls needs --auto: only the automatic player plays a number of walls (see --help)";
        return result;
    }
    const bool draws = options.screenshot || options.benchFrames;
    const char* conflict = nullptr;
    // The first rule that matches wins, so one line is reported even when several are broken.
    if (framesGiven && !options.screenshot)
        conflict = "quillo: --frames needs --screenshot (see --help)";
    else if (options.screenshot && options.benchFrames)
        conflict = "quillo: --screenshot and --bench-frames are two different runs; give one (see --help)";
    else if (options.renderScale && options.headless)
        conflict = "quillo: --render-scale scales the window's drawing, not --headless (see --help)";
    else if (draws && options.headless)
        conflict = "quillo: --screenshot and --bench-frames draw with the window's renderer, not with --headless";
    else if (options.now && !options.headless)
        conflict = "quillo: --now needs --headless: the window reads the system clock (see --help)";
    else if (options.trace && !options.headless)
        conflict = "quillo: --trace needs --headless: the window prints no trace (see --help)";
    else if (runsGiven && !options.headless)
        conflict = "quillo: --runs needs --headless: the window plays one run at a time (see --help)";
    else if (options.randomSwitch && !options.headless)
        conflict = "quillo: --random-switch needs --headless: in the window the player chooses (see --help)";
    if (conflict) {
        result.error = conflict;
        return result;
    }
    // A single run passes without a player or presses; only repeated runs need something that
    // plays them.
    if (options.runs > 1 && !options.autoPlay && options.presses.empty()) {
        result.error = "quillo: --runs needs --auto or --press: without them no run is played (see --help)";
        return result;
    }
    return result;
}

}  // namespace Quillo::App
