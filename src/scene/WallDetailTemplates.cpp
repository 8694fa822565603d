/*
 * Turns two lists, the hole forms and the frame shapes, into templates that build wall parts and
 * into textures that carry only a name. The hole forms feed both the panels and the outline
 * textures, and the frame shapes feed both the frames and a skin's frame textures, so each pair
 * covers the same set in the same order. A template holds a function that makes the object later;
 * the containers take over the finished lists.
 */
#include "scene/WallDetailTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderContract.h"
#include "forms/ExternalForms.h"
#include "forms/InternalForms.h"
#include "walls/constructor/details/WallExternalDetail.h"
#include "walls/constructor/details/WallInternalDetail.h"

namespace Quillo::SceneSetup {
namespace {

using Walls::Constructor::Details::WallExternalDetail;
using Walls::Constructor::Details::WallExternalDetailTemplate;
using Walls::Constructor::Details::WallInternalDetail;
using Walls::Constructor::Details::WallInternalDetailTemplate;

namespace Contract = Engine::RenderContract;

// A panel fills the frame across the track; figures fit inside a 1.6-unit cube.
constexpr float PanelSize = 2.0f * Contract::PanelHalfSize;

// Both the frame templates and each skin's frame textures loop over this list, so a shape added
// here gets both.
constexpr Forms::ExternalForms FrameShapes[] = {Forms::ExternalForms::Rectangle, Forms::ExternalForms::Rhombus,
                                                Forms::ExternalForms::Circle};

// Sets nothing but the name, so the name alone tells one texture from another. The result is
// shared as const, and its holders cannot rename it.
std::shared_ptr<const Engine::Texture> NamedTexture(std::string name) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = std::move(name);
    return texture;
}

// Casts each whole number from 1 up to and including InternalFormsMax, so the enum has to stay
// without gaps in that range. Value 0 is left out and gets neither a panel nor an outline.
std::vector<Forms::InternalForms> HoleForms() {
    std::vector<Forms::InternalForms> forms;
    for (std::int32_t value = 1; value <= Forms::InternalFormsMax; ++value)
        forms.push_back(static_cast<Forms::InternalForms>(value));
    return forms;
}

WallInternalDetailTemplate MakePanelTemplate(Forms::InternalForms form) {
    const std::string formName(Forms::ToString(form));
    // Each template has its own material; every built panel then makes its own instance on first use.
    auto material = std::make_shared<Engine::Material>(Contract::ShaderKind::WallPanel);
    // The function runs after this call has returned, so it captures copies; the copied shared
    // pointer keeps the material alive as long as the template.
    return WallInternalDetailTemplate(form, "Panel" + formName, [form, formName, material] {
        auto root = std::make_unique<Engine::GameObject>("Panel" + formName);
        // The renderer comes before the detail, which needs its address. Both sit on the same
        // root.
        auto& renderer = root->AddComponent<Engine::MeshRenderer>(Contract::PanelMeshName(formName), material);
        root->AddComponent<WallInternalDetail>(form, &renderer);
        // The panel blocks every figure but one of its hole's form; the switch sphere lets every form through.
        auto& collider = root->AddComponent<Engine::BoxCollider>();
        // The box covers the full panel, twice PanelHalfSize each way; the opening comes from the
        // hole form set below, not from the size.
        collider.SetSize({PanelSize, PanelSize, Contract::PanelThickness});
        collider.SetHoleForm(static_cast<int>(form));
        collider.SetPassesAllForms(form == Forms::InternalForms::SwitchSphere);
        return root;
    });
}

// Works like the panel's template but adds no collider, so a frame by itself blocks no figure.
// Circle, for example, gives an object named "FrameCircle".
WallExternalDetailTemplate MakeFrameTemplate(Forms::ExternalForms shape) {
    const std::string shapeName(Forms::ToString(shape));
    auto material = std::make_shared<Engine::Material>(Contract::ShaderKind::WallFrame);
    return WallExternalDetailTemplate(shape, "Frame" + shapeName, [shape, shapeName, material] {
        auto root = std::make_unique<Engine::GameObject>("Frame" + shapeName);
        auto& renderer = root->AddComponent<Engine::MeshRenderer>(Contract::FrameMeshName(shapeName), material);
        root->AddComponent<WallExternalDetail>(shape, &renderer);
        return root;
    });
}

}  // namespace

Walls::Constructor::Details::WallInternalDetailsContainer MakeWallInternalDetails() {
    std::vector<WallInternalDetailTemplate> panels;
    for (const Forms::InternalForms form : HoleForms()) panels.push_back(MakePanelTemplate(form));
    return Walls::Constructor::Details::WallInternalDetailsContainer(std::move(panels));
}

Walls::Constructor::Details::WallExternalDetailsContainer MakeWallExternalDetails() {
    std::vector<WallExternalDetailTemplate> frames;
    for (const Forms::ExternalForms shape : FrameShapes) frames.push_back(MakeFrameTemplate(shape));
    return Walls::Constructor::Details::WallExternalDetailsContainer(std::move(frames));
}

Walls::Textures::BorderTexturesContainer MakeBorderTextures() {
    std::vector<Walls::Textures::BorderTexture> textures;
    for (const Forms::InternalForms form : HoleForms())
        textures.emplace_back(form, NamedTexture(Contract::BorderTextureName(Forms::ToString(form))));
    return Walls::Textures::BorderTexturesContainer(std::move(textures));
}

// The enum value, not the display name, decides the texture names: WallSkins::Default with Circle
// gives "skin/Default/Circle" whatever name is passed. The name goes only to the finished skin.
Walls::Textures::WallSkin MakeWallSkin(Walls::Textures::WallSkins skin, std::string name) {
    const std::string skinName(Walls::Textures::ToString(skin));
    std::vector<Walls::Textures::ExternalDetailTexture> frames;
    for (const Forms::ExternalForms shape : FrameShapes)
        frames.emplace_back(shape, NamedTexture(Contract::SkinTextureName(skinName, Forms::ToString(shape))));
    return Walls::Textures::WallSkin(
        skin,
        Walls::Textures::DetailsTextureContainer(
            NamedTexture(Contract::SkinTextureName(skinName, Contract::SkinPanelPart)), std::move(frames)),
        std::move(name));
}

Walls::Textures::WallSkin MakeDefaultWallSkin() { return MakeWallSkin(Walls::Textures::WallSkins::Default, "Default"); }

}  // namespace Quillo::SceneSetup
