/*
 * Builds the skin catalogue from two authored lists and answers which skins exist and which are
 * open. Awake has to run before a lookup by skin, because it fills the map, while the questions
 * about open skins read the settings directly.
 */
#include "walls/textures/WallSkinData.h"

#include <algorithm>

#include "engine/RequiredRef.h"

namespace Quillo::Walls::Textures {

void WallSkinData::Awake() {
    Engine::RequireRef(*this, _settings.levelData, "levelData");
    _allWallSkins.clear();
    _wallSkinsDict.clear();
    // These pointers aim into the settings' own vectors, which therefore must not grow or be
    // reassigned afterwards.
    for (const auto& skin : _settings.startWallSkins) _allWallSkins.push_back(&skin);
    for (const auto& reward : _settings.wallSkinsRewards) _allWallSkins.push_back(&reward);
    // The content loader refuses a skin authored twice; the first one wins should one slip through.
    for (const auto* skin : _allWallSkins) _wallSkinsDict.emplace(skin->Skin(), skin);
}

const WallSkin* WallSkinData::GetWallSkin(WallSkins skin) const {
    const auto it = _wallSkinsDict.find(skin);
    return it == _wallSkinsDict.end() ? nullptr : it->second;
}

bool WallSkinData::IsOpen(WallSkins skin) const {
    // Start skins are checked first, so a skin found in both lists is open at any level.
    const auto& starts = _settings.startWallSkins;
    if (std::any_of(starts.begin(), starts.end(), [&](const WallSkin& start) { return start.Skin() == skin; }))
        return true;
    const auto& rewards = _settings.wallSkinsRewards;
    const auto reward =
        std::find_if(rewards.begin(), rewards.end(), [&](const WallSkinReward& r) { return r.Skin() == skin; });
    if (reward == rewards.end()) return false;
    const Levels::LevelData* levels = _settings.levelData.Get();
    // Without level data a reward skin counts as closed.
    return levels != nullptr && levels->IsAchivedLevel(reward->OpeningLevel());
}

std::vector<const WallSkin*> WallSkinData::GetAllOpened(bool withSort) const {
    std::vector<const WallSkin*> opened;
    for (const auto& skin : _settings.startWallSkins) opened.push_back(&skin);
    const Levels::LevelData* levels = _settings.levelData.Get();
    // Without level data the level reads as 0, which leaves only rewards with an opening level of
    // 0 or less.
    const std::int32_t current = levels != nullptr ? levels->CurrentLevel() : 0;
    std::vector<const WallSkinReward*> rewards;
    for (const auto& reward : _settings.wallSkinsRewards)
        if (reward.OpeningLevel() <= current) rewards.push_back(&reward);
    // Opening levels 5, 2, 5 become 2, 5, 5, the two fives keeping their authored order.
    if (withSort)
        std::stable_sort(rewards.begin(), rewards.end(), [](const WallSkinReward* a, const WallSkinReward* b) {
            return a->OpeningLevel() < b->OpeningLevel();
        });
    opened.insert(opened.end(), rewards.begin(), rewards.end());
    return opened;
}

}  // namespace Quillo::Walls::Textures
