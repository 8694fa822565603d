// The palette catalogue: the start palettes and the reward palettes, and which of them are open.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/ColorPallete.h"
#include "progression/ColorPalleteReward.h"
#include "progression/LevelData.h"

namespace Quillo::Colors {

class ColorPalleteData : public Engine::Component {
public:
    // Authored before the component wakes.
    void SetStartColorPalletes(std::vector<ColorPallete> palletes) { _startColorPalletes = std::move(palletes); }
    void SetColorPalletesRewards(std::vector<ColorPalleteReward> rewards) {
        _colorPalletesRewards = std::move(rewards);
    }
    void SetLevelData(Engine::Ref<Levels::LevelData> levelData) { _levelData = levelData; }

    // The palette of this type, or none.
    std::optional<ColorPallete> GetPallete(ColorPalletes pallete) const;
    const std::vector<ColorPalleteReward>& GetAllRewards() const { return _colorPalletesRewards; }
    // A start palette is open; a reward palette once its opening level's row is reached.
    bool IsOpen(ColorPalletes pallete) const;
    // Start palettes in authored order, then the reward palettes opened by level number (ordered by opening
    // level, ties in authored order, when withSort).
    std::vector<ColorPallete> GetAllOpened(bool withSort) const;
    const std::vector<ColorPallete>& AllColorPalletes() const { return _allColorPalletes; }

protected:
    void Awake() override;

private:
    std::vector<ColorPallete> _startColorPalletes;
    std::vector<ColorPalleteReward> _colorPalletesRewards;
    Engine::Ref<Levels::LevelData> _levelData;
    std::vector<ColorPallete> _allColorPalletes;
    std::map<ColorPalletes, ColorPallete> _colorPalletesDict;
};

}  // namespace Quillo::Colors
