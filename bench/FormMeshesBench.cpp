// What the window makes at start for the forms: every figure mesh, and one hole mask from a mesh.
#include <benchmark/benchmark.h>

#include "engine/RenderContract.h"
#include "forms/InternalForms.h"
#include "render/HoleMask.h"
#include "scene/FormMeshRecipes.h"

namespace {

using Quillo::Forms::InternalForms;
using Quillo::Render::HoleMask;
using Quillo::SceneSetup::FormMeshRecipes;

void BM_AllFormMeshes(benchmark::State& state) {
    std::size_t triangles = 0;
    for (auto _ : state) {
        const auto meshes = FormMeshRecipes::Catalogue();
        triangles = 0;
        for (int form = 1; form <= Quillo::Forms::InternalFormsMax; ++form)
            triangles += meshes
                             ->Find(Quillo::Engine::RenderContract::FigureMeshName(
                                 Quillo::Forms::ToString(static_cast<InternalForms>(form))))
                             ->TriangleCount();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_AllFormMeshes)->Unit(benchmark::kMillisecond);

// The torus knot, the form with the most triangles.
void BM_HoleMask(benchmark::State& state) {
    const auto mesh = FormMeshRecipes::Build(InternalForms::TorusKnot);
    for (auto _ : state) benchmark::DoNotOptimize(HoleMask::Build(mesh, "TorusKnot"));
    state.counters["triangles"] = static_cast<double>(mesh.TriangleCount());
}
BENCHMARK(BM_HoleMask)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
