// The wall skin catalogue: the start skins and the reward skins, and which of them are open.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/LevelData.h"
#include "walls/textures/WallSkin.h"
#include "walls/textures/WallSkinReward.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::Walls::Textures {

class WallSkinData : public Engine::Component {
public:
    struct Settings {
        std::vector<WallSkin> startWallSkins;
        std::vector<WallSkinReward> wallSkinsRewards;
        Engine::Ref<Levels::LevelData> levelData;
    };
    WallSkinData() = default;
    explicit WallSkinData(Settings settings) : _settings(std::move(settings)) {}

    // The record of this skin, or none when the catalogue has none. It lives as long as the component.
    const WallSkin* GetWallSkin(WallSkins skin) const;
    const std::vector<WallSkinReward>& GetAllRewards() const { return _settings.wallSkinsRewards; }
    // Start skins in authored order, then the reward skins open at the current level (ordered by opening
    // level, ties in authored order, when withSort). The records live as long as the component.
    std::vector<const WallSkin*> GetAllOpened(bool withSort) const;
    // A start skin is open; a reward skin once its opening level's row is reached; any other is not.
    bool IsOpen(WallSkins skin) const;
    const std::vector<const WallSkin*>& AllWallSkins() const { return _allWallSkins; }

protected:
    void Awake() override;

private:
    Settings _settings;
    std::vector<const WallSkin*> _allWallSkins;
    std::map<WallSkins, const WallSkin*> _wallSkinsDict;
};

}  // namespace Quillo::Walls::Textures
