// The authored assets that outlive a scene: the content, templates, wall presets with their form rules
// and handlers, detail containers, outline textures, and the fallback skin and palette. Made once at start.
#pragma once

#include <memory>
#include <vector>

#include "biomes/core/BiomeTemplatesContainer.h"
#include "content/GameContent.h"
#include "engine/ObjectTemplate.h"
#include "engine/StartupCache.h"
#include "player/figures/core/FigureTemplatesContainer.h"
#include "progression/ColorPallete.h"
#include "scene/UiTemplates.h"
#include "ui/common/PointerDownButton.h"
#include "ui/switchform/SwitchFormItem.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallExternalDetailsContainer.h"
#include "walls/constructor/details/WallInternalDetailsContainer.h"
#include "walls/constructor/presets/WallPreset.h"
#include "walls/textures/BorderTexturesContainer.h"
#include "walls/textures/WallSkin.h"
#include "walls/textures/WallSkinReward.h"

namespace Quillo::SceneSetup {

class SceneAssets {
public:
    // Built-in presets (rectangle frame with the unique rule; circle frame with the switch sphere) and an
    // empty catalogue, for tests and tools that need no content folder.
    SceneAssets();
    // Configured from the loaded content.
    explicit SceneAssets(Content::GameContent content);
    // The same, with the palettes' and the sound button's pictures read from the start-up cache when it holds them.
    SceneAssets(Content::GameContent content, const Engine::StartupCache* cache);
    SceneAssets(const SceneAssets&) = delete;
    SceneAssets& operator=(const SceneAssets&) = delete;

    const Content::GameContent& GameContent() const { return _content; }

    const Engine::TemplateOf<Walls::Wall>& WallTemplate() const { return _wallTemplate; }
    Walls::Constructor::Presets::WallPreset& CommonWallPreset() { return *_commonWallPreset; }
    Walls::Constructor::Presets::WallPreset& SwitchFormWallPreset() { return *_switchFormWallPreset; }
    int SwitchFormSpawnPeriod() const { return _content.Presets.SwitchFormSpawnPeriod; }

    const Walls::Constructor::Details::WallInternalDetailsContainer& InternalDetails() const {
        return _internalDetails;
    }
    const Walls::Constructor::Details::WallExternalDetailsContainer& ExternalDetails() const {
        return _externalDetails;
    }
    const Walls::Textures::BorderTexturesContainer& BorderTextures() const { return _borderTextures; }
    // The skin catalogue's records, with their textures and pictures; Default alone without a content folder.
    const std::vector<Walls::Textures::WallSkin>& StartWallSkins() const { return _startWallSkins; }
    const std::vector<Walls::Textures::WallSkinReward>& RewardWallSkins() const { return _rewardWallSkins; }
    const Colors::ColorPallete& DefaultColorPallete() const { return _defaultColorPallete; }
    Figures::Core::FigureTemplatesContainer& FigureTemplates() { return _figureTemplates; }
    const Biomes::Core::BiomeTemplatesContainer& BiomeTemplates() const { return _biomeTemplates; }
    const Engine::TemplateOf<UI::Common::PointerDownButton>& FormButtonTemplate() const { return _formButtonTemplate; }
    const Engine::TemplateOf<UI::SwitchForm::SwitchFormItem>& SwitchFormItemTemplate() const {
        return _switchFormItemTemplate;
    }
    const std::shared_ptr<const Engine::Texture>& SoundSprite(bool on) const { return on ? _soundOn : _soundOff; }

private:
    // The skins of the content, dressed in their textures and pictures.
    void MakeWallSkins();
    // The palettes' pictures and the sound button's, painted or read from the cache.
    void MakePictures(const Engine::StartupCache* cache);
    static void Configure(Walls::Constructor::Presets::WallPreset& preset, const Content::WallPresetContent& content);

    Content::GameContent _content;
    Engine::TemplateOf<Walls::Wall> _wallTemplate;
    Walls::Constructor::Details::WallInternalDetailsContainer _internalDetails;
    Walls::Constructor::Details::WallExternalDetailsContainer _externalDetails;
    Walls::Textures::BorderTexturesContainer _borderTextures;
    std::vector<Walls::Textures::WallSkin> _startWallSkins;
    std::vector<Walls::Textures::WallSkinReward> _rewardWallSkins;
    Colors::ColorPallete _defaultColorPallete;
    Figures::Core::FigureTemplatesContainer _figureTemplates;
    Biomes::Core::BiomeTemplatesContainer _biomeTemplates;
    Engine::TemplateOf<UI::Common::PointerDownButton> _formButtonTemplate = MakeFormButtonTemplate();
    Engine::TemplateOf<UI::SwitchForm::SwitchFormItem> _switchFormItemTemplate = MakeSwitchFormItemTemplate();
    std::shared_ptr<const Engine::Texture> _soundOn;
    std::shared_ptr<const Engine::Texture> _soundOff;
    // The presets own their form rules and handlers, which the scene's walls call back into: they are
    // declared last so they go first, before the templates their walls were made from.
    std::unique_ptr<Walls::Constructor::Presets::WallPreset> _commonWallPreset;
    std::unique_ptr<Walls::Constructor::Presets::WallPreset> _switchFormWallPreset;
};

}  // namespace Quillo::SceneSetup
