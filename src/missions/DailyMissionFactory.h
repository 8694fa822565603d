// Makes live daily missions: new random ones, and live missions around saved records.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "missions/DailyMission.h"
#include "missions/DailyMissionModelGenerator.h"

namespace Quillo::Player::Detectors {
class WallPassingDetector;
}
namespace Quillo::Forms {
class InternalFormData;
}

namespace Quillo::DailyMissions::Core {

class ActiveDailyMissionsContainer;

class DailyMissionFactory : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Player::Detectors::WallPassingDetector> wallPassingDetector;
        Engine::Ref<Forms::InternalFormData> internalFormData;
        Engine::Ref<Levels::LevelData> levelData;
        Engine::Ref<Levels::SessionExperienceAdder> sessionExperienceAdder;
    };
    DailyMissionFactory() = default;
    explicit DailyMissionFactory(Settings settings) : _settings(std::move(settings)) {}
    void SetWallPassingDetector(Player::Detectors::WallPassingDetector* detector);

    // A new mission of a random type, drawn against the missions in the container; none when no record can
    // be made (no open form).
    std::unique_ptr<DailyMission> GetRandomDailyMission(const ActiveDailyMissionsContainer& container) const;
    // The live mission for a record, new or loaded; none for a type the game has no mission for.
    std::unique_ptr<DailyMission> GetDailyMission(std::shared_ptr<DailyMissionModel> model) const;

    // Whether a record's form is one of the catalogue's: a record asking for none, or for a form the catalogue
    // lacks, could never count a wall.
    bool IsInCatalogue(std::optional<Forms::InternalForms> form) const;

    const DailyMissionModelGenerator* Generator() const {
        return _dailyMissionModelGenerator ? &*_dailyMissionModelGenerator : nullptr;
    }

protected:
    void Awake() override;

private:
    Settings _settings;
    std::optional<DailyMissionModelGenerator> _dailyMissionModelGenerator;
};

}  // namespace Quillo::DailyMissions::Core
