// Reads and checks skins.json: the wall skins open from the start and those that open at a level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/PaletteContentReader.h"
#include "forms/InternalFormReward.h"
#include "progression/LevelInfo.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::Content {

// One skin of skins.json; the textures and pictures are made from the skin's name, not authored.
struct SkinContent {
    Walls::Textures::WallSkins Skin = Walls::Textures::WallSkins::Default;
    std::string Name;
    std::int32_t OpeningLevel = 0;  // reward skins only
};

struct SkinsContent {
    std::vector<SkinContent> StartSkins;
    std::vector<SkinContent> RewardSkins;
};

class SkinContentReader {
public:
    // Every skin at most once across both lists; Default among the start skins; each opening level in the level
    // table and opening nothing else (no form, palette or other skin).
    static SkinsContent Load(const std::filesystem::path& directory, const std::vector<Levels::LevelInfo>& levels,
                             const std::vector<Forms::InternalFormReward>& rewardForms,
                             const PalettesContent& palettes);
};

}  // namespace Quillo::Content
