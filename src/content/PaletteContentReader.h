// Reads and checks palettes.json: the start palettes and the palettes that open at a level.
#pragma once

#include <filesystem>
#include <vector>

#include "content/ContentNode.h"
#include "forms/InternalFormReward.h"
#include "progression/ColorPallete.h"
#include "progression/ColorPalleteReward.h"
#include "progression/LevelInfo.h"

namespace Quillo::Content {

struct PalettesContent {
    std::vector<Colors::ColorPallete> StartPalettes;
    std::vector<Colors::ColorPalleteReward> RewardPalettes;
};

class PaletteContentReader {
public:
    // Every palette at most once across both lists; Original among the start palettes; opening levels in
    // the level table, each opening no form and no other palette.
    static PalettesContent Load(const std::filesystem::path& directory, const std::vector<Levels::LevelInfo>& levels,
                                const std::vector<Forms::InternalFormReward>& rewardForms = {});
    // "#RRGGBB" or "#RRGGBBAA".
    static glm::vec4 ReadColor(const ContentNode& node);
};

}  // namespace Quillo::Content
