// What the wall skins cost: every skin's two pictures made at start, and one skin's panel texture the renderer
// makes the first time a wall wears it.
#include <benchmark/benchmark.h>

#include "engine/RenderContract.h"
#include "engine/texture/SkinPatterns.h"
#include "scene/SkinIcons.h"
#include "walls/textures/WallSkins.h"

namespace {

using Quillo::Walls::Textures::WallSkins;

void BM_AllSkinPictures(benchmark::State& state) {
    const Quillo::SceneSetup::SkinIcons::Colors colors{{0.9f, 0.9f, 0.95f, 1.0f}, {0.7f, 0.7f, 0.85f, 1.0f}};
    for (auto _ : state)
        for (std::int32_t skin = 0; skin < Quillo::Walls::Textures::WallSkinsCount; ++skin) {
            benchmark::DoNotOptimize(Quillo::SceneSetup::SkinIcons::PaintFlat(static_cast<WallSkins>(skin), colors));
            benchmark::DoNotOptimize(Quillo::SceneSetup::SkinIcons::PaintWall(static_cast<WallSkins>(skin), colors));
        }
}
BENCHMARK(BM_AllSkinPictures)->Unit(benchmark::kMillisecond);

void BM_OneSkinPanelTexture(benchmark::State& state) {
    const auto skin = Quillo::Walls::Textures::ToString(static_cast<WallSkins>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Quillo::Engine::SkinPatterns::Make(skin, Quillo::Engine::RenderContract::SkinPanelPart));
    state.SetLabel(std::string(skin));
}
BENCHMARK(BM_OneSkinPanelTexture)
    ->DenseRange(0, Quillo::Walls::Textures::WallSkinsCount - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
