// The colour palettes; the preference store and authored data keep the values.
#pragma once

#include <cstdint>

namespace Quillo::Colors {

enum class ColorPalletes : std::int32_t {
    Destiny = 0,
    Venom = 1,
    EmeraldRuby = 2,
    Thorn = 3,
    Synthwave = 4,
    Duality = 5,
    Fluorescent = 6,
    Rarity = 7,
    Midnight = 8,
    Freeze = 9,
    Sprunk = 10,
    Vintage = 11,
    RoyalViolet = 12,
    Original = 13,
};

}  // namespace Quillo::Colors
