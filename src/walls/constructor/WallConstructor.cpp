/*
 * Builds up a wall in steps: BeginConstruct names the wall, the Add calls collect choices, and
 * Construct applies them and returns the wall. The choices are templates and settings held in
 * members until then; nothing is instantiated before Construct. Dispose clears them after each
 * wall, so one constructor can serve many walls in turn, one at a time.
 */
#include "walls/constructor/WallConstructor.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "progression/ColorPalletePicker.h"
#include "walls/constructor/details/WallExternalDetail.h"
#include "walls/constructor/details/WallExternalDetailsContainer.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/constructor/details/WallInternalDetailsContainer.h"
#include "walls/constructor/presets/WallPreset.h"
#include "walls/handlers/WallEventsHandler.h"
#include "walls/textures/BorderTexturesContainer.h"
#include "walls/textures/WallSkinTexturePicker.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace Quillo::Walls::Constructor {

WallConstructor::WallConstructor(Settings settings) : _settings(std::move(settings)) {}

void WallConstructor::Awake() {
    Engine::RequireRef(*this, _settings.internalDetailsContainer, "internalDetailsContainer");
    Engine::RequireRef(*this, _settings.externalDetailsContainer, "externalDetailsContainer");
    Engine::RequireRef(*this, _settings.borderTextures, "borderTextures");
    Engine::RequireRef(*this, _settings.skinTexturePicker, "skinTexturePicker");
    Engine::RequireRef(*this, _settings.colorPalletePicker, "colorPalletePicker");
}

WallConstructor& WallConstructor::BeginConstruct(Wall& wall) {
    // Beginning again before Construct drops the choices collected for the earlier wall. That wall
    // itself is not destroyed.
    if (_wall) Dispose();
    _wall = &wall;
    return *this;
}

// Needs BeginConstruct first when the preset uses a form definer, because the definer is asked
// about the current wall and is skipped without one. A preset with no external form, no internal
// form or no effects leaves the matching earlier choice as it was.
WallConstructor& WallConstructor::AddByPreset(const Presets::WallPreset& preset) {
    if (preset.ExternalForm() != Forms::ExternalForms::None) AddExternalDetail(preset.ExternalForm());

    if (preset.InternalForm() != Forms::InternalForms::None) {
        AddInternalDetail(preset.InternalForm());
    } else if (auto* definer = preset.InternalFormDefiner(); definer && _wall) {
        // The wall is not in the spawned-wall container yet, so the container's last wall is its predecessor.
        AddInternalDetail(definer->Define(*_wall));
    }

    // Unlike the forms and effects, the kind and the handler are overwritten even when the preset
    // has none to offer, so an AddEventHandler call meant to win must come after AddByPreset.
    _wallType = preset.WallType();
    _wallEventsHandler = preset.WallEventsHandler();
    if (preset.WallVFXs()) AddStartVisualEffects(*preset.WallVFXs());
    return *this;
}

WallConstructor& WallConstructor::AddExternalDetail(Forms::ExternalForms externalForm) {
    // The last call wins, and without a container the choice is cleared rather than kept.
    _externalDetail =
        _settings.externalDetailsContainer ? _settings.externalDetailsContainer->Get(externalForm) : nullptr;
    return *this;
}

WallConstructor& WallConstructor::AddInternalDetail(Forms::InternalForms internalForm) {
    _internalDetail =
        _settings.internalDetailsContainer ? _settings.internalDetailsContainer->Get(internalForm) : nullptr;
    return *this;
}

WallConstructor& WallConstructor::AddEventHandler(Handlers::Core::WallEventsHandler* handler) {
    _wallEventsHandler = handler;
    return *this;
}

WallConstructor& WallConstructor::AddStartVisualEffects(std::vector<VFX::WallVFXs> effects) {
    _wallVFXs = std::move(effects);
    return *this;
}

Wall* WallConstructor::Construct() {
    Wall* wall = _wall.Get();
    // With no wall to build on, the collected choices are dropped too, so they cannot leak into
    // the next one. Callers must expect null.
    if (!wall) {
        Dispose();
        return nullptr;
    }
    Engine::Scene& scene = wall->GetScene();
    Engine::GameObject& wallObject = wall->GetGameObject();

    // 1-3: the details, dressed in the picked skin.
    const Textures::WallSkin* skin = _settings.skinTexturePicker ? _settings.skinTexturePicker->GetPicked() : nullptr;

    Details::WallExternalDetail* frame = nullptr;
    if (_externalDetail) {
        // The copy becomes a child of the wall, and the skin is set on that copy, not on the
        // shared template. The frame's own form picks the texture; with no skin or no matching
        // texture it keeps what the template had.
        frame = scene.Instantiate(*_externalDetail, wallObject).GetComponent<Details::WallExternalDetail>();
        if (frame && skin)
            if (auto texture = skin->Textures().GetExternalTexture(frame->ExternalForm()))
                frame->SetSkinTexture(texture);
    }

    Details::WallInternalDetail* panel = nullptr;
    if (_internalDetail) {
        panel = scene.Instantiate(*_internalDetail, wallObject).GetComponent<Details::WallInternalDetail>();
        // Without an outline for the hole form the panel keeps its template textures, skin included.
        if (panel && skin && _settings.borderTextures) {
            if (auto border = _settings.borderTextures->Get(_internalDetail->InternalForm())) {
                // Border and skin go on together, so the skin's internal texture is applied only
                // where an outline was found for this form.
                panel->SetBorderTexture(border);
                if (const auto& internal = skin->Textures().GetInternalTexture()) panel->SetSkinTexture(internal);
            }
        }
    }

    // 4-5: the wall learns its details and its kind.
    wall->InitializeDetails(panel, frame);
    wall->SetWallType(_wallType);

    // 6-7: the palette and the start effects, an empty list included.
    if (_wallVFXs) {
        // A list that was never set skips this block, colours included, while an empty one still
        // sets the colours and calls Display with no effects. The colours go in first so that they
        // are in place when Display runs.
        if (VFX::WallVFXVisualizer* visualizer = wall->WallVFXVisualizer()) {
            if (const Colors::ColorPalletePicker* palettes = _settings.colorPalletePicker.Get())
                visualizer->SetColors(palettes->GetPicked());
            visualizer->Display(*_wallVFXs);
        }
    }

    // 8: the handler sees a finished wall; the switch-form handler turns spawning off here.
    if (_wallEventsHandler) _wallEventsHandler->Activate(*wall);

    // Clears the choices once the handler has returned; the local pointer still holds the finished
    // wall for the caller.
    Dispose();
    return wall;
}

// Forgets the current wall and its choices without destroying any scene object. The containers and
// pickers in _settings stay for the next wall.
void WallConstructor::Dispose() {
    _wall = nullptr;
    _wallType = WallTypes::Common;
    _externalDetail = nullptr;
    _internalDetail = nullptr;
    _wallEventsHandler = nullptr;
    // Unlike the template choices, a start-effects list left over would dress the next wall in another
    // preset's effects, so it goes too.
    _wallVFXs.reset();
}

}  // namespace Quillo::Walls::Constructor
