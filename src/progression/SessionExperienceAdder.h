// The one way run-time experience is paid: looks up what a wall, near miss or combo is worth, pays and reports it.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "progression/ExperienceRewardSettings.h"
#include "progression/LevelData.h"

namespace Quillo::Levels {

class SessionExperienceAdder : public Engine::Component {
public:
    void SetLevelData(Engine::Ref<LevelData> levelData) { _levelData = levelData; }
    void SetExperienceRewardSettings(Engine::Ref<ExperienceRewardSettings> settings) {
        _experienceRewardSettings = settings;
    }

    // Each pays its amount into LevelData, then raises OnAddExperience with it (also for 0).
    void AddExperience(std::int32_t experience);
    std::int32_t AddForPassingWall(std::int32_t wallPoint);
    std::int32_t AddForSoClose(std::int32_t wallPoint);
    // combo times the combo table's value at wallPoint (the number of walls passed in the run).
    std::int32_t AddForCombo(std::int32_t wallPoint, std::int32_t combo);

    Engine::Event<std::int32_t> OnAddExperience;

protected:
    void Awake() override;

private:
    void Pay(std::int32_t amount);

    Engine::Ref<LevelData> _levelData;
    Engine::Ref<ExperienceRewardSettings> _experienceRewardSettings;
};

}  // namespace Quillo::Levels
