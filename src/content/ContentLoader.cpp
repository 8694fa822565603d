/*
 * Turns the authored JSON folder into one GameContent and throws ContentError at the first broken
 * rule. Each loader here opens its own ContentFile, refuses unknown members, reads through
 * ContentNode's checked accessors and returns plain records, so the JSON tree can die with the
 * loader. Later files are checked against records from earlier ones: forms against levels,
 * missions against forms, skins against palettes, biomes against pace. The order of calls in
 * LoadContent is therefore part of the rules.
 */
#include "content/ContentLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "content/ContentError.h"
#include "content/ContentFile.h"
#include "content/ContentNode.h"
#include "content/KeyValueTableReader.h"
#include "content/PaceLimits.h"
#include "content/PaletteContentReader.h"
#include "content/ReadingTimeFloor.h"
#include "content/SkinContentReader.h"

namespace Quillo::Content {
namespace {

using Forms::InternalForms;

// A run's form set holds 4 forms and the daily missions ask for 3 distinct forms; a fresh player has only the
// start forms, so they must cover the larger of the two.
constexpr std::size_t MinStartForms = 4;
// Compared with the row count after repeated level numbers were refused, so it asks for two
// different levels.
constexpr std::size_t MinLevels = 2;

// Value reader shared by the three experience tables: a step may pay 0 but never a negative
// amount.
std::int32_t ReadExperience(const ContentNode& node) { return node.Int(0); }

// Keeps the rows in authored order and does not require them to be sorted; other loaders look
// level numbers up by value, not by position.
std::vector<Levels::LevelInfo> LoadLevels(const std::filesystem::path& directory) {
    const ContentFile file(directory / "levels.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"levels"});
    const auto levelsNode = root.Member("levels");
    std::vector<Levels::LevelInfo> levels;
    std::map<std::int32_t, std::string> firstAt;
    for (const auto& row : levelsNode.Elements()) {
        row.ExpectOnlyMembers({"level", "experienceNeeded"});
        const auto levelNode = row.Member("level");
        const auto level = levelNode.Int(0);
        // A failed emplace leaves the first entry in place, so it->second is the earlier row's
        // path. With level 3 in rows 0 and 4, the error sits at levels[4].level and points back to
        // levels[0].
        if (const auto [it, inserted] = firstAt.emplace(level, row.Path()); !inserted)
            levelNode.Fail("level " + std::to_string(level) + " is authored twice (first at " + it->second + ")");
        const auto neededNode = row.Member("experienceNeeded");
        // Level 0 is where a fresh save starts, so its need is never gathered; every other level needs some.
        const auto needed = neededNode.Int(level == 0 ? 0 : 1);
        if (level == 0 && needed != 0) neededNode.Fail("must be 0 for level 0, where every player starts");
        levels.emplace_back(level, needed);
    }
    if (levels.size() < MinLevels)
        levelsNode.Fail("must hold at least " + std::to_string(MinLevels) + " levels, has " +
                        std::to_string(levels.size()));
    return levels;
}

// The tables start at different keys: wall numbers count from 1, while the best-combo table is
// keyed by walls passed, which is 0 when a run ends at its first wall.
ExperienceContent LoadExperience(const std::filesystem::path& directory) {
    const ContentFile file(directory / "experience.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"perWall", "perNearMiss", "perBestCombo"});
    ExperienceContent experience;
    experience.PerWall =
        KeyValueTableReader::ReadStepTable(root.Member("perWall"), 1, "the first wall's number", ReadExperience);
    experience.PerNearMiss =
        KeyValueTableReader::ReadStepTable(root.Member("perNearMiss"), 1, "the first wall's number", ReadExperience);
    experience.PerBestCombo =
        KeyValueTableReader::ReadStepTable(root.Member("perBestCombo"), 0, "a run with no passed wall", ReadExperience);
    return experience;
}

// A form a player can take and be asked for: a known name, and neither None nor the switch-form wall's hole.
InternalForms ReadPlayableForm(const ContentNode& node) {
    const auto name = node.String();
    // The lookup gives an empty result for an unknown name. Fail never returns, so the
    // dereferences below it run only with a form present.
    const auto form = Forms::InternalFormFromString(name);
    if (!form) node.Fail("unknown form \"" + name + "\"");
    if (*form == InternalForms::None) node.Fail("None names no form");
    if (*form == InternalForms::SwitchSphere)
        node.Fail("SwitchSphere is the switch-form wall's hole, not a form a player can pick");
    return *form;
}

// Needs the finished level list, because a reward form may open only at a level that exists there.
FormsContent LoadForms(const std::filesystem::path& directory, const std::vector<Levels::LevelInfo>& levels) {
    const ContentFile file(directory / "forms.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"startForms", "rewardForms"});
    std::set<std::int32_t> levelNumbers;
    for (const auto& info : levels) levelNumbers.insert(info.Level());

    FormsContent forms;
    std::map<InternalForms, std::string> firstAt;
    std::map<std::int32_t, std::string> rewardAt;
    // Both lists read their forms through this lambda and share firstAt, so a form can be neither
    // repeated in one list nor placed in both. A start form listed again as a reward is reported
    // at the reward entry, since start forms are read first.
    const auto readForm = [&](const ContentNode& entry) {
        const auto formNode = entry.Member("form");
        const auto form = ReadPlayableForm(formNode);
        if (const auto [it, inserted] = firstAt.emplace(form, entry.Path()); !inserted)
            formNode.Fail(std::string(Forms::ToString(form)) + " is authored twice (first at " + it->second + ")");
        return form;
    };

    const auto startNode = root.Member("startForms");
    for (const auto& entry : startNode.Elements()) {
        entry.ExpectOnlyMembers({"form", "name"});
        const auto form = readForm(entry);
        forms.StartForms.emplace_back(form, entry.Member("name").Text());
    }
    // readForm has already refused repeats, so the size is a count of distinct forms.
    if (forms.StartForms.size() < MinStartForms)
        startNode.Fail("must hold at least " + std::to_string(MinStartForms) +
                       " forms (a run's form set of 4, three daily missions of distinct forms), has " +
                       std::to_string(forms.StartForms.size()));

    for (const auto& entry : root.Member("rewardForms").Elements()) {
        entry.ExpectOnlyMembers({"form", "name", "openingLevel"});
        const auto form = readForm(entry);
        auto name = entry.Member("name").Text();
        const auto levelNode = entry.Member("openingLevel");
        // Read without a minimum because the lookup is stricter: levelNumbers holds only authored
        // levels, all 0 or above, so -1 fails there too.
        const auto openingLevel = levelNode.Int();
        if (!levelNumbers.contains(openingLevel))
            levelNode.Fail("level " + std::to_string(openingLevel) + " is not in levels.json");
        // A level-up picks the one form its level opens; a second one at the same level would stop new forms
        // being picked for good.
        if (const auto [it, inserted] = rewardAt.emplace(openingLevel, entry.Path()); !inserted)
            levelNode.Fail("level " + std::to_string(openingLevel) + " already opens a form (" + it->second +
                           "); one level opens at most one form");
        forms.RewardForms.emplace_back(form, std::move(name), openingLevel);
    }
    return forms;
}

// Maps a name to the enumerator whose value is the name's index, so names must follow the enum's
// values from 0 without gaps. "Reward" is found at index 2 and becomes
// WallFormDefinerKind::Reward, which is 2. An unknown name fails with the list of accepted ones.
template <class Enum, std::size_t N>
Enum ReadName(const ContentNode& node, const std::array<std::string_view, N>& names, std::string_view what) {
    const auto name = node.String();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    std::string known;
    for (const auto& candidate : names) known += (known.empty() ? "" : ", ") + std::string(candidate);
    node.Fail("unknown " + std::string(what) + " \"" + name + "\" (known: " + known + ")");
}

// Index and enum value must agree here and in HandlerNames; a new or reordered enumerator needs
// the same change in its array, or names silently map to the wrong value.
constexpr std::array<std::string_view, 3> DefinerNames{"None", "Unique", "Reward"};
constexpr std::array<std::string_view, 2> HandlerNames{"Common", "SwitchForm"};

// The role comes from the member the preset stands under, not from its contents, and decides the
// wall type and which checks apply. For the common preset only internalForm None, definer Unique
// and handler Common pass together. The switch-form preset may instead fix a form, SwitchSphere
// included, or leave it None and name either rule.
WallPresetContent ReadPreset(const ContentNode& node, WallEventsHandlerKind role) {
    node.ExpectOnlyMembers({"externalForm", "internalForm", "definer", "handler"});
    WallPresetContent preset;
    preset.WallType = role == WallEventsHandlerKind::SwitchForm ? Walls::Constructor::WallTypes::SwitchFigure
                                                                : Walls::Constructor::WallTypes::Common;

    const auto externalNode = node.Member("externalForm");
    const auto externalName = externalNode.String();
    const auto external = Forms::ExternalFormFromString(externalName);
    if (!external) externalNode.Fail("unknown frame form \"" + externalName + "\"");
    preset.ExternalForm = *external;

    const auto internalNode = node.Member("internalForm");
    const auto internalName = internalNode.String();
    const auto internal = Forms::InternalFormFromString(internalName);
    if (!internal) internalNode.Fail("unknown form \"" + internalName + "\"");
    if (role == WallEventsHandlerKind::Common && *internal == InternalForms::SwitchSphere)
        internalNode.Fail("SwitchSphere is the switch-form wall's hole; no figure fits it on an ordinary wall");
    // Ordinary walls must ask the run's set: a fixed form may be one the player's set does not hold.
    if (role == WallEventsHandlerKind::Common && *internal != InternalForms::None)
        internalNode.Fail("must be None on ordinary walls, so the Unique rule picks a form of the run's set");
    preset.InternalForm = *internal;

    const auto definerNode = node.Member("definer");
    preset.Definer = ReadName<WallFormDefinerKind>(definerNode, DefinerNames, "form rule");
    // This check and the next make the form and the rule exclude each other: exactly one of them
    // decides the hole. None with Unique passes, as does a fixed form with None; both set or both
    // None fails.
    if (preset.InternalForm == InternalForms::None && preset.Definer == WallFormDefinerKind::None)
        definerNode.Fail("must name a form rule (Unique or Reward) when internalForm is None");
    if (preset.InternalForm != InternalForms::None && preset.Definer != WallFormDefinerKind::None)
        definerNode.Fail("must be None when internalForm fixes the form; the rule would never be asked");
    // The reward rule asks for the next form to earn, which the run's set does not hold yet.
    if (role == WallEventsHandlerKind::Common && preset.Definer == WallFormDefinerKind::Reward)
        definerNode.Fail("Reward gives a form the player has not opened; ordinary walls need Unique");

    const auto handlerNode = node.Member("handler");
    preset.Handler = ReadName<WallEventsHandlerKind>(handlerNode, HandlerNames, "handler");
    // The authored handler can only confirm the role. Casting the role to an index gives the
    // expected name for the message, the reverse of ReadName.
    if (preset.Handler != role)
        handlerNode.Fail("must be " + std::string(HandlerNames[static_cast<std::size_t>(role)]) + " for this preset");
    return preset;
}

// An absent switchFormSpawnPeriod keeps the default of 70 from WallPresetsContent.
WallPresetsContent LoadPresets(const std::filesystem::path& directory) {
    const ContentFile file(directory / "presets.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"common", "switchForm", "switchFormSpawnPeriod"});
    WallPresetsContent presets;
    presets.Common = ReadPreset(root.Member("common"), WallEventsHandlerKind::Common);
    presets.SwitchForm = ReadPreset(root.Member("switchForm"), WallEventsHandlerKind::SwitchForm);
    // Wall numbers are tested for divisibility by the period, so it must be positive.
    if (const auto period = root.OptionalMember("switchFormSpawnPeriod"))
        presets.SwitchFormSpawnPeriod = period->Int(1);
    return presets;
}

// The figure's turn back during the fly-in takes 1 / (1000 / ms) s in whole steps: above 1000 ms the step is 0
// and the turn never ends.
constexpr std::int32_t MaxFlyInMilliseconds = 1000;

// Leaves FlyInMilliseconds at its default; LoadContent fills it later from the animation clips.
PaceContent LoadPace(const std::filesystem::path& directory) {
    const ContentFile file(directory / "pace.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"pointsSpeed", "pointsDistance", "switchFormTimerSeconds", "levelZeroStartSpeed"});
    PaceContent pace;
    using namespace PaceLimits;
    pace.PointsSpeed = KeyValueTableReader::ReadTable(root.Member("pointsSpeed"), [](const ContentNode& node) {
        const float speed = node.Float();
        // Negated range checks like this one also refuse a NaN, for which every comparison is
        // false.
        if (!(speed > 0.0f && speed <= MaxPointsSpeed))
            node.Fail("must be a speed above 0 and at most " + std::to_string(static_cast<int>(MaxPointsSpeed)) +
                      ", or the figure passes walls the run has already ended at");
        return speed;
    });
    pace.PointsDistance = KeyValueTableReader::ReadTable(root.Member("pointsDistance"), [](const ContentNode& node) {
        // A positive value narrows the gap and a negative one widens it. The two bounds hold the
        // base gap minus the cut between MinWallGap and BaseWallGap plus MaxWallGapWidening.
        const float cut = node.Float();
        if (!(cut <= BaseWallGap - MinWallGap))
            node.Fail("must stay " + std::to_string(static_cast<int>(MinWallGap)) + " below the base gap of " +
                      std::to_string(static_cast<int>(BaseWallGap)) + " (at most " +
                      std::to_string(static_cast<int>(BaseWallGap - MinWallGap)) +
                      "), or the walls would stand on each other");
        if (!(cut >= -MaxWallGapWidening))
            node.Fail("must be at least -" + std::to_string(static_cast<int>(MaxWallGapWidening)) +
                      ": the gap may widen to at most twice the base gap");
        return cut;
    });
    // When absent, the optional stays empty and the usual start speed applies; a given value may
    // only be slower or equal.
    if (const auto levelZero = root.OptionalMember("levelZeroStartSpeed")) {
        const float speed = levelZero->Float();
        if (!(speed > 0.0f && speed <= StartSpeed))
            levelZero->Fail("must be a speed above 0 and at most the usual start speed of " +
                            std::to_string(static_cast<int>(StartSpeed)));
        pace.LevelZeroStartSpeed = speed;
    }
    const auto timerNode = root.Member("switchFormTimerSeconds");
    pace.SwitchFormTimerSeconds = timerNode.Float();
    if (!(pace.SwitchFormTimerSeconds > 0.0f)) timerNode.Fail("must be above 0 seconds");
    return pace;
}

// The main camera's fly-in times the figure's turn back, so its clip must last 1 to 1000 ms.
std::int32_t FlyInMilliseconds(const AnimationCatalogue& animations) {
    constexpr const char* Controller = "MainCamera";
    constexpr const char* FlyIn = "MoveToTrackingCamera";
    const auto controller = animations.Find(Controller);
    // Without a main camera controller the default length from PaceContent, 900 ms, stands. A
    // controller that lacks the state is an error instead.
    if (!controller) return PaceContent{}.FlyInMilliseconds;
    const std::string file = (animations.directory / (std::string(Controller) + ".json")).string();
    // A controller without layers yields a null layer, then an empty state, and so ends in the
    // same error as a missing state.
    const auto* layer = controller->layers.empty() ? nullptr : &controller->layers.front();
    const auto state = layer ? layer->FindState(FlyIn) : std::nullopt;
    if (!state) throw ContentError(file, "layers[0]", std::string("needs the fly-in state \"") + FlyIn + "\"");
    const float seconds = layer->states[static_cast<std::size_t>(*state)].length;
    // Rounded to the nearest millisecond before the range check: 0.9 s gives 900, while 0.0004 s
    // gives 0 and is refused.
    const auto milliseconds = static_cast<std::int32_t>(std::lround(seconds * 1000.0f));
    if (milliseconds < 1 || milliseconds > MaxFlyInMilliseconds)
        throw ContentError(file, std::string("state ") + FlyIn,
                           "length must lie in 1 to " + std::to_string(MaxFlyInMilliseconds) +
                               " ms, or the figure's turn back never ends (is " + std::to_string(milliseconds) +
                               " ms)");
    return milliseconds;
}

// Every mission asks for a form no other mission uses, so a fresh player's start forms must outnumber them.
MissionsContent LoadMissions(const std::filesystem::path& directory, const FormsContent& forms) {
    const ContentFile file(directory / "missions.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"reloadValueInSeconds", "maxMissionsCount"});
    MissionsContent missions;
    const auto reloadNode = root.Member("reloadValueInSeconds");
    for (const auto& value : reloadNode.Elements()) missions.ReloadValueInSeconds.push_back(value.Int(1));
    if (missions.ReloadValueInSeconds.empty()) reloadNode.Fail("must hold at least one cooling-off time in seconds");
    // The comparison with the start forms runs only for an authored count. The default of 3 needs
    // none, because LoadForms has already required at least 4 start forms.
    if (const auto count = root.OptionalMember("maxMissionsCount")) {
        missions.MaxMissionsCount = count->Int(1);
        // Equal numbers fail too: 4 start forms allow 3 missions, not 4. The count is at least 1
        // here, so the cast to an unsigned type cannot wrap.
        if (forms.StartForms.size() <= static_cast<std::size_t>(missions.MaxMissionsCount))
            count->Fail("needs more start forms than missions (forms.json has " +
                        std::to_string(forms.StartForms.size()) + ")");
    }
    return missions;
}

}  // namespace

std::filesystem::path DefaultContentDirectory() { return QUILLO_CONTENT_DIR; }

// Fills a local GameContent step by step; an exception from any step discards it, so a caller
// never receives half-loaded content. Moving a load above one whose result it takes would check it
// against empty records.
GameContent LoadContent(const std::filesystem::path& directory) {
    GameContent content;
    content.Directory = directory;
    // Checked reads leave the JSON library nothing to throw; should one still escape, it becomes the file's error.
    const auto guarded = [&](const char* name, const auto& load) {
        // Only the JSON library's exceptions are translated. A ContentError is not one of them and
        // passes through with its own entry path.
        try {
            load();
        } catch (const nlohmann::json::exception& error) {
            throw ContentError((directory / name).string(), "", error.what());
        }
    };
    guarded("levels.json", [&] { content.Levels = LoadLevels(directory); });
    guarded("experience.json", [&] { content.Experience = LoadExperience(directory); });
    guarded("forms.json", [&] { content.Forms = LoadForms(directory, content.Levels); });
    guarded("presets.json", [&] { content.Presets = LoadPresets(directory); });
    guarded("missions.json", [&] { content.Missions = LoadMissions(directory, content.Forms); });
    guarded("palettes.json", [&] {
        content.Palettes = PaletteContentReader::Load(directory, content.Levels, content.Forms.RewardForms);
    });
    guarded("skins.json", [&] {
        content.Skins = SkinContentReader::Load(directory, content.Levels, content.Forms.RewardForms, content.Palettes);
    });
    guarded("pace.json", [&] { content.Pace = LoadPace(directory); });
    // A wall-gap biome cuts on top of the pace table's largest cut; together they must leave the smallest gap.
    float largestPaceCut = 0.0f;
    // Starting from 0 ignores negative entries: cuts of -2 and 5 give 5, and a table that only
    // widens the gap gives 0.
    for (const auto& record : content.Pace.PointsDistance) largestPaceCut = std::max(largestPaceCut, record.Value);
    guarded("biomes.json", [&] { content.Biomes = LoadBiomes(directory, largestPaceCut); });
    // Judges pace and biomes together, so it has to wait until both are loaded.
    ReadingTimeFloor::Check(content.Pace, content.Biomes, directory, PaceLimits::StartSpeed);
    guarded("animations", [&] { content.Animations = LoadAnimations(directory / "animations"); });
    // Must follow both loads: it reads the clips, and the earlier assignment of content.Pace would
    // overwrite the value if it came later.
    content.Pace.FlyInMilliseconds = FlyInMilliseconds(content.Animations);
    return content;
}

}  // namespace Quillo::Content
