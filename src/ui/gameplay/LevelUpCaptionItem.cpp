/*
 * Plays a timed card at each level-up. The level data's event calls Show, which fills in the texts
 * and picture and starts a clock; Update advances the clock and Animate turns it into the card's
 * scale and alpha until Hide ends the run. The optional _elapsed is the shared state: a value
 * means the card is playing, empty means it is hidden.
 */
#include "ui/gameplay/LevelUpCaptionItem.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"

namespace Quillo::UI::Gameplay {
namespace {

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// How far a pop overshoots its size before it settles.
constexpr float PopStartScale = 0.6f;
constexpr float PopOvershoot = 1.08f;

}  // namespace

LevelUpCaptionItem::LevelUpCaptionItem(Settings settings) : _settings(std::move(settings)) {}

// Reward data, palette picker and canvas group are not required here; the code that uses them
// checks for null. The card starts hidden whatever state it was built in.
void LevelUpCaptionItem::Awake() {
    Engine::RequireRef(*this, _settings.levelData, "levelData");
    Engine::RequireRef(*this, _settings.card, "card");
    Engine::RequireRef(*this, _settings.level, "level");
    Engine::RequireRef(*this, _settings.picture, "picture");
    Engine::RequireRef(*this, _settings.rewardName, "rewardName");
    Hide();
}

void LevelUpCaptionItem::Start() {
    if (auto* levels = _settings.levelData.Get())
        _levelUpToken = levels->OnLevelUp.Subscribe([this] {
            // The subscription lasts until OnDestroy, so a level-up can arrive while the item is
            // disabled. It is dropped then, not shown later.
            if (const auto* levels = _settings.levelData.Get(); levels && IsActiveAndEnabled())
                Show(levels->CurrentLevel());
        });
}

void LevelUpCaptionItem::OnDestroy() {
    if (auto* levels = _settings.levelData.Get()) levels->OnLevelUp.Unsubscribe(&_levelUpToken);
}

void LevelUpCaptionItem::OnDisable() { Hide(); }

std::string LevelUpCaptionItem::RewardLine(const Rewards::IReward& reward) {
    // Any type other than Shape and Skin reads as a palette, so a new reward type needs its own
    // case here.
    const char* kind = reward.RewardType() == Rewards::RewardType::Shape  ? "NEW FORM"
                       : reward.RewardType() == Rewards::RewardType::Skin ? "NEW WALL SKIN"
                                                                          : "NEW PALETTE";
    return std::string(kind) + ": " + UpperCase(reward.Name());
}

void LevelUpCaptionItem::Show(std::int32_t level) {
    const auto* rewards = _settings.rewardData.Get();
    // Borrowed from the reward data, not owned. Hide leaves it set, so ShownReward still returns
    // the last reward after the card has gone.
    _reward = rewards ? rewards->GetByLevel(level) : nullptr;
    if (auto* text = _settings.level.Get()) text->SetText("LEVEL " + std::to_string(level));
    if (auto* name = _settings.rewardName.Get()) {
        name->SetText(_reward ? RewardLine(*_reward) : std::string());
        name->GetGameObject().SetActive(_reward != nullptr);
    }
    if (auto* picture = _settings.picture.Get()) {
        // The 3D icon wins over the flat one; with neither, the picture is switched off below.
        const auto& sprite = _reward ? (_reward->Icon3D() ? _reward->Icon3D() : _reward->Icon()) : nullptr;
        picture->SetSprite(sprite);
        glm::vec4 tint{1.0f};
        if (const auto* picker = _settings.colorPalletePicker.Get();
            picker && _reward && _reward->RewardType() == Rewards::RewardType::Shape) {
            const glm::vec4 figure = picker->GetPicked().FigureColor();
            // A figure colour with zero alpha counts as unset and leaves the picture white.
            // Otherwise alpha is forced to 1, so only the canvas group fades the card.
            if (figure.w > 0.0f) tint = {figure.x, figure.y, figure.z, 1.0f};
        }
        picture->SetColor(tint);
        picture->GetGameObject().SetActive(sprite != nullptr);
    }
    if (auto* card = _settings.card.Get()) card->SetActive(true);
    _elapsed = 0.0f;
    // Applied at once, so a restarted card does not keep the old run's scale and alpha until the
    // next Update.
    Animate();
}

void LevelUpCaptionItem::Update() {
    if (!_elapsed) return;
    *_elapsed += GetScene().GetTime().DeltaTime();
    // With the default times the card is up for 0.2 + 2.2 + 0.4 = 2.8 seconds.
    if (*_elapsed >= _settings.popSeconds + _settings.holdSeconds + _settings.fadeSeconds) {
        Hide();
        return;
    }
    Animate();
}

void LevelUpCaptionItem::Animate() {
    auto* card = _settings.card.Get();
    if (!card || !_elapsed) return;
    const float t = *_elapsed;
    float scale = 1.0f;
    if (t < _settings.popSeconds) {
        // Grows past its size and settles back: a pop rather than a slide.
        const float p = std::clamp(t / std::max(_settings.popSeconds, 1e-3f), 0.0f, 1.0f);
        // The first 70% of the pop grows from 0.6 to 1.08, the rest shrinks back to 1: p = 0.35
        // gives 0.84, p = 0.85 gives 1.04.
        scale = p < 0.7f ? PopStartScale + (PopOvershoot - PopStartScale) * (p / 0.7f)
                         : PopOvershoot + (1.0f - PopOvershoot) * ((p - 0.7f) / 0.3f);
    }
    card->GetTransform().SetLocalScale(glm::vec3(scale));
    // With the defaults the fade starts at 2.4 seconds, and at 2.6 the alpha is 0.5.
    const float fadeStart = _settings.popSeconds + _settings.holdSeconds;
    const float alpha =
        t <= fadeStart ? 1.0f : 1.0f - std::clamp((t - fadeStart) / std::max(_settings.fadeSeconds, 1e-3f), 0.0f, 1.0f);
    if (auto* group = _settings.cardGroup.Get()) group->SetAlpha(alpha);
}

void LevelUpCaptionItem::Hide() {
    _elapsed.reset();
    if (auto* card = _settings.card.Get()) card->SetActive(false);
}

}  // namespace Quillo::UI::Gameplay
