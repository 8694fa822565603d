// The daily mission that counts passed walls whose hole has one given form.
#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "missions/DailyMission.h"

namespace Quillo::Player::Detectors {
class WallPassingDetector;
}
namespace Quillo::Walls {
class Wall;
}

namespace Quillo::DailyMissions {

class InternalFormDailyMission : public Core::DailyMission {
public:
    InternalFormDailyMission(std::shared_ptr<Core::DailyMissionModel> model,
                             Player::Detectors::WallPassingDetector* wallPassingDetector, Levels::LevelData* levelData,
                             Levels::SessionExperienceAdder* sessionExperienceAdder);
    ~InternalFormDailyMission() override;

    // Drops the detector subscription, if it is still held.
    void Dispose() override;
    bool IsSubscribed() const { return static_cast<bool>(_passingToken); }

private:
    void CheckWall(Walls::Wall& wall);

    Engine::Ref<Player::Detectors::WallPassingDetector> _wallPassingDetector;
    Engine::EventToken _passingToken;
};

}  // namespace Quillo::DailyMissions
