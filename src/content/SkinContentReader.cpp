/*
 * Turns skins.json into start and reward skins, with each skin at most once across both lists.
 * Load gathers the levels already taken by forms and reward palettes, reads the start skins, and
 * then accepts a reward skin only at a level that exists and is still free. The palettes must be
 * loaded beforehand, since their opening levels count as taken.
 */
#include "content/SkinContentReader.h"

#include <map>
#include <set>
#include <string>

#include "content/ContentFile.h"
#include "content/ContentNode.h"

namespace Quillo::Content {
namespace {

using Walls::Textures::WallSkins;

WallSkins ReadSkin(const ContentNode& node) {
    const auto name = node.String();
    if (const auto skin = Walls::Textures::WallSkinFromString(name)) return *skin;
    // The message lists the skins by casting 0 to WallSkinsCount - 1, which needs the enum values
    // to run from zero without gaps.
    std::string known;
    for (std::int32_t value = 0; value < Walls::Textures::WallSkinsCount; ++value)
        known += (known.empty() ? "" : ", ") + std::string(Walls::Textures::ToString(static_cast<WallSkins>(value)));
    node.Fail("unknown skin \"" + name + "\" (known: " + known + ")");
}

}  // namespace

SkinsContent SkinContentReader::Load(const std::filesystem::path& directory,
                                     const std::vector<Levels::LevelInfo>& levels,
                                     const std::vector<Forms::InternalFormReward>& rewardForms,
                                     const PalettesContent& palettes) {
    const ContentFile file(directory / "skins.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"startSkins", "rewardSkins"});
    std::set<std::int32_t> levelNumbers;
    for (const auto& info : levels) levelNumbers.insert(info.Level());
    // A level-up shows the one reward its level opens, so a skin needs a level no other reward holds.
    std::map<std::int32_t, std::string> rewardAt;
    // emplace keeps the first holder of a level, so where a form and a palette share one, a later
    // clash names the form.
    for (const auto& form : rewardForms) rewardAt.emplace(form.OpeningLevel(), "form " + form.Name());
    for (const auto& pallete : palettes.RewardPalettes)
        rewardAt.emplace(pallete.OpeningLevel(), "palette " + pallete.ColorPallete::Name());

    SkinsContent skins;
    std::map<WallSkins, std::string> firstAt;
    // Reads what both lists share and records the skin in firstAt. The member names are checked by
    // the caller, since only reward entries may hold openingLevel; OpeningLevel stays 0 until the
    // reward loop sets it.
    const auto readEntry = [&](const ContentNode& entry) {
        const auto skinNode = entry.Member("skin");
        SkinContent skin;
        skin.Skin = ReadSkin(skinNode);
        if (const auto [it, inserted] = firstAt.emplace(skin.Skin, entry.Path()); !inserted)
            skinNode.Fail(std::string(Walls::Textures::ToString(skin.Skin)) + " is authored twice (first at " +
                          it->second + ")");
        skin.Name = entry.Member("name").Text();
        return skin;
    };

    const auto startNode = root.Member("startSkins");
    for (const auto& entry : startNode.Elements()) {
        entry.ExpectOnlyMembers({"skin", "name"});
        skins.StartSkins.push_back(readEntry(entry));
    }
    // Has to run before the reward loop, since firstAt also collects the reward skins and a
    // Default there would pass.
    if (!firstAt.contains(WallSkins::Default))
        startNode.Fail("must hold Default, the skin every other one falls back to");

    for (const auto& entry : root.Member("rewardSkins").Elements()) {
        entry.ExpectOnlyMembers({"skin", "name", "openingLevel"});
        auto skin = readEntry(entry);
        const auto levelNode = entry.Member("openingLevel");
        skin.OpeningLevel = levelNode.Int();
        if (!levelNumbers.contains(skin.OpeningLevel))
            levelNode.Fail("level " + std::to_string(skin.OpeningLevel) + " is not in levels.json");
        // Each accepted skin takes its level in the same map: with two skins at level 5, the
        // second fails and names the path of the first.
        if (const auto [it, inserted] = rewardAt.emplace(skin.OpeningLevel, "skin at " + entry.Path()); !inserted)
            levelNode.Fail("level " + std::to_string(skin.OpeningLevel) + " already opens " + it->second +
                           "; one level opens at most one reward");
        skins.RewardSkins.push_back(std::move(skin));
    }
    return skins;
}

}  // namespace Quillo::Content
