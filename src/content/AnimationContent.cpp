/*
 * Turns a folder of JSON files into a catalogue of animator controllers, one for each file, and
 * stops at the first thing it cannot accept. A controller's parameters are read before its layers,
 * and a layer's states before its transitions, because names are resolved to indices on the spot
 * against what has been read so far. The code after a Fail call relies on it not returning, since
 * it goes on to use the value just checked. Once the files are read, the catalogue is checked
 * against what the game's code needs of its controllers.
 */
#include "content/AnimationContent.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "content/AnimatorNeeds.h"
#include "content/ContentError.h"
#include "content/ContentFile.h"
#include "content/ContentNode.h"

namespace Quillo::Content {

using namespace Engine::Anim;

namespace {

// An exit time counts plays of its state; a transition waiting longer than this is a slip, not a design.
constexpr float MaxExitTime = 10.0f;

// The authored spelling of each track target. A target without an entry here cannot be used in a
// file, and the failure message lists the names from this same table.
constexpr std::array<std::pair<std::string_view, TrackProperty>, 9> PropertyNames{{
    {"localPosition", TrackProperty::LocalPosition},
    {"localRotation", TrackProperty::LocalRotation},
    {"localScale", TrackProperty::LocalScale},
    {"color", TrackProperty::GraphicColor},
    {"alpha", TrackProperty::GraphicAlpha},
    {"groupAlpha", TrackProperty::GroupAlpha},
    {"materialFloat", TrackProperty::MaterialFloat},
    {"materialColor", TrackProperty::MaterialColor},
    {"active", TrackProperty::Active},
}};

// Matches the exact text, case included. On failure it joins the known names with commas, so the
// message shows the author what is allowed.
TrackProperty ReadProperty(const ContentNode& node) {
    const std::string name = node.Text();
    for (const auto& [text, property] : PropertyNames)
        if (text == name) return property;
    std::string known;
    for (const auto& [text, property] : PropertyNames) known += (known.empty() ? "" : ", ") + std::string(text);
    node.Fail("\"" + name + "\" is not a track target (one of " + known + ")");
}

AnimatorParameter ReadParameter(const ContentNode& node) {
    node.ExpectOnlyMembers({"name", "type", "default"});
    AnimatorParameter parameter;
    parameter.name = node.Member("name").Text();
    const auto typeNode = node.Member("type");
    const std::string type = typeNode.Text();
    if (type == "trigger")
        parameter.type = ParameterType::Trigger;
    else if (type == "bool")
        parameter.type = ParameterType::Bool;
    else if (type == "float")
        parameter.type = ParameterType::Float;
    else
        typeNode.Fail("must be trigger, bool or float");
    if (const auto value = node.OptionalMember("default")) {
        if (parameter.type == ParameterType::Trigger) value->Fail("a trigger has no default");
        // Defaults are stored as a float whatever the type: an authored true becomes 1 and false
        // becomes 0.
        parameter.defaultValue = parameter.type == ParameterType::Bool ? (value->Bool() ? 1.0f : 0.0f) : value->Float();
    }
    return parameter;
}

// Reads one animated target with its keys. The state's length must be known beforehand, because
// key times are checked against it.
AnimationTrack ReadTrack(const ContentNode& node, float length) {
    node.ExpectOnlyMembers({"path", "property", "parameter", "keys"});
    AnimationTrack track;
    if (const auto path = node.OptionalMember("path")) track.path = path->String();
    track.property = ReadProperty(node.Member("property"));
    const bool material =
        track.property == TrackProperty::MaterialFloat || track.property == TrackProperty::MaterialColor;
    if (const auto parameter = node.OptionalMember("parameter")) {
        if (!material) parameter->Fail("only a material track names a parameter");
        track.parameter = parameter->Text();
    } else if (material) {
        // A material track has to say which material parameter it drives, while other tracks are
        // refused one above.
        node.Member("parameter");  // fails as missing
    }
    // The property decides how many numbers each key must hold, so it has to be read before the
    // keys.
    const int count = ValueCount(track.property);
    const auto keysNode = node.Member("keys");
    for (const auto& keyNode : keysNode.Elements()) {
        keyNode.ExpectOnlyMembers({"time", "value"});
        Keyframe key;
        const auto timeNode = keyNode.Member("time");
        key.time = timeNode.Float();
        // The small margin lets a key sit on the very end despite rounding: with a length of 0.5,
        // a time of 0.50005 passes and 0.501 fails.
        if (key.time < 0.0f || key.time > length + 1e-4f)
            timeNode.Fail("must be within the state's length 0 to " + std::to_string(length));
        // Times must rise strictly, so two keys at 0.2 fail as well as keys out of order. The keys
        // are not sorted here, unlike a state's events.
        if (!track.keys.empty() && key.time <= track.keys.back().time)
            timeNode.Fail("must come after the time of the key before");
        const auto valueNode = keyNode.Member("value");
        // A target of one number may be written bare or as a list of one, 0.5 or [0.5]. Other
        // targets need a list of exactly the right length.
        if (count == 1 && valueNode.Json().is_number()) {
            key.value.x = valueNode.Float();
        } else {
            const auto values = valueNode.Elements();
            if (static_cast<int>(values.size()) != count)
                valueNode.Fail("must hold " + std::to_string(count) + " number" + (count == 1 ? "" : "s"));
            for (int i = 0; i < count; ++i) key.value[i] = values[static_cast<std::size_t>(i)].Float();
        }
        track.keys.push_back(key);
    }
    if (track.keys.empty()) keysNode.Fail("must hold at least one key");
    return track;
}

struct PendingTransition {
    ContentNode node;
    std::optional<std::size_t> from;  // none: from any state
};

// Resolves the target state and the condition parameters to indices, so the layer's states and the
// controller's parameters must be complete by now. The source state is not part of the result; the
// caller files the transition under it.
AnimatorTransition ReadTransition(const ContentNode& node, const AnimatorController& controller,
                                  const AnimatorLayer& layer, bool fromAnyState) {
    // A transition from any state has no single source to name and no plays of one to count, so
    // "from" and "exitTime" are refused there.
    node.ExpectOnlyMembers(fromAnyState
                               ? std::initializer_list<std::string_view>{"to", "conditions"}
                               : std::initializer_list<std::string_view>{"from", "to", "conditions", "exitTime"});
    AnimatorTransition transition;
    const auto toNode = node.Member("to");
    const auto to = layer.FindState(toNode.Text());
    if (!to) toNode.Fail("names no state \"" + toNode.Text() + "\" of layer " + layer.name);
    transition.to = *to;
    if (const auto conditions = node.OptionalMember("conditions")) {
        for (const auto& c : conditions->Elements()) {
            c.ExpectOnlyMembers({"parameter", "mode", "value"});
            const auto nameNode = c.Member("parameter");
            const auto index = controller.FindParameter(nameNode.Text());
            if (!index) nameNode.Fail("names no parameter \"" + nameNode.Text() + "\"");
            TransitionCondition condition;
            condition.parameter = *index;
            const ParameterType type = controller.parameters[static_cast<std::size_t>(*index)].type;
            const auto modeNode = c.OptionalMember("mode");
            // With no mode written, a condition on a trigger or bool means "if".
            const std::string mode = modeNode ? modeNode->Text() : (type == ParameterType::Float ? "" : "if");
            // Each mode is tied to the types it makes sense for. A trigger can only be asked
            // whether it is set, so "ifNot" is left to bools.
            if (mode == "if" && type != ParameterType::Float)
                condition.mode = TransitionCondition::Mode::If;
            else if (mode == "ifNot" && type == ParameterType::Bool)
                condition.mode = TransitionCondition::Mode::IfNot;
            else if (mode == "greater" && type == ParameterType::Float)
                condition.mode = TransitionCondition::Mode::Greater;
            else if (mode == "less" && type == ParameterType::Float)
                condition.mode = TransitionCondition::Mode::Less;
            else
                (modeNode ? *modeNode : c)
                    .Fail("mode must be if (trigger, bool), ifNot (bool), greater or less (float)");
            if (const auto value = c.OptionalMember("value")) {
                if (type != ParameterType::Float) value->Fail("only a float condition has a value");
                condition.threshold = value->Float();
            } else if (type == ParameterType::Float) {
                // Asking for the absent member makes it fail as missing, so a float condition
                // cannot slip through with a threshold nobody wrote.
                c.Member("value");
            }
            transition.conditions.push_back(condition);
        }
    }
    if (!fromAnyState) {
        if (const auto exit = node.OptionalMember("exitTime")) {
            transition.exitTime = exit->Float();
            // Both ends are allowed, so 0 and 10 pass. Written as a negated range, the test also
            // turns away a value that is not a number.
            if (!(*transition.exitTime >= 0.0f && *transition.exitTime <= MaxExitTime))
                exit->Fail("must lie in 0 to " + std::to_string(static_cast<int>(MaxExitTime)) +
                           " plays of the state, or the transition is never taken");
        }
    }
    // An empty list of conditions counts as none. Since a transition from any state cannot have an
    // exit time, it always needs at least one condition.
    if (transition.conditions.empty() && !transition.exitTime)
        node.Fail("needs a condition or an exit time, or it is taken at once every frame");
    return transition;
}

// Reads the states first, then the default state, then the transitions. A transition may therefore
// lead to a state written further down, and the indices stay valid because no state is added after
// that.
AnimatorLayer ReadLayer(const ContentNode& node, const AnimatorController& controller) {
    node.ExpectOnlyMembers({"name", "defaultState", "states", "transitions", "anyState"});
    AnimatorLayer layer;
    layer.name = node.Member("name").Text();
    for (const auto& stateNode : node.Member("states").Elements()) {
        stateNode.ExpectOnlyMembers({"name", "tag", "length", "speed", "loop", "tracks", "events"});
        AnimatorState state;
        const auto nameNode = stateNode.Member("name");
        state.name = nameNode.Text();
        // The state is not in the layer yet, so the search sees only those before it. Names must
        // be unique within a layer because the default state and the transitions refer to states
        // by name.
        if (layer.FindState(state.name)) nameNode.Fail("state \"" + state.name + "\" is authored twice");
        if (const auto tag = stateNode.OptionalMember("tag")) state.tag = tag->String();
        const auto lengthNode = stateNode.Member("length");
        state.length = lengthNode.Float();
        if (!(state.length > 0.0f)) lengthNode.Fail("must be above 0 seconds");
        if (const auto speed = stateNode.OptionalMember("speed")) {
            state.speed = speed->Float();
            // A speed of 0 is accepted; only values below it fail.
            if (state.speed < 0.0f) speed->Fail("must not be negative");
        }
        if (const auto loop = stateNode.OptionalMember("loop")) state.loop = loop->Bool();
        if (const auto tracks = stateNode.OptionalMember("tracks"))
            for (const auto& track : tracks->Elements()) state.clip.tracks.push_back(ReadTrack(track, state.length));
        if (const auto events = stateNode.OptionalMember("events")) {
            for (const auto& e : events->Elements()) {
                e.ExpectOnlyMembers({"time", "call"});
                AnimationEvent event;
                const auto timeNode = e.Member("time");
                event.time = timeNode.Float();
                if (event.time < 0.0f || event.time > state.length + 1e-4f)
                    timeNode.Fail("must be within the state's length 0 to " + std::to_string(state.length));
                event.operation = e.Member("call").Text();
                state.clip.events.push_back(event);
            }
            // Events may be written in any order and are put in order of time here. The stable
            // sort keeps events of equal time as authored: times 0.5, 0.2, 0.5 become 0.2 followed
            // by the two at 0.5 in their written order.
            std::stable_sort(state.clip.events.begin(), state.clip.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        layer.states.push_back(std::move(state));
    }
    // Gives an empty list its own message, before the default state would be reported as unknown.
    if (layer.states.empty()) node.Member("states").Fail("must hold at least one state");

    const auto defaultNode = node.Member("defaultState");
    const auto defaultState = layer.FindState(defaultNode.Text());
    if (!defaultState) defaultNode.Fail("names no state \"" + defaultNode.Text() + "\"");
    layer.defaultState = *defaultState;

    if (const auto transitions = node.OptionalMember("transitions")) {
        for (const auto& t : transitions->Elements()) {
            // The source is resolved here and not in ReadTransition, because it only decides which
            // state's list the transition joins.
            const auto fromNode = t.Member("from");
            const auto from = layer.FindState(fromNode.Text());
            if (!from) fromNode.Fail("names no state \"" + fromNode.Text() + "\" of layer " + layer.name);
            AnimatorTransition transition = ReadTransition(t, controller, layer, false);
            layer.states[static_cast<std::size_t>(*from)].transitions.push_back(std::move(transition));
        }
    }
    if (const auto any = node.OptionalMember("anyState"))
        for (const auto& t : any->Elements())
            layer.anyStateTransitions.push_back(ReadTransition(t, controller, layer, true));
    return layer;
}

}  // namespace

// Gives null for an unknown name; Require is the form for callers that cannot go on without the
// controller.
AnimationCatalogue::ControllerPtr AnimationCatalogue::Find(const std::string& name) const {
    const auto it = _controllers.find(name);
    return it == _controllers.end() ? nullptr : it->second;
}

AnimationCatalogue::ControllerPtr AnimationCatalogue::Require(const std::string& name) const {
    if (auto controller = Find(name)) return controller;
    // The message names the file that would have held the controller, so the catalogue's directory
    // must be set before this is called.
    throw ContentError((directory / (name + ".json")).string(), "", "is missing: the scene needs this controller");
}

// The name comes from the caller, as the file itself holds none. Parameters are read in full
// before the first layer because the layers' conditions look them up in this half-built
// controller.
AnimatorController ReadAnimatorController(const ContentFile& file, std::string name) {
    const auto root = file.Root();
    root.ExpectOnlyMembers({"parameters", "layers"});
    AnimatorController controller;
    controller.name = std::move(name);
    if (const auto parameters = root.OptionalMember("parameters")) {
        for (const auto& p : parameters->Elements()) {
            AnimatorParameter parameter = ReadParameter(p);
            // Checked before adding, so the parameter is not compared with itself. Conditions find
            // parameters by name, which a second one of the same name would make ambiguous.
            if (controller.FindParameter(parameter.name))
                p.Member("name").Fail("parameter \"" + parameter.name + "\" is authored twice");
            controller.parameters.push_back(std::move(parameter));
        }
    }
    const auto layers = root.Member("layers");
    for (const auto& layer : layers.Elements()) controller.layers.push_back(ReadLayer(layer, controller));
    if (controller.layers.empty()) layers.Fail("must hold at least one layer");
    return controller;
}

// Either gives a complete catalogue or throws; a half-filled one never reaches the caller.
AnimationCatalogue LoadAnimations(const std::filesystem::path& directory) {
    AnimationCatalogue catalogue;
    catalogue.directory = directory;
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error))
        throw ContentError(directory.string(), "", "is missing: the folder of animation controllers");
    std::vector<std::filesystem::path> files;
    // Subfolders are not searched, and the extension must be written in lower case. If the folder
    // cannot be opened, the error code keeps the iterator from throwing and the list stays empty,
    // which the next check reports.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (files.empty()) throw ContentError(directory.string(), "", "holds no animation controller (*.json)");
    // A folder is listed in no guaranteed order. Sorting fixes the order of loading, and with it
    // which of several faulty files is reported first.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const ContentFile file(path);
        // The file name without its extension becomes the controller's name, so "rig.json" is
        // found as "rig". Controllers are shared as const, so holders of the pointer cannot change
        // them for one another.
        catalogue.Add(std::make_shared<const AnimatorController>(ReadAnimatorController(file, path.stem().string())));
    }
    // Every controller the game plays must be there and give what its code sets and waits for.
    for (const auto& needs : GameAnimatorNeeds()) {
        // A controller that no need mentions is still loaded and kept, but is not checked here.
        const auto controller = catalogue.Require(needs.controller);
        CheckAnimatorNeeds(needs, *controller, (directory / (needs.controller + ".json")).string());
    }
    return catalogue;
}

}  // namespace Quillo::Content
