// Keeps the colour palette in use and applies it; newly built walls and figures take their colours from it.
#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/ColorPallete.h"
#include "progression/ColorPalletes.h"

namespace Quillo::Engine {
class PreferenceStore;
}
namespace Quillo::Colors {

class ColorPalleteData;
class ColorPalleteChanger;

class ColorPalletePicker : public Engine::Component {
public:
    // Authored before the component wakes; it picks the stored palette when it wakes.
    void SetColorPalleteData(ColorPalleteData* data);
    void SetColorPalleteChanger(ColorPalleteChanger* changer);

    // Picks this palette, or Original when it names nothing authored or is not open; stores and applies the
    // result and returns its type.
    ColorPalletes Pick(ColorPalletes palleteType);
    const ColorPallete& GetPicked() const { return _pickedPallete; }
    // For scenes without a catalogue (tests and tools): uses this palette as it is.
    void SetPickedPallete(ColorPallete pallete) { _pickedPallete = std::move(pallete); }

    // Where the pick is kept; none: the first open palette, and picks are not kept.
    void SetPreferenceStore(Engine::PreferenceStore* store) { _preferences = store; }

protected:
    void Awake() override;

private:
    Engine::PreferenceStore* _preferences = nullptr;
    Engine::Ref<ColorPalleteData> _colorPalleteData;
    Engine::Ref<ColorPalleteChanger> _colorPalleteChanger;
    ColorPallete _pickedPallete;
};

}  // namespace Quillo::Colors
