// One row of the authored level table: a level number and the experience that reaches it.
#pragma once

#include <cstdint>

namespace Quillo::Levels {

class LevelInfo {
public:
    LevelInfo() = default;
    LevelInfo(std::int32_t level, std::int32_t experienceNeeded) : _level(level), _experienceNeeded(experienceNeeded) {}

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }
    // Gathered from 0 after the previous level was reached.
    std::int32_t ExperienceNeeded() const { return _experienceNeeded; }
    void SetExperienceNeeded(std::int32_t experienceNeeded) { _experienceNeeded = experienceNeeded; }

    friend bool operator==(const LevelInfo&, const LevelInfo&) = default;

private:
    std::int32_t _level = 0;
    std::int32_t _experienceNeeded = 0;
};

}  // namespace Quillo::Levels
