/*
 * Joins the start and reward palettes, on waking, into one list and a map by type. Lookups by type
 * read the map, so they find nothing before that and also return palettes that are still locked.
 * Whether a palette is open is worked out on each call from the authored lists and the level data,
 * so it follows level gains without a rebuild.
 */
#include "progression/ColorPalleteData.h"

#include <algorithm>

#include "engine/RequiredRef.h"

namespace Quillo::Colors {

void ColorPalleteData::Awake() {
    Engine::RequireRef(*this, _levelData, "levelData");
    _allColorPalletes.clear();
    _colorPalletesDict.clear();
    _allColorPalletes.insert(_allColorPalletes.end(), _startColorPalletes.begin(), _startColorPalletes.end());
    // The cast copies just the palette part of each reward; its opening level stays behind in the
    // reward list, where IsOpen and GetAllOpened read it.
    for (const auto& reward : _colorPalletesRewards)
        _allColorPalletes.push_back(static_cast<const ColorPallete&>(reward));
    // The content loader refuses a palette authored twice; the first one wins should one slip through.
    for (const auto& pallete : _allColorPalletes) _colorPalletesDict.emplace(pallete.Type(), pallete);
}

std::optional<ColorPallete> ColorPalleteData::GetPallete(ColorPalletes pallete) const {
    const auto it = _colorPalletesDict.find(pallete);
    if (it == _colorPalletesDict.end()) return std::nullopt;
    return it->second;
}

bool ColorPalleteData::IsOpen(ColorPalletes pallete) const {
    if (std::any_of(_startColorPalletes.begin(), _startColorPalletes.end(),
                    [&](const ColorPallete& start) { return start.Type() == pallete; }))
        return true;
    const auto reward = std::find_if(_colorPalletesRewards.begin(), _colorPalletesRewards.end(),
                                     [&](const ColorPalleteReward& r) { return r.Type() == pallete; });
    if (reward == _colorPalletesRewards.end()) return false;
    // Compares positions in the level table, whereas GetAllOpened compares level numbers. Without
    // level data every reward palette counts as closed.
    const Levels::LevelData* levels = _levelData.Get();
    return levels != nullptr && levels->IsAchivedLevel(reward->OpeningLevel());
}

std::vector<ColorPallete> ColorPalleteData::GetAllOpened(bool withSort) const {
    std::vector<ColorPallete> opened(_startColorPalletes.begin(), _startColorPalletes.end());
    const Levels::LevelData* levels = _levelData.Get();
    // Without level data the level is 0, so a reward opening at 3 is left out.
    const std::int32_t current = levels != nullptr ? levels->CurrentLevel() : 0;
    std::vector<const ColorPalleteReward*> rewards;
    for (const auto& reward : _colorPalletesRewards)
        if (reward.OpeningLevel() <= current) rewards.push_back(&reward);
    // Sorts the rewards alone, so the start palettes stay in front.
    if (withSort)
        std::stable_sort(rewards.begin(), rewards.end(), [](const ColorPalleteReward* a, const ColorPalleteReward* b) {
            return a->OpeningLevel() < b->OpeningLevel();
        });
    for (const auto* reward : rewards) opened.push_back(static_cast<const ColorPallete&>(*reward));
    return opened;
}

}  // namespace Quillo::Colors
