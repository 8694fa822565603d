// The least scene that builds walls: forms set, wall container, registry, pickers, and a constructor with the
// real detail templates; the wall template carries a visualizer that logs what it is asked to do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "forms/definers/core/InternalFormDefiner.h"
#include "progression/ColorPalletePicker.h"
#include "scene/WallDetailTemplates.h"
#include "session/ObjectsInScene.h"
#include "walls/Wall.h"
#include "walls/WallTrigger.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/constructor/presets/WallPreset.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/handlers/WallEventsHandler.h"
#include "walls/textures/WallSkinTexturePicker.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace QuilloTest {

using CallLog = std::vector<std::string>;

// Logs palette and effect calls, noting whether the details already wear their skin textures.
class RecordingVisualizer : public Quillo::Walls::VFX::WallVFXVisualizer {
public:
    // Keeps a reference, so the log must outlive every wall made with this visualizer.
    explicit RecordingVisualizer(CallLog& log) : _log(log) {}

    // The entry is written before the base call, so it records the state the constructor left
    // behind. The base call still has to run, as tests read the resulting colours from the
    // materials.
    void SetColors(const Quillo::Colors::ColorPallete& pallete) override {
        _log.push_back(DetailsTextured() ? "colors(textured)" : "colors(bare)");
        WallVFXVisualizer::SetColors(pallete);
    }
    // Logs how many effects were asked for, not which ones. An empty list still leaves an entry,
    // "effects(0)", which tells it apart from no call at all.
    void Display(const std::vector<Quillo::Walls::VFX::WallVFXs>& effects) override {
        _log.push_back("effects(" + std::to_string(effects.size()) + ")");
        WallVFXVisualizer::Display(effects);
    }

private:
    // True only if there is at least one renderer and each of them has a skin texture. One bare
    // detail, or no details, makes the whole wall count as bare.
    bool DetailsTextured() const {
        if (DetailRenderers().empty()) return false;
        for (const auto& renderer : DetailRenderers())
            if (!renderer || !renderer->DrawnMaterial()->GetTexture("SKIN")) return false;
        return true;
    }
    CallLog& _log;
};

// Logs activation, noting whether the wall's panel already shows the palette.
class RecordingHandler : public Quillo::Walls::Handlers::Core::WallEventsHandler {
public:
    explicit RecordingHandler(CallLog& log) : _log(log) {}
    int initializeCount = 0;

protected:
    void VirtualInitialize(Quillo::SessionContainers::ObjectsInScene&) override { ++initializeCount; }
    // Reads the panel's material at the moment of activation, so the entry proves the order of
    // colouring and activation. Only the presence of a border colour is tested, not its value, and
    // a wall without a panel counts as plain.
    void SpawnWallHandle(Quillo::Walls::Wall& wall) override {
        const auto* panel = wall.WallInternalDetail();
        const bool coloured = panel && panel->DetailRenderer()->DrawnMaterial()->GetColor("COLOR_BORDER");
        _log.push_back(coloured ? "activate(coloured)" : "activate(plain)");
    }

private:
    CallLog& _log;
};

// Answers a set form and counts how often it was asked.
class FixedDefiner : public Quillo::Forms::Definers::Core::InternalFormDefiner {
public:
    explicit FixedDefiner(Quillo::Forms::InternalForms answer) : _answer(answer) {}
    int defineCount = 0;
    int initializeCount = 0;
    // The wall of the latest question, or null before the first. It is not owned and is kept for
    // comparing addresses.
    Quillo::Walls::Wall* lastAsked = nullptr;

    // The answer ignores the wall, so a test can tell a form that came from the definer from one
    // fixed in the preset.
    Quillo::Forms::InternalForms Define(Quillo::Walls::Wall& wall) override {
        ++defineCount;
        lastAsked = &wall;
        return _answer;
    }

protected:
    void VirtualInitialize(Quillo::SessionContainers::ObjectsInScene&) override { ++initializeCount; }

private:
    Quillo::Forms::InternalForms _answer;
};

// The factory captures the log by reference and runs for each wall instantiated, so the log must
// live as long as the template is in use.
inline Quillo::Engine::TemplateOf<Quillo::Walls::Wall> MakeRecordingWallTemplate(CallLog& log) {
    using namespace Quillo::Walls;
    return Quillo::Engine::TemplateOf<Wall>("Wall", [&log] {
        auto root = std::make_unique<Quillo::Engine::GameObject>("Wall");
        // The parts are gathered first because Wall takes them in its constructor. The four
        // volumes are child objects, so a constructed wall has four children plus one for each
        // detail.
        Wall::Parts parts;
        parts.visualizer = &root->AddComponent<RecordingVisualizer>(log);
        parts.before = &root->CreateChild("Before").AddComponent<WallTrigger>(WallTriggers::Before, true);
        parts.soClose = &root->CreateChild("SoClose").AddComponent<WallTrigger>(WallTriggers::SoClose, false);
        parts.pass = &root->CreateChild("Pass").AddComponent<WallTrigger>(WallTriggers::Pass, true);
        parts.after = &root->CreateChild("After").AddComponent<WallTrigger>(WallTriggers::After, true);
        root->AddComponent<Wall>(parts);
        return root;
    });
}

