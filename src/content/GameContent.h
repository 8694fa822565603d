// The authored content as loaded and validated from content/*.json, in the game's own record types.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "content/AnimationContent.h"
#include "content/BiomesContent.h"
#include "content/PaletteContentReader.h"
#include "content/SkinContentReader.h"
#include "forms/ExternalForms.h"
#include "forms/InternalFormModel.h"
#include "forms/InternalFormReward.h"
#include "forms/InternalForms.h"
#include "progression/LevelInfo.h"
#include "session/KeyValueModel.h"
#include "walls/constructor/WallTypes.h"

namespace Quillo::Content {

using IntTable = Common::KeyValueTable<std::int32_t, std::int32_t>;

// experience.json: the three step tables of ExperienceRewardSettings.
struct ExperienceContent {
    IntTable PerWall;       // key: the passed wall's number (from 1)
    IntTable PerNearMiss;   // key: the wall's number (from 1)
    IntTable PerBestCombo;  // key: walls passed in the run (from 0); value paid per near miss of the best combo
};

// forms.json: the form catalogue of InternalFormData. Icons are made at start, not authored.
struct FormsContent {
    std::vector<Forms::InternalFormModel> StartForms;
    std::vector<Forms::InternalFormReward> RewardForms;
};

// Which form rule a preset names for walls whose hole it does not fix.
enum class WallFormDefinerKind : std::int32_t { None = 0, Unique = 1, Reward = 2 };
// Which wall event handler serves a preset's walls.
enum class WallEventsHandlerKind : std::int32_t { Common = 0, SwitchForm = 1 };

// One wall preset of presets.json. The wall type follows from the preset's role.
struct WallPresetContent {
    Walls::Constructor::WallTypes WallType = Walls::Constructor::WallTypes::Common;
    Forms::ExternalForms ExternalForm = Forms::ExternalForms::None;
    Forms::InternalForms InternalForm = Forms::InternalForms::None;
    WallFormDefinerKind Definer = WallFormDefinerKind::None;
    WallEventsHandlerKind Handler = WallEventsHandlerKind::Common;
};

// presets.json: the two presets of WallPresetFactory and its switch-form period.
struct WallPresetsContent {
    WallPresetContent Common;
    WallPresetContent SwitchForm;
    std::int32_t SwitchFormSpawnPeriod = 70;
};

using FloatTable = Common::KeyValueTable<std::int32_t, float>;

// pace.json: the exact-key points tables of the speed and the wall gap, the fly-in and the form choice's countdown.
struct PaceContent {
    FloatTable PointsSpeed;     // key: points; value: the figure's speed from then on
    FloatTable PointsDistance;  // key: points; value: the total cut from the base gap from then on
    // The start speed while the player is still at level 0, for a gentler first run; none keeps the usual one.
    std::optional<float> LevelZeroStartSpeed;
    // Not in pace.json: the length of the main camera's fly-in clip (animations/MainCamera.json).
    std::int32_t FlyInMilliseconds = 900;
    float SwitchFormTimerSeconds = 6.0f;
};

// missions.json: the daily missions' cooling-off times and how many missions are on offer.
struct MissionsContent {
    std::vector<std::int32_t> ReloadValueInSeconds;  // at least one, each above 0
    std::int32_t MaxMissionsCount = 3;
};

struct GameContent {
    std::filesystem::path Directory;
    std::vector<Levels::LevelInfo> Levels;  // levels.json, in authored order (LevelData sorts them)
    ExperienceContent Experience;
    FormsContent Forms;
    WallPresetsContent Presets;
    BiomesContent Biomes;  // biomes.json
    PaceContent Pace;
    MissionsContent Missions;
    AnimationCatalogue Animations;  // animations/*.json
    PalettesContent Palettes;       // palettes.json
    SkinsContent Skins;             // skins.json
};

}  // namespace Quillo::Content
