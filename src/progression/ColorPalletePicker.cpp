/*
 * Turns a requested palette type into one that may be used, then keeps, stores and applies it.
 * Waking sends the stored type through the same Pick as any later choice, so a stored palette that
 * is no longer open is replaced too. The catalogue must have woken first, as its map is filled
 * then.
 */
#include "progression/ColorPalletePicker.h"

#include "engine/RequiredRef.h"
#include "progression/ColorPalleteChanger.h"
#include "progression/ColorPalleteData.h"
#include "repository/PickedRepository.h"

namespace Quillo::Colors {

void ColorPalletePicker::SetColorPalleteData(ColorPalleteData* data) { _colorPalleteData = data; }

void ColorPalletePicker::SetColorPalleteChanger(ColorPalleteChanger* changer) { _colorPalleteChanger = changer; }

void ColorPalletePicker::Awake() {
    Engine::RequireRef(*this, _colorPalleteData, "colorPalleteData");
    Engine::RequireRef(*this, _colorPalleteChanger, "colorPalleteChanger");
    if (_colorPalleteData) Pick(Repository::PickedRepository(_preferences).GetPickedColorPallete());
}

ColorPalletes ColorPalletePicker::Pick(ColorPalletes palleteType) {
    const ColorPalleteData* data = _colorPalleteData.Get();
    if (data == nullptr) return _pickedPallete.Type();
    auto pallete = data->GetPallete(palleteType);
    // The fallback is not itself checked for being open.
    if (!pallete || !data->IsOpen(palleteType)) pallete = data->GetPallete(ColorPalletes::Original);
    // The content always holds Original; without it the palette in use stays.
    if (!pallete) return _pickedPallete.Type();
    _pickedPallete = *pallete;
    // Stores the palette really used, so a refused request overwrites the stored type with
    // Original.
    Repository::PickedRepository(_preferences).SavePickedColorPallete(_pickedPallete.Type());
    if (ColorPalleteChanger* changer = _colorPalleteChanger.Get()) changer->ChangePallete(_pickedPallete);
    return _pickedPallete.Type();
}

}  // namespace Quillo::Colors
