/*
 * Turns palettes.json into the start and reward palette lists, stopping at the first entry that
 * breaks a rule. Load hands each entry to ReadPallete, which reads the members both lists share
 * through ReadType and ReadColor, and reads the opening level itself. One map of the types seen
 * spans both lists, so the start palettes are read first and checked for Original before the
 * rewards are added.
 */
#include "content/PaletteContentReader.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "content/ContentFile.h"

namespace Quillo::Content {
namespace {

using Colors::ColorPalletes;

// The position of a name is its ColorPalletes value: ReadType casts the index to the enum, and
// Load indexes this array by the enum for its message. A new palette must therefore take the same
// place here as in the enum.
constexpr std::array<std::string_view, 14> PaletteNames{
    "Destiny", "Venom",    "EmeraldRuby", "Thorn",  "Synthwave", "Duality",     "Fluorescent",
    "Rarity",  "Midnight", "Freeze",      "Sprunk", "Vintage",   "RoyalViolet", "Original"};

// Matches the exact spelling, case included, so "venom" fails where "Venom" gives index 1. Nothing
// is returned after Fail, so this relies on Fail not returning.
ColorPalletes ReadType(const ContentNode& node) {
    const auto name = node.String();
    for (std::size_t i = 0; i < PaletteNames.size(); ++i)
        if (PaletteNames[i] == name) return static_cast<ColorPalletes>(i);
    std::string known;
    for (const auto& candidate : PaletteNames) known += (known.empty() ? "" : ", ") + std::string(candidate);
    node.Fail("unknown palette \"" + name + "\" (known: " + known + ")");
}

// Gives 0 to 15, or -1 for any other character, so the caller can tell a bad digit from a real
// zero; 'b' gives 1 + 10 = 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The caller passes the allowed members because the lists differ: a reward entry may hold
// openingLevel, which is not read here.
Colors::ColorPallete ReadPallete(const ContentNode& entry, std::initializer_list<std::string_view> members) {
    entry.ExpectOnlyMembers(members);
    Colors::ColorPallete::Values values;
    values.type = ReadType(entry.Member("type"));
    values.skyboxFirst = PaletteContentReader::ReadColor(entry.Member("skyTop"));
    values.skyboxSecond = PaletteContentReader::ReadColor(entry.Member("skyBottom"));
    values.fogColor = PaletteContentReader::ReadColor(entry.Member("fog"));
    values.figureColor = PaletteContentReader::ReadColor(entry.Member("figure"));
    // figurePanel and outline may be left out; the field then keeps the value Values starts with.
    if (const auto panel = entry.OptionalMember("figurePanel"))
        values.figurePanelColor = PaletteContentReader::ReadColor(*panel);
    values.wallSkinFirst = PaletteContentReader::ReadColor(entry.Member("wallSkinFirst"));
    values.wallSkinSecond = PaletteContentReader::ReadColor(entry.Member("wallSkinSecond"));
    values.particleColor = PaletteContentReader::ReadColor(entry.Member("particle"));
    values.wallSkinFirstSpecialColor = PaletteContentReader::ReadColor(entry.Member("wallSkinFirstSpecial"));
    values.wallSkinSpecialColorSkinSecond = PaletteContentReader::ReadColor(entry.Member("wallSkinSecondSpecial"));
    if (const auto outline = entry.OptionalMember("outline"))
        values.outlineColor = PaletteContentReader::ReadColor(*outline);
    return Colors::ColorPallete(values, entry.Member("name").Text());
}

}  // namespace

glm::vec4 PaletteContentReader::ReadColor(const ContentNode& node) {
    const auto text = node.String();
    // The length is tested before text[0], so empty text fails without being indexed, and only
    // whole pairs of digits reach the loop.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        node.Fail("must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Alpha starts at 1, so a six-digit colour is opaque.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    // Seven characters give i = 0 to 2 and nine give 0 to 3. For "#FF8000" the pairs are 255, 128
    // and 0, so the result is about (1, 0.502, 0, 1).
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) node.Fail("\"" + text + "\" is not a hexadecimal colour");
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

PalettesContent PaletteContentReader::Load(const std::filesystem::path& directory,
                                           const std::vector<Levels::LevelInfo>& levels,
                                           const std::vector<Forms::InternalFormReward>& rewardForms) {
    const ContentFile file(directory / "palettes.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"startPalettes", "rewardPalettes"});
    std::set<std::int32_t> levelNumbers;
    for (const auto& info : levels) levelNumbers.insert(info.Level());

    PalettesContent palettes;
    std::map<ColorPalletes, std::string> firstAt;
    // emplace leaves an existing entry alone, so on a repeat it->second is still the path of the
    // first one.
    const auto checkOnce = [&](const ContentNode& entry, ColorPalletes type) {
        if (const auto [it, inserted] = firstAt.emplace(type, entry.Path()); !inserted)
            entry.Member("type").Fail(std::string(PaletteNames[static_cast<std::size_t>(type)]) +
                                      " is authored twice (first at " + it->second + ")");
    };

    // Seeded with the forms, then extended by each reward palette, so one lookup catches both
    // kinds of clash.
    std::map<std::int32_t, std::string> rewardAt;
    for (const auto& form : rewardForms) rewardAt.emplace(form.OpeningLevel(), "form " + form.Name());

    const auto startNode = root.Member("startPalettes");
    for (const auto& entry : startNode.Elements()) {
        auto pallete = ReadPallete(
            entry, {"type", "name", "skyTop", "skyBottom", "fog", "figure", "figurePanel", "wallSkinFirst",
                    "wallSkinSecond", "particle", "wallSkinFirstSpecial", "wallSkinSecondSpecial", "outline"});
        checkOnce(entry, pallete.Type());
        palettes.StartPalettes.push_back(std::move(pallete));
    }
    // Tested before the reward loop, while firstAt holds start palettes alone; afterwards an
    // Original among the rewards would satisfy it.
    if (!firstAt.contains(ColorPalletes::Original))
        startNode.Fail("must hold Original, the palette every other one falls back to");

    for (const auto& entry : root.Member("rewardPalettes").Elements()) {
        auto pallete = ReadPallete(entry, {"type", "name", "skyTop", "skyBottom", "fog", "figure", "figurePanel",
                                           "wallSkinFirst", "wallSkinSecond", "particle", "wallSkinFirstSpecial",
                                           "wallSkinSecondSpecial", "outline", "openingLevel"});
        checkOnce(entry, pallete.Type());
        const auto levelNode = entry.Member("openingLevel");
        const auto openingLevel = levelNode.Int();
        if (!levelNumbers.contains(openingLevel))
            levelNode.Fail("level " + std::to_string(openingLevel) + " is not in levels.json");
        // A level-up shows the one reward its level opens.
        if (const auto [it, inserted] = rewardAt.emplace(openingLevel, "palette at " + entry.Path()); !inserted)
            levelNode.Fail("level " + std::to_string(openingLevel) + " already opens " + it->second +
                           "; one level opens at most one reward");
        palettes.RewardPalettes.emplace_back(std::move(pallete), openingLevel);
    }
    return palettes;
}

}  // namespace Quillo::Content
