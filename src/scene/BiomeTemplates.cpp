/*
 * Turns authored biome entries into templates that can build the biome's object on demand.
 * MakeBiomeTemplates picks the component class and its settings by Kind, and MakeTemplate wraps
 * them in a factory that makes a fresh GameObject with that component on each call. Templates keep
 * the order of the content, and kinds without a component class are skipped.
 */
#include "scene/BiomeTemplates.h"

#include <memory>
#include <string>

#include "biomes/ChangeCameraViewBiome.h"
#include "biomes/DecreaseWallDistanceBiome.h"
#include "biomes/ShakeCameraBiome.h"

namespace Quillo::SceneSetup {
namespace {

using Biomes::Core::BiomeTypes;

template <class TBiome>
Biomes::Core::BiomeTemplate MakeTemplate(const Content::BiomeTemplateContent& biome,
                                         typename TBiome::Settings settings) {
    const std::string name(Biomes::Core::ToString(biome.Kind));
    // Filled in here for all kinds, so the callers pass {} first and add only their own value.
    settings.biome = biome.Biome;
    // The factory captures name and settings by value, because it runs after this call has
    // returned.
    return Biomes::Core::BiomeTemplate(
        name,
        [name, settings] {
            auto root = std::make_unique<Engine::GameObject>(name + "Biome");
            root->AddComponent<TBiome>(settings);
            return root;
        },
        biome.Kind, biome.Biome);
}

}  // namespace

Biomes::Core::BiomeTemplatesContainer MakeBiomeTemplates(const Content::BiomesContent& content) {
    std::vector<Biomes::Core::BiomeTemplate> templates;
    for (const auto& biome : content.Templates) {
        switch (biome.Kind) {
            case BiomeTypes::ChangeCameraView:
                templates.push_back(MakeTemplate<Biomes::ChangeCameraViewBiome>(biome, {{}, biome.Positions}));
                break;
            case BiomeTypes::ShakeCamera:
                templates.push_back(MakeTemplate<Biomes::ShakeCameraBiome>(biome, {{}, biome.ShakePower}));
                break;
            case BiomeTypes::DecreaseWallDistance:
                templates.push_back(
                    MakeTemplate<Biomes::DecreaseWallDistanceBiome>(biome, {{}, biome.DecreaseDistance}));
                break;
            case BiomeTypes::IncreaseSpeed:
            case BiomeTypes::InvisibleWallsBiome: break;  // no implementation; the content loader refuses them
        }
    }
    return Biomes::Core::BiomeTemplatesContainer(std::move(templates));
}

}  // namespace Quillo::SceneSetup
