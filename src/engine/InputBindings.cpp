/*
 * Maps key names to game actions in a table where one key may serve several actions, provided they
 * are not heard on the same screen. Defaults fills the table, Load lays stored choices over it and
 * undoes those that clash, Assign changes one binding at run time, and Save writes back what
 * differs from the defaults. Input handling asks through Triggers, FormButton and Pick. Changes to
 * the table also advance a revision number, so a holder can notice them.
 */
#include "engine/InputBindings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace Quillo::Engine {
namespace {

// Sizes the name table and thereby bounds the loops of Load and Save. An action placed after this
// one would be left out of both, and ActionName would throw for it.
constexpr InputAction LastAction = InputAction::OpenDeveloper;

// Indexed by the action's numeric value, so the order must match the enum. The names also form the
// stored preference keys; renaming one orphans what players have saved under it.
constexpr std::array<std::string_view, static_cast<std::size_t>(LastAction) + 1> ActionNames{
    "FORM_BUTTON_1",  "FORM_BUTTON_2",   "FORM_BUTTON_3", "FORM_BUTTON_4",
    "CONFIRM",        "PAUSE",           "PICK_1",        "PICK_2",
    "PICK_3",         "PICK_4",          "PICK_5",        "PICK_6",
    "PICK_7",         "PICK_8",          "PICK_9",        "TOGGLE_FULLSCREEN",
    "OPEN_PROGRESS",  "OPEN_COLLECTION", "BACK",          "FOCUS_NEXT",
    "FOCUS_PREVIOUS", "FOCUS_UP",        "FOCUS_DOWN",    "FOCUS_LEFT",
    "FOCUS_RIGHT",    "OPEN_MISSIONS",   "OPEN_SETTINGS", "OPEN_DEVELOPER",
};

// The default keys of the actions not on the digits, the main one first.
struct NamedKeys {
    InputAction action = InputAction::Confirm;
    // An empty second entry means there is no second key; Defaults skips it.
    std::array<std::string_view, 2> keys;
};
// Escape serves both Pause and Back, which is allowed because HeardOn gives them no common bit.
constexpr std::array<NamedKeys, 15> NamedDefaults{{
    {InputAction::Confirm, {"space", "return"}},
    {InputAction::Pause, {"escape", "p"}},
    {InputAction::ToggleFullscreen, {"f11", "alt+return"}},
    {InputAction::OpenProgress, {"l", {}}},
    {InputAction::OpenCollection, {"c", {}}},
    {InputAction::Back, {"escape", {}}},
    {InputAction::FocusNext, {"tab", {}}},
    {InputAction::FocusPrevious, {"shift+tab", {}}},
    {InputAction::FocusUp, {"up", {}}},
    {InputAction::FocusDown, {"down", {}}},
    {InputAction::FocusLeft, {"left", {}}},
    {InputAction::FocusRight, {"right", {}}},
    {InputAction::OpenMissions, {"m", {}}},
    {InputAction::OpenSettings, {"o", {}}},
    {InputAction::OpenDeveloper, {"f12", "ctrl+shift+d"}},
}};

// Where an action is heard, as bits: two actions sharing a bit must not share a key.
enum Heard : unsigned {
    InRun = 1U << 0U,
    OnChoice = 1U << 1U,
    OnMenu = 1U << 2U,
    OnPanel = 1U << 3U,  // the panels opened from the menu
    OnPause = 1U << 4U,
    OnGameOver = 1U << 5U,
    Everywhere = InRun | OnChoice | OnMenu | OnPanel | OnPause | OnGameOver,
};

// Form buttons and picks share the digits: FormButton1 gives InRun, Pick1 gives OnChoice, and the
// two masks have no bit in common. Widening a mask here can make default keys clash, and Load
// relies on the defaults being free of clashes.
unsigned HeardOn(InputAction action) {
    if (action >= InputAction::FormButton1 && action <= InputAction::FormButton4) return InRun;
    if (action >= InputAction::Pick1 && action <= InputAction::Pick9) return OnChoice;
    switch (action) {
        case InputAction::Pause: return InRun | OnPause;
        case InputAction::Back: return OnPanel;
        case InputAction::OpenProgress:
        case InputAction::OpenCollection:
        case InputAction::OpenMissions:
        case InputAction::OpenSettings:
        case InputAction::OpenDeveloper: return OnMenu;
        // An action added without its own case lands here and so conflicts with any other action
        // on its key.
        default: return Everywhere;  // confirm, fullscreen and the focus keys
    }
}

// Key names are the platform's lower-case ones; a stored "Q" means the same key as "q".
std::string LowerCase(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The key Defaults binds first to the action.
std::string FirstDefaultKey(InputAction action) {
    // Digit keys follow from the distance to the first action of the group: Pick3 is 2 after
    // Pick1, which gives "3". Must agree with what Defaults binds, since MainKey looks for this
    // key first.
    const int index = static_cast<int>(action);
    if (action >= InputAction::FormButton1 && action <= InputAction::FormButton4)
        return std::to_string(index - static_cast<int>(InputAction::FormButton1) + 1);
    if (action >= InputAction::Pick1 && action <= InputAction::Pick9)
        return std::to_string(index - static_cast<int>(InputAction::Pick1) + 1);
    for (const auto& named : NamedDefaults)
        if (named.action == action) return std::string(named.keys[0]);
    return {};
}

}  // namespace

InputBindings InputBindings::Defaults() {
    InputBindings bindings;
    for (int i = 0; i < 4; ++i)
        bindings.Bind(std::to_string(i + 1), static_cast<InputAction>(static_cast<int>(InputAction::FormButton1) + i));
    for (int i = 0; i < 9; ++i)
        bindings.Bind(std::to_string(i + 1), static_cast<InputAction>(static_cast<int>(InputAction::Pick1) + i));
    for (const auto& named : NamedDefaults)
        for (const std::string_view key : named.keys)
            if (!key.empty()) bindings.Bind(std::string(key), named.action);
    return bindings;
}

// Applies all stored keys before looking for clashes, because a stored swap clashes halfway
// through. With OPEN_PROGRESS on "c" and OPEN_COLLECTION on "l", both sit on "c" after the first
// rebind, and the second one resolves it.
InputBindings InputBindings::Load(const PreferenceStore& store) {
    InputBindings bindings = Defaults();
    std::vector<InputAction> rebound;
    for (std::size_t i = 0; i < ActionNames.size(); ++i) {
        const auto action = static_cast<InputAction>(i);
        const std::string preference = PreferenceKey(action);
        if (!store.HasKey(preference)) continue;
        const std::string key = LowerCase(store.GetString(preference));
        if (key.empty()) {
            Log::Warning("preferences: " + preference + " names no key; the default keys stay");
            continue;
        }
        if (!IsKeyName(key)) {
            Log::Warning("preferences: " + preference + " names no key the game knows; the default keys stay");
            continue;
        }
        bindings.Rebind(action, key);
        rebound.push_back(action);
    }
    // A clash puts back the defaults of the last rebound action in it; the defaults never clash, so this ends.
    while (bindings.FirstClash()) {
        // Searches backwards, so of several rebound actions in a clash the one latest in enum
        // order loses its stored key. A rebound action has a single key, so testing its main key
        // is enough.
        const auto undo = std::find_if(rebound.rbegin(), rebound.rend(), [&bindings](InputAction action) {
            const auto key = bindings.MainKey(action);
            return key && !bindings.Clashes(action, *key).empty();
        });
        if (undo == rebound.rend()) break;
        const InputAction action = *undo;
        Log::Warning("preferences: " + PreferenceKey(action) +
                     " shares its key with another action; the default keys stay");
        bindings.Unbind(action);
        for (const auto& entry : Defaults().KeysOf(action)) bindings.Bind(entry.first, action);
        // std::next(undo).base() is the forward iterator to the element undo points at. Removing
        // it shortens the list on each pass, which bounds the loop.
        rebound.erase(std::next(undo).base());
    }
    return bindings;
}

// Modifiers are accepted once each and in the order ctrl, alt, shift, the order in which Triggers
// builds a chord. "shift+ctrl+a" is refused: only "shift+" comes off, and "ctrl+a" is no key.
// Letters must already be lower case.
bool InputBindings::IsKeyName(std::string_view key) {
    for (const std::string_view modifier : {"ctrl+", "alt+", "shift+"})
        if (key.substr(0, modifier.size()) == modifier) key.remove_prefix(modifier.size());
    static constexpr std::array<std::string_view, 12> Named{"space", "return", "escape", "backspace", "delete", "left",
                                                            "right", "up",     "down",   "home",      "end",    "tab"};
    if (key.size() == 1) return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
    // Function keys run from f1 to f12; "f13" fails the range and "f05" its leading zero. A lone
    // "f" was accepted above as a letter. The length limit leaves stoi at most two digits.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f') {
        const std::string_view digits = key.substr(1);
        if (digits[0] == '0' || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        const int number = std::stoi(std::string(digits));
        return number >= 1 && number <= 12;
    }
    return std::find(Named.begin(), Named.end(), key) != Named.end();
}

bool InputBindings::HeardTogether(InputAction a, InputAction b) { return a != b && (HeardOn(a) & HeardOn(b)) != 0; }

// Lists the other actions on this exact key that are heard on a common screen. The action itself
// need not be bound to the key, so Assign can ask before it changes anything.
std::vector<InputAction> InputBindings::Clashes(InputAction action, const std::string& key) const {
    std::vector<InputAction> clashes;
    const auto [first, last] = _table.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (HeardTogether(action, it->second)) clashes.push_back(it->second);
    return clashes;
}

std::optional<InputAction> InputBindings::FirstClash() const {
    for (const auto& [key, action] : _table)
        if (!Clashes(action, key).empty()) return action;
    return std::nullopt;
}

// Gives the action this key as its only one. A free key is bound directly; a key held by one
// conflicting action is taken over when that action can be left with another. For example, giving
// OpenProgress "c" moves OpenCollection to the freed "l". A refusal leaves the table as it was.
InputBindings::Assignment InputBindings::Assign(InputAction action, const std::string& key) {
    Assignment result;
    if (!IsKeyName(key)) {
        result.outcome = Assignment::Outcome::Refused;
        return result;
    }
    const Table keys = KeysOf(action);
    // Compares the full set of keys: Confirm on both "space" and "return" still goes on when given
    // "space", and loses "return".
    if (keys.size() == 1 && keys.begin()->first == key) return result;
    const std::vector<InputAction> clashes = Clashes(action, key);
    if (clashes.empty()) {
        Rebind(action, key);
        result.outcome = Assignment::Outcome::Bound;
        return result;
    }
    // Set before the outcome is known, so a refusal further down also names the action in the way.
    result.other = clashes.front();
    const InputAction other = clashes.front();
    // The other action keeps its remaining keys, or takes the old main key when the taken one was its last.
    std::optional<std::string> otherKeys;
    const Table theirs = KeysOf(other);
    for (const auto& entry : theirs)
        if (entry.first != key) otherKeys = entry.first;
    const std::optional<std::string> oldKey = MainKey(action);
    // The exchange is tried on a copy, so it can be dropped whole when it does not work out.
    InputBindings trial = *this;
    trial.Rebind(action, key);
    std::erase_if(trial._table,
                  [&key, other](const auto& entry) { return entry.first == key && entry.second == other; });
    if (!otherKeys) {
        if (oldKey) trial.Bind(*oldKey, other);
    }
    const auto left = trial.MainKey(other);
    // Confirm on "1" is refused here, because it would displace both FormButton1 and Pick1. The
    // last test catches an old key that clashes in its new role.
    if (clashes.size() > 1 || !left || trial.FirstClash()) {
        result.outcome = Assignment::Outcome::Refused;
        return result;
    }
    *this = std::move(trial);
    result.outcome = Assignment::Outcome::Swapped;
    result.otherKey = *left;
    return result;
}

std::string_view InputBindings::ActionName(InputAction action) {
    return ActionNames.at(static_cast<std::size_t>(action));
}

std::string InputBindings::PreferenceKey(InputAction action) { return "KEY_" + std::string(ActionName(action)); }

bool InputBindings::Triggers(const std::string& key, InputAction action) const {
    const auto [first, last] = _table.equal_range(key);
    return std::any_of(first, last, [action](const auto& entry) { return entry.second == action; });
}

// The plain name is tried first, so an action bound to a bare key fires whatever modifiers are
// held. Then comes the exact chord: Ctrl and Shift with "d" give "ctrl+shift+d". A binding with
// two modifiers needs exactly those two; with a third one held it does not match.
bool InputBindings::Triggers(const KeyEvent& key, InputAction action) const {
    if (Triggers(key.key, action)) return true;
    if (!key.ctrl && !key.alt && !key.shift) return false;
    const std::string chord =
        std::string(key.ctrl ? "ctrl+" : "") + (key.alt ? "alt+" : "") + (key.shift ? "shift+" : "") + key.key;
    if (Triggers(chord, action)) return true;
    // A chord of one modifier still works with others held too: Alt+Enter is Alt+Enter with Shift down.
    return (key.ctrl && Triggers("ctrl+" + key.key, action)) || (key.alt && Triggers("alt+" + key.key, action)) ||
           (key.shift && Triggers("shift+" + key.key, action));
}

// Prefers the first default key while the action still has it, so Confirm shows "space" although
// "return" is bound too. Otherwise it takes the first entry of the action's table, or none when
// the action is unbound.
std::optional<std::string> InputBindings::MainKey(InputAction action) const {
    const std::string first = FirstDefaultKey(action);
    if (Triggers(first, action)) return first;
    const Table keys = KeysOf(action);
    if (keys.empty()) return std::nullopt;
    return keys.begin()->first;
}

// Returns a zero-based position within a run of consecutive actions. Key "3" holds FormButton3 and
// Pick3; asked for the picks, the first gives a negative index and is passed over, the second
// gives 2.
std::optional<int> InputBindings::IndexInRange(const std::string& key, InputAction first, int count) const {
    const auto [begin, end] = _table.equal_range(key);
    for (auto it = begin; it != end; ++it) {
        const int index = static_cast<int>(it->second) - static_cast<int>(first);
        if (index >= 0 && index < count) return index;
    }
    return std::nullopt;
}

std::optional<int> InputBindings::FormButton(const std::string& key) const {
    return IndexInRange(key, InputAction::FormButton1, 4);
}

std::optional<int> InputBindings::Pick(const std::string& key) const {
    return IndexInRange(key, InputAction::Pick1, 9);
}

// The revision is advanced rather than copied, since the other object's number could equal one
// that a holder of this object has already seen.
InputBindings& InputBindings::operator=(const InputBindings& other) {
    if (this != &other) _table = other._table;
    ++_revision;
    return *this;
}

InputBindings& InputBindings::operator=(InputBindings&& other) noexcept {
    if (this != &other) {
        _table = std::move(other._table);
        // The source loses its table, so its revision moves on too.
        ++other._revision;
    }
    ++_revision;
    return *this;
}

void InputBindings::Unbind(InputAction action) {
    std::erase_if(_table, [action](const auto& entry) { return entry.second == action; });
    ++_revision;
}

// Drops all keys the action had before binding the new one, so it ends with exactly one.
void InputBindings::Rebind(InputAction action, const std::string& key) {
    Unbind(action);
    Bind(key, action);
}

InputBindings::Table InputBindings::KeysOf(InputAction action) const {
    Table keys;
    for (const auto& entry : _table)
        if (entry.second == action) keys.insert(entry);
    return keys;
}

// Stores only what differs from the defaults and deletes the preference of an action that is back
// on them. Returns false when any store call failed, but still goes through the remaining actions.
bool InputBindings::Save(PreferenceStore& store) const {
    const InputBindings defaults = Defaults();
    bool written = true;
    for (std::size_t i = 0; i < ActionNames.size(); ++i) {
        const auto action = static_cast<InputAction>(i);
        const Table keys = KeysOf(action);
        const std::string preference = PreferenceKey(action);
        if (keys == defaults.KeysOf(action)) {
            // The store call stands before "&& written"; the other way round, one earlier failure
            // would skip the later calls.
            if (store.HasKey(preference)) written = store.DeleteKey(preference) && written;
        } else if (keys.size() == 1) {
            if (store.GetString(preference) != keys.begin()->first)
                written = store.SetString(preference, keys.begin()->first) && written;
        } else {
            // One stored key per action: an action left with none or several keys keeps its first.
            Log::Warning("preferences: " + preference + " can hold one key; " +
                         (keys.empty() ? std::string("the action has none") : "kept " + keys.begin()->first));
            if (!keys.empty()) written = store.SetString(preference, keys.begin()->first) && written;
        }
    }
    return written;
}

}  // namespace Quillo::Engine
