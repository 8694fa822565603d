// Keeps the colour palette in use, which newly built walls and figures take their colours from.
#pragma once

#include <utility>

#include "engine/Component.h"
#include "progression/ColorPallete.h"

namespace Quillo::Colors {

class ColorPalletePicker : public Engine::Component {
public:
    const ColorPallete& GetPicked() const { return _pickedPallete; }
    // Until the palette catalogue and the stored preference choose it, the scene sets it here.
    void SetPickedPallete(ColorPallete pallete) { _pickedPallete = std::move(pallete); }

private:
    ColorPallete _pickedPallete;
};

}  // namespace Quillo::Colors
