#include "missions/InternalFormDailyMission.h"

#include "player/detectors/WallPassingDetector.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"

namespace Quillo::DailyMissions {

InternalFormDailyMission::InternalFormDailyMission(std::shared_ptr<Core::DailyMissionModel> model,
                                                   Player::Detectors::WallPassingDetector* wallPassingDetector,
                                                   Levels::LevelData* levelData,
                                                   Levels::SessionExperienceAdder* sessionExperienceAdder)
    : DailyMission(levelData, sessionExperienceAdder), _wallPassingDetector(wallPassingDetector) {
    SetModel(std::move(model));
    if (auto* detector = _wallPassingDetector.Get())
        _passingToken = detector->OnWallPassing.Subscribe([this](Walls::Wall& wall) { CheckWall(wall); });
}

InternalFormDailyMission::~InternalFormDailyMission() { Dispose(); }

void InternalFormDailyMission::Dispose() {
    if (auto* detector = _wallPassingDetector.Get()) detector->OnWallPassing.Unsubscribe(&_passingToken);
    _passingToken = {};
}

// A record rebuilt already completed keeps its subscription until the first wall of its form, which it does
// not count: Increase does nothing once the count has reached the total.
void InternalFormDailyMission::CheckWall(Walls::Wall& wall) {
    const auto& model = Model();
    if (!model) return;
    const auto* panel = wall.WallInternalDetail();
    if (!panel || !model->InternalForm() || panel->InternalForm() != *model->InternalForm()) return;
    Increase();
    if (model->IsCompleted()) Dispose();
}

}  // namespace Quillo::DailyMissions
