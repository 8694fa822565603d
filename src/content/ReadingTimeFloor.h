// The floor on the time the player has to read a hole: the seconds between two wall passes, checked over the pace
// and wall-gap tables together.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "content/BiomesContent.h"
#include "content/GameContent.h"

namespace Quillo::Content {

class ReadingTimeFloor {
public:
    // The tightest moment of a run the tables allow: the run's points, the shortest gap a wall can stand at then,
    // the speed it is flown at, and what set them (the file and entry of the gap cut that matters most).
    struct Tightest {
        std::int32_t points = 0;
        float gap = 0.0f;
        float speed = 1.0f;
        std::string file;
        std::string entry;
        float Seconds() const { return gap / speed; }
    };

    // Looks at every moment of a run where one of the values changes. A wall passed at some points was placed up to
    // the spawner's walls-ahead count earlier, and a gap biome keeps the cut it drew at creation for its whole
    // lifetime, so each moment takes the largest cut of that window. startSpeed is the speed before the speed
    // table's first key.
    static Tightest Find(const PaceContent& pace, const BiomesContent& biomes, float startSpeed);

    // Throws a ContentError naming the entry when some moment of a run leaves less than the floor.
    static void Check(const PaceContent& pace, const BiomesContent& biomes, const std::filesystem::path& directory,
                      float startSpeed);
};

}  // namespace Quillo::Content
