/*
 * Builds live missions from records. GetRandomDailyMission has the generator make a new record and
 * passes it to GetDailyMission, which DailyMissionCreator also calls directly for saved records,
 * so both kinds are wired to the same detector, level data and experience adder.
 */
#include "missions/DailyMissionFactory.h"

#include "engine/Random.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "forms/InternalFormData.h"
#include "missions/InternalFormDailyMission.h"
#include "player/detectors/WallPassingDetector.h"

namespace Quillo::DailyMissions::Core {
namespace {

constexpr auto FirstType = static_cast<int>(DailyMissionType::InternalForm);
constexpr auto LastType = static_cast<int>(DailyMissionType::InternalForm);

}  // namespace

// The detector is read whenever a mission is created, so a change applies to missions made from
// then on.
void DailyMissionFactory::SetWallPassingDetector(Player::Detectors::WallPassingDetector* detector) {
    _settings.wallPassingDetector = detector;
}

void DailyMissionFactory::Awake() {
    Engine::RequireRef(*this, _settings.wallPassingDetector, "wallPassingDetector");
    Engine::RequireRef(*this, _settings.internalFormData, "internalFormData");
    Engine::RequireRef(*this, _settings.levelData, "levelData");
    Engine::RequireRef(*this, _settings.sessionExperienceAdder, "sessionExperienceAdder");
    // Built here because it needs the scene's random source. DailyMissionCreator fills its places
    // in its own Awake, so this one has to run earlier: without the generator
    // GetRandomDailyMission returns null and the filling stops.
    _dailyMissionModelGenerator.emplace(_settings.internalFormData.Get(), _settings.levelData.Get(),
                                        &GetScene().GetRandom());
}

std::unique_ptr<DailyMission> DailyMissionFactory::GetRandomDailyMission(
    const ActiveDailyMissionsContainer& container) const {
    if (!_dailyMissionModelGenerator) return nullptr;
    // From the smallest value included to the largest excluded: with one type, always that one.
    const auto type = static_cast<DailyMissionType>(GetScene().GetRandom().Range(FirstType, LastType));
    auto model = _dailyMissionModelGenerator->GetDailyMissionModel(type, container);
    if (!model) return nullptr;
    return GetDailyMission(std::move(model));
}

// The mission shares the given record, so its progress shows in the saved list. Null for a missing
// record or another type, which callers must check.
std::unique_ptr<DailyMission> DailyMissionFactory::GetDailyMission(std::shared_ptr<DailyMissionModel> model) const {
    if (!model || model->Type() != DailyMissionType::InternalForm) return nullptr;
    return std::make_unique<DailyMissions::InternalFormDailyMission>(
        std::move(model), _settings.wallPassingDetector.Get(), _settings.levelData.Get(),
        _settings.sessionExperienceAdder.Get());
}

// False also for a record without a form and while no form data is set.
bool DailyMissionFactory::IsInCatalogue(std::optional<Forms::InternalForms> form) const {
    return form && _settings.internalFormData && _settings.internalFormData->TryGet(*form) != nullptr;
}

}  // namespace Quillo::DailyMissions::Core
