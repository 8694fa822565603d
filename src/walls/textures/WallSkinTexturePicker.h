// Keeps the wall skin that newly built walls are dressed in, and the player's pick in the preference store.
#pragma once

#include <optional>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "walls/textures/WallSkin.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::Engine {
class PreferenceStore;
}

namespace Quillo::Walls::Textures {

class WallSkinData;

class WallSkinTexturePicker : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<WallSkinData> wallSkinData;
        // Where the pick is kept; none: picks are not kept and the stored value reads as Default.
        Engine::PreferenceStore* preferences = nullptr;
    };
    WallSkinTexturePicker() = default;
    explicit WallSkinTexturePicker(Settings settings) : _settings(std::move(settings)) {}

    // Picks this skin, or Default when the catalogue lacks it or it is not open; stores the result at once and
    // returns the skin actually picked.
    WallSkins Pick(WallSkins wallSkin);
    // The picked skin, or none before anything is picked. Walls copy its textures when they are built.
    const WallSkin* GetPicked() const { return _pickedSkin ? &*_pickedSkin : nullptr; }
    // For scenes without a catalogue (tests and tools): wears this skin as it is; none clears the pick.
    void SetPickedSkin(const WallSkin* skin);

protected:
    // Picks the stored skin.
    void Awake() override;

private:
    Settings _settings;
    std::optional<WallSkin> _pickedSkin;
};

}  // namespace Quillo::Walls::Textures
