/*
 * Makes the long-lived assets in one pass through the constructor that takes a cache, to which the
 * two shorter ones delegate. The initialiser list stores the content and makes the templates, and
 * the body then configures the presets, fetches the pictures and dresses the skins. The palettes'
 * icons are written into the palettes inside _content, so whoever reads the content finds them
 * there. Palette and sound pictures are ready when construction ends, while the skins' pictures
 * are handed over as painters to run later.
 */
#include "scene/SceneAssets.h"

#include "scene/BiomeTemplates.h"

#include "forms/definers/RewardInternalFormDefiner.h"
#include "forms/definers/UniqueInternalFormDefiner.h"
#include "scene/FigureTemplates.h"
#include "scene/PaletteIcons.h"
#include "scene/SkinIcons.h"
#include "scene/StartPictureCache.h"
#include "scene/WallDetailTemplates.h"
#include "scene/WallTemplate.h"
#include "walls/handlers/CommonWallEventsHandler.h"
#include "walls/handlers/SwitchFormWallEventsHandler.h"

namespace Quillo::SceneSetup {
namespace {

using Walls::VFX::WallVFXs;

// Whatever is not set here keeps the default of its content type, among them the common preset's
// wall type, internal form and handler.
Content::GameContent BuiltInContent() {
    Content::GameContent content;
    content.Presets.Common.ExternalForm = Forms::ExternalForms::Rectangle;
    content.Presets.Common.Definer = Content::WallFormDefinerKind::Unique;
    content.Presets.SwitchForm.WallType = Walls::Constructor::WallTypes::SwitchFigure;
    content.Presets.SwitchForm.ExternalForm = Forms::ExternalForms::Circle;
    content.Presets.SwitchForm.InternalForm = Forms::InternalForms::SwitchSphere;
    content.Presets.SwitchForm.Handler = Content::WallEventsHandlerKind::SwitchForm;
    return content;
}

// The fallback palette. Its wall colours also tint the skins' pictures when the content brings no
// start palette of the Original type.
Colors::ColorPallete MakeOriginalPallete() {
    Colors::ColorPallete::Values values;
    values.type = Colors::ColorPalletes::Original;
    values.skyboxFirst = {0.16f, 0.20f, 0.45f, 1.0f};
    values.skyboxSecond = {0.55f, 0.30f, 0.60f, 1.0f};
    values.fogColor = {0.40f, 0.28f, 0.55f, 1.0f};
    values.figureColor = {1.0f, 0.85f, 0.25f, 1.0f};
    values.wallSkinFirst = {0.92f, 0.92f, 0.96f, 1.0f};
    values.wallSkinSecond = {0.70f, 0.72f, 0.85f, 1.0f};
    values.particleColor = {1.0f, 1.0f, 1.0f, 1.0f};
    values.wallSkinFirstSpecialColor = {1.0f, 0.45f, 0.30f, 1.0f};
    values.wallSkinSpecialColorSkinSecond = {0.95f, 0.25f, 0.45f, 1.0f};
    return Colors::ColorPallete(values, "Original");
}

}  // namespace

SceneAssets::SceneAssets() : SceneAssets(BuiltInContent()) {}

SceneAssets::SceneAssets(Content::GameContent content) : SceneAssets(std::move(content), nullptr) {}

// Members are initialised in the order the class declares them, whatever the order of this list.
// _content is declared first, so MakeBiomeTemplates can read _content.Biomes; the parameter itself
// has been moved from by then and must not be read.
SceneAssets::SceneAssets(Content::GameContent content, const Engine::StartupCache* cache)
    : _content(std::move(content)),
      _wallTemplate(MakeWallTemplate()),
      _internalDetails(MakeWallInternalDetails()),
      _externalDetails(MakeWallExternalDetails()),
      _borderTextures(MakeBorderTextures()),
      _defaultColorPallete(MakeOriginalPallete()),
      _figureTemplates(MakeFigureTemplates()),
      _biomeTemplates(MakeBiomeTemplates(_content.Biomes)),
      _commonWallPreset(std::make_unique<Walls::Constructor::Presets::WallPreset>()),
      _switchFormWallPreset(std::make_unique<Walls::Constructor::Presets::WallPreset>()) {
    Configure(*_commonWallPreset, _content.Presets.Common);
    // The member's default initialiser has already made a template without the content's
    // animation; this one replaces it, now that _content can be searched.
    _formButtonTemplate = MakeFormButtonTemplate(_content.Animations.Find("FormButton"));
    MakePictures(cache);
    Configure(*_switchFormWallPreset, _content.Presets.SwitchForm);
    MakeWallSkins();
    // Ordinary walls take the palette and show nothing more; the switch-form wall stands out.
    _commonWallPreset->SetWallVFXs(std::vector<WallVFXs>{});
    _switchFormWallPreset->SetWallVFXs(
        std::vector<WallVFXs>{WallVFXs::SpecialColor, WallVFXs::FormBloom, WallVFXs::StaticParticle});
}

// The pictures are listed in a fixed order, start palettes, reward palettes, sound on, sound off,
// and the results are taken back by the same index. With three palettes, painted[0] to painted[2]
// are theirs, painted[3] is sound on and painted[4] is sound off. A picture added to the list
// shifts whatever follows it, so the reads at the end must change with it.
void SceneAssets::MakePictures(const Engine::StartupCache* cache) {
    // The key: the painting code's version and every colour and name the palettes' pictures are painted from.
    constexpr std::string_view CodeVersion = "start-pictures-1";
    // Each hash seeds the next, so the order of the palettes counts as well as their values. The
    // key cannot see a change in the painting code, the sound sprites' included: CodeVersion has
    // to change with it, or a cache filled earlier still matches.
    std::uint64_t key = Engine::StartupCache::Hash(CodeVersion);
    std::vector<Colors::ColorPallete*> palletes;
    // These point into the vectors of _content, so the icons set below land on the stored
    // palettes. The painters hold the same pointers, so neither vector may grow or shrink before
    // this method ends.
    for (auto& pallete : _content.Palettes.StartPalettes) palletes.push_back(&pallete);
    for (auto& pallete : _content.Palettes.RewardPalettes) palletes.push_back(&pallete);
    std::vector<StartPictureCache::Picture> pictures;
    for (const auto* pallete : palletes) {
        key = Engine::StartupCache::Hash(pallete->Name(), key);
        for (const glm::vec4& color : {pallete->SkyboxFirst(), pallete->SkyboxSecond(), pallete->WallSkinFirst(),
                                       pallete->WallSkinSecond(), pallete->FigureColor()})
            key = Engine::StartupCache::HashBytes(&color.x, sizeof(float) * 4, key);
        pictures.push_back({"palette-" + pallete->Name(), 0, [pallete] { return PaletteIcons::Paint(*pallete); }});
    }
    for (const bool on : {true, false}) pictures.push_back({"", 1, [on] { return MakeSoundSprite(on); }});
    auto painted = StartPictureCache::Get(cache, "start-pictures", key, pictures);
    // The 3D picture stands in as the flat one until the renderer draws its own.
    for (std::size_t i = 0; i < palletes.size(); ++i) {
        palletes[i]->SetIcon(painted[i]);
        palletes[i]->SetIcon3D(painted[i]);
    }
    _soundOn = painted[palletes.size()];
    _soundOff = painted[palletes.size() + 1];
}

void SceneAssets::MakeWallSkins() {
    // The pictures wear the Original palette's wall colours, as the collection shows them untinted.
    Colors::ColorPallete original = _defaultColorPallete;
    // The loop does not stop at a match, so the last start palette of the Original type wins, and
    // the fallback stays if there is none.
    for (const auto& pallete : _content.Palettes.StartPalettes)
        if (pallete.Type() == Colors::ColorPalletes::Original) original = pallete;
    const SkinIcons::Colors colors{original.WallSkinFirst(), original.WallSkinSecond()};
    // Painted when a screen first shows them, so the first frame does not wait for eleven skins' pictures.
    const auto dressed = [&colors](const Content::SkinContent& content) {
        auto skin = MakeWallSkin(content.Skin, content.Name);
        const auto kind = content.Skin;
        // The painters run after this method has returned, so they copy the kind and the colours.
        // The outer lambda can hold the colours by reference because it is called within this
        // method alone.
        skin.SetIcon(Engine::LazyTexture([kind, colors] { return SkinIcons::PaintFlat(kind, colors); }));
        skin.SetIcon3D(Engine::LazyTexture([kind, colors] { return SkinIcons::PaintWall(kind, colors); }));
        return skin;
    };
    for (const auto& skin : _content.Skins.StartSkins) _startWallSkins.push_back(dressed(skin));
    for (const auto& skin : _content.Skins.RewardSkins) _rewardWallSkins.emplace_back(dressed(skin), skin.OpeningLevel);
    // Without a content folder the walls still wear the fallback skin.
    if (_startWallSkins.empty())
        _startWallSkins.push_back(dressed({Walls::Textures::WallSkins::Default, "Default", 0}));
}

// Each call makes new rule and handler objects and hands them to the preset, so the two presets
// share none. The kind None sets no definer and leaves the preset's own state in that respect
// untouched.
void SceneAssets::Configure(Walls::Constructor::Presets::WallPreset& preset,
                            const Content::WallPresetContent& content) {
    preset.SetWallType(content.WallType);
    preset.SetExternalForm(content.ExternalForm);
    preset.SetInternalForm(content.InternalForm);
    switch (content.Definer) {
        case Content::WallFormDefinerKind::Unique:
            preset.SetInternalFormDefiner(std::make_unique<Forms::Definers::UniqueInternalFormDefiner>());
            break;
        case Content::WallFormDefinerKind::Reward:
            preset.SetInternalFormDefiner(std::make_unique<Forms::Definers::RewardInternalFormDefiner>());
            break;
        case Content::WallFormDefinerKind::None: break;
    }
    switch (content.Handler) {
        case Content::WallEventsHandlerKind::Common:
            preset.SetWallEventsHandler(std::make_unique<Walls::Handlers::CommonWallEventsHandler>());
            break;
        case Content::WallEventsHandlerKind::SwitchForm:
            preset.SetWallEventsHandler(std::make_unique<Walls::Handlers::SwitchFormWallEventsHandler>(0.0f));
            break;
    }
}

}  // namespace Quillo::SceneSetup
