/*
 * Makes templates whose factories build a complete figure: a root body with one child per box of
 * the form's layout. The box's index ties the parts together, as it names the child, picks the
 * shard mesh and sets the shard's place in the figure's settings. The objects are built when a
 * template's factory runs; only the material is made beforehand.
 */
#include "scene/FigureTemplates.h"

#include <memory>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderContract.h"
#include "engine/Rigidbody.h"
#include "engine/ViewFocus.h"
#include "forms/FigureShapes.h"
#include "player/Layers.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"
#include "player/move/core/PhysicMovingComponent.h"

namespace Quillo::SceneSetup {

namespace {

std::shared_ptr<Engine::Material> MakeShardMaterial() {
    auto material = std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::FigureShard);
    material->SetColor(Figures::FigureShard::DefaultColorParameterName, glm::vec4(1.0f));
    return material;
}

}  // namespace

std::string ShardMeshName(Forms::InternalForms form, std::size_t shard) {
    // FormMeshRecipes::AddTo registers the pieces under names from this same call, so both must
    // keep using it for the meshes to be found.
    return Engine::RenderContract::ShardMeshName(Forms::ToString(form), shard);
}

Figures::FigureTemplate MakeFigureTemplate(Forms::InternalForms form) {
    const std::string name = "Figure" + std::string(Forms::ToString(form));
    // Made outside the factory and captured by it, so the shards of all figures from this template
    // are handed one shared material.
    auto material = MakeShardMaterial();
    return Figures::FigureTemplate(form, name, [form, name, material] {
        auto root = std::make_unique<Engine::GameObject>(name);
        root->SetLayer(Player::LayerIndex(Player::Layers::FigureShard));
        root->AddComponent<Engine::Rigidbody>();  // unit mass, no gravity or drag
        root->AddComponent<Move::Core::PhysicMovingComponent>();

        Figures::Figure::Settings settings;
        settings.type = form;
        const auto boxes = Forms::FigureShapes::Get(form);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            auto& shardObject = root->CreateChild("Shard" + std::to_string(i));
            shardObject.SetLayer(Player::LayerIndex(Player::Layers::FigureShard));
            // The cut pieces have their vertices relative to the box's centre, so this offset puts
            // them back: a vertex at x 0.5 of a box centred at 0.4 is stored as 0.1 and drawn at
            // 0.5.
            shardObject.GetTransform().SetLocalPosition(boxes[i].center);
            // Off while the figure is whole, so that the piece is a collider of the figure's body; the crash
            // switches it on.
            shardObject.AddComponent<Engine::Rigidbody>().SetEnabled(false);
            auto& collider = shardObject.AddComponent<Engine::BoxCollider>();
            collider.SetSize(boxes[i].size);
            // A panel with this form's hole lets the piece through.
            collider.SetBodyForm(static_cast<int>(form));
            shardObject.AddComponent<Engine::MeshRenderer>(ShardMeshName(form, i), material);
            settings.shards.emplace_back(&shardObject.AddComponent<Figures::FigureShard>());
            shardObject.AddComponent<Engine::ViewFocusPart>();
        }
        // Comes after the loop because the settings carry the shards created there.
        root->AddComponent<Figures::Figure>(std::move(settings));
        // Where the renderer's view looks while no camera draws.
        root->AddComponent<Engine::ViewFocus>();
        return root;
    });
}

std::vector<Figures::FigureTemplate> MakeFigureTemplates() {
    std::vector<Figures::FigureTemplate> templates;
    for (std::int32_t value = 1; value <= Forms::InternalFormsMax; ++value) {
        const auto form = static_cast<Forms::InternalForms>(value);
        if (Forms::FigureShapes::IsPlayable(form)) templates.push_back(MakeFigureTemplate(form));
    }
    return templates;
}

}  // namespace Quillo::SceneSetup
