// Installs the catalogues (levels, forms, palettes, wall skins, rewards, experience), the timed save, the palette with the
// sky and fog it paints, and the run's statistics and reward meter.
#pragma once

#include "scene/SceneAssets.h"
#include "scene/SceneOptions.h"
#include "scene/installers/SceneLayout.h"

namespace Quillo::Engine {
class RenderSettings;
}
namespace Quillo::Levels {
class LevelData;
class SessionExperienceAdder;
}  // namespace Quillo::Levels
namespace Quillo::Forms {
class InternalFormData;
}
namespace Quillo::Colors {
class ColorPalleteChanger;
class ColorPalleteData;
class ColorPalletePicker;
}  // namespace Quillo::Colors
namespace Quillo::Rewards {
class RewardData;
class SessionRewardMeter;
}  // namespace Quillo::Rewards
namespace Quillo::Walls::Textures {
class WallSkinData;
}
namespace Quillo::Statistics {
class SessionSummaryCollector;
}

namespace Quillo::SceneSetup {

struct ProgressionHandles {
    Levels::LevelData* levelData = nullptr;
    Forms::InternalFormData* formData = nullptr;
    Colors::ColorPalleteData* paletteData = nullptr;
    Rewards::RewardData* rewardData = nullptr;
    // The wall skin catalogue; its reward skins are in the reward list.
    Walls::Textures::WallSkinData* wallSkinData = nullptr;
    Levels::SessionExperienceAdder* experienceAdder = nullptr;
    Colors::ColorPalletePicker* palettePicker = nullptr;
    // Repaints the sky, the fog, the walls and the figure; the walls and the player installers give it theirs.
    Colors::ColorPalleteChanger* paletteChanger = nullptr;
    Engine::RenderSettings* renderSettings = nullptr;
    Statistics::SessionSummaryCollector* statistics = nullptr;
    Rewards::SessionRewardMeter* rewardMeter = nullptr;
};

ProgressionHandles InstallProgression(const SceneLayout& layout, SceneAssets& assets, const SceneStores& stores);

}  // namespace Quillo::SceneSetup