// Member order carries the lifetimes. Members are destroyed in reverse, so the scene and its walls
// go before the log, templates, textures and skin they refer to.
struct WallConstructionScene {
    // Must stay ahead of wallTemplate, whose initializer below already binds to it.
    CallLog log;
    Quillo::Engine::TemplateOf<Quillo::Walls::Wall> wallTemplate = MakeRecordingWallTemplate(log);
    Quillo::Walls::Constructor::Details::WallInternalDetailsContainer panels =
        Quillo::SceneSetup::MakeWallInternalDetails();
    Quillo::Walls::Constructor::Details::WallExternalDetailsContainer frames =
        Quillo::SceneSetup::MakeWallExternalDetails();
    Quillo::Walls::Textures::BorderTexturesContainer borders = Quillo::SceneSetup::MakeBorderTextures();
    Quillo::Walls::Textures::WallSkin skin = Quillo::SceneSetup::MakeDefaultWallSkin();

    Quillo::Engine::Scene scene;
    // This pointer and those after it are set while the scene loads and point to components the
    // scene owns, so they are for use only, not for deleting.
    Quillo::Configurations::SessionFormsSettings* forms = nullptr;
    Quillo::Walls::Core::SpawnedWallContainer* container = nullptr;
    Quillo::SessionContainers::ObjectsInScene* objectsInScene = nullptr;
    Quillo::Walls::Textures::WallSkinTexturePicker* skinPicker = nullptr;
    Quillo::Colors::ColorPalletePicker* palettePicker = nullptr;
    Quillo::Walls::Constructor::WallConstructor* constructor = nullptr;

    // The default seed of 1 gives every scene the same start unless a test passes another. The
    // pickers and the constructor are made before the registry, which needs their addresses.
    explicit WallConstructionScene(std::uint64_t seed = 1) : scene(seed) {
        using namespace Quillo;
        scene.Load([this](Engine::Scene& s) {
            forms = &s.CreateObject("Forms").AddComponent<Configurations::SessionFormsSettings>();
            container = &s.CreateObject("Walls").AddComponent<Walls::Core::SpawnedWallContainer>();
            auto& pickers = s.CreateObject("Pickers");
            skinPicker = &pickers.AddComponent<Walls::Textures::WallSkinTexturePicker>();
            // The picker is given the address of this struct's own skin. A test can replace it
            // with null to build walls without a skin.
            skinPicker->SetPickedSkin(&skin);
            palettePicker = &pickers.AddComponent<Colors::ColorPalletePicker>();
            // These settings point at members of this struct. A test can therefore change borders
            // in place and the next build sees it, but copying or moving the struct would leave
            // the constructor looking at the old one.
            Walls::Constructor::WallConstructor::Settings settings;
            settings.internalDetailsContainer = &panels;
            settings.externalDetailsContainer = &frames;
            settings.borderTextures = &borders;
            settings.skinTexturePicker = skinPicker;
            settings.colorPalletePicker = palettePicker;
            constructor = &s.CreateObject("Constructor").AddComponent<Walls::Constructor::WallConstructor>(settings);
            objectsInScene = &s.CreateObject("ObjectsInScene").AddComponent<SessionContainers::ObjectsInScene>();
            SessionContainers::ObjectsInScene::References references;
            references.sessionFormsSettings = forms;
            references.spawnedWallContainer = container;
            references.wallConstructor = constructor;
            objectsInScene->SetReferences(std::move(references));
        });
    }

    // The wall is neither constructed nor in the container yet, which lets a test look at the
    // steps of a build one by one.
    Quillo::Walls::Wall& NewWall(float z = 20.0f) { return scene.Instantiate(wallTemplate, nullptr, {0.0f, 0.0f, z}); }
    // Builds a new wall from the preset and adds it to the container, as the spawner does.
    Quillo::Walls::Wall& Build(const Quillo::Walls::Constructor::Presets::WallPreset& preset) {
        Quillo::Walls::Wall& wall = NewWall();
        // Construction comes before AddWall, so while the preset is applied the container's last
        // wall is still the predecessor. Swapping the two would make a definer that looks at the
        // last wall find the wall being built.
        constructor->BeginConstruct(wall).AddByPreset(preset).Construct();
        container->AddWall(wall);
        return wall;
    }
};

}  // namespace QuilloTest
