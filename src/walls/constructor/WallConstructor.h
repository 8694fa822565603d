// Builds a freshly created wall step by step: details, textures, colours, effects, kind and handler.
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "forms/ExternalForms.h"
#include "forms/InternalForms.h"
#include "walls/Wall.h"
#include "walls/constructor/WallTypes.h"
#include "walls/vfx/WallVFXs.h"

namespace Quillo::Colors {
class ColorPalletePicker;
}
namespace Quillo::Walls::Textures {
class BorderTexturesContainer;
class WallSkinTexturePicker;
}  // namespace Quillo::Walls::Textures
namespace Quillo::Walls::Handlers::Core {
class WallEventsHandler;
}

namespace Quillo::Walls::Constructor {

namespace Presets {
class WallPreset;
}
namespace Details {
class WallExternalDetailTemplate;
class WallExternalDetailsContainer;
class WallInternalDetailTemplate;
class WallInternalDetailsContainer;
}  // namespace Details

class WallConstructor : public Engine::Component {
public:
    // The authored references; the containers are assets that outlive the scene, the pickers scene components.
    struct Settings {
        const Details::WallInternalDetailsContainer* internalDetailsContainer = nullptr;
        const Details::WallExternalDetailsContainer* externalDetailsContainer = nullptr;
        const Textures::BorderTexturesContainer* borderTextures = nullptr;
        Engine::Ref<Textures::WallSkinTexturePicker> skinTexturePicker;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
    };
    WallConstructor() = default;
    explicit WallConstructor(Settings settings);

    // Starts a build; choices still held from an unfinished build are dropped first.
    WallConstructor& BeginConstruct(Wall& wall);
    // Frame, hole (fixed, or from the preset's rule), kind, handler and start effects of the preset.
    WallConstructor& AddByPreset(const Presets::WallPreset& preset);
    // The first frame template of that shape; none if the container has none.
    WallConstructor& AddExternalDetail(Forms::ExternalForms externalForm);
    // The first hole-panel template of that form; none if the container has none.
    WallConstructor& AddInternalDetail(Forms::InternalForms internalForm);
    WallConstructor& AddEventHandler(Handlers::Core::WallEventsHandler* handler);
    WallConstructor& AddStartVisualEffects(std::vector<VFX::WallVFXs> effects);
    // Builds the held wall: details with skin textures, then the palette and start effects, then the
    // handler's activation. Resets the builder and returns the wall; none when no build was begun.
    Wall* Construct();

protected:
    void Awake() override;

private:
    void Dispose();

    Settings _settings;

    Engine::Ref<Wall> _wall;
    const Details::WallExternalDetailTemplate* _externalDetail = nullptr;
    const Details::WallInternalDetailTemplate* _internalDetail = nullptr;
    Handlers::Core::WallEventsHandler* _wallEventsHandler = nullptr;
    WallTypes _wallType = WallTypes::Common;
    std::optional<std::vector<VFX::WallVFXs>> _wallVFXs;
};

}  // namespace Quillo::Walls::Constructor
