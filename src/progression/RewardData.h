// The merged reward list of the three catalogues, ordered by opening level: which reward a level opens and which
// reward of a kind comes next.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/IReward.h"
#include "progression/LevelData.h"

namespace Quillo::Forms {
class InternalFormData;
}

namespace Quillo::Rewards {

// The list holds non-owning pointers to the catalogues' own records; the catalogues live in the same scene.
class RewardData : public Engine::Component {
public:
    void SetFormData(Engine::Ref<Forms::InternalFormData> formData) { _formData = formData; }
    void SetLevelData(Engine::Ref<Levels::LevelData> levelData) { _levelData = levelData; }
    // The wall skin and palette catalogues' reward records, in authored order, set before the component wakes.
    // The scene hands in those of the skin catalogue (WallSkinData) and of the palette catalogue (ColorPalleteData).
    void SetWallSkinRewards(std::vector<const IReward*> rewards) { _wallSkinRewards = std::move(rewards); }
    void SetColorPalleteRewards(std::vector<const IReward*> rewards) { _colorPalleteRewards = std::move(rewards); }

    // The first reward in merged order opening at exactly this level, or none.
    const IReward* GetByLevel(std::int32_t level) const;

    // The first reward of class TReward in merged order whose opening level is at least the next level's number;
    // none when there is no next level or no such reward.
    template <class TReward>
    const TReward* GetNext() const {
        if (!_levelData) return nullptr;
        const auto next = _levelData->GetNextLevel();
        if (!next) return nullptr;
        for (const auto* reward : _rewards) {
            const auto* typed = dynamic_cast<const TReward*>(reward);
            if (typed && reward->OpeningLevel() >= next->Level()) return typed;
        }
        return nullptr;
    }

    const std::vector<const IReward*>& Rewards() const { return _rewards; }

protected:
    void Awake() override;

private:
    // Forms, then skins, then palettes, each in authored order, stably sorted by opening level.
    static std::vector<const IReward*> Merge(std::span<const IReward* const> forms,
                                             std::span<const IReward* const> skins,
                                             std::span<const IReward* const> palettes);

    Engine::Ref<Forms::InternalFormData> _formData;
    Engine::Ref<Levels::LevelData> _levelData;
    std::vector<const IReward*> _wallSkinRewards;
    std::vector<const IReward*> _colorPalleteRewards;
    std::vector<const IReward*> _rewards;
};

}  // namespace Quillo::Rewards
