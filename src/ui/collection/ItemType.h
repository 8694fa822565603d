// The three kinds of entries the collection lists, one tab each.
#pragma once

#include <cstdint>

namespace Quillo::UI::Collection {

enum class ItemType : std::int32_t {
    Figure = 0,
    ColorPallete = 1,
    Skin = 2,
};

}  // namespace Quillo::UI::Collection
