// The authored step tables that say what a passed wall, a near miss and a run's best combo are worth.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/Component.h"
#include "session/KeyValueModel.h"

namespace Quillo::Levels {

class ExperienceRewardSettings : public Engine::Component {
public:
    using Table = Common::KeyValueTable<std::int32_t, std::int32_t>;

    // Keyed by the passed wall's number (the first wall of a run is 1).
    std::int32_t GetExperienceForWall(std::int32_t wallPoint) const;
    // Keyed by the number of the wall where the near miss happened.
    std::int32_t GetExperienceForSoClose(std::int32_t wallPoint) const;
    // Keyed by the number of walls passed in the run; paid once per near miss of the best combo.
    std::int32_t GetExperienctForMaxCombo(std::int32_t key) const;

    const Table& PointsExperienceWall() const { return _pointsExperienceWall; }
    void SetPointsExperienceWall(Table table) { _pointsExperienceWall = std::move(table); }
    const Table& PointsExperienceSoClose() const { return _pointsExperienceSoClose; }
    void SetPointsExperienceSoClose(Table table) { _pointsExperienceSoClose = std::move(table); }
    const Table& PointsExperienceMaxCombo() const { return _pointsExperienceMaxCombo; }
    void SetPointsExperienceMaxCombo(Table table) { _pointsExperienceMaxCombo = std::move(table); }

private:
    Table _pointsExperienceWall;
    Table _pointsExperienceSoClose;
    Table _pointsExperienceMaxCombo;
};

}  // namespace Quillo::Levels
