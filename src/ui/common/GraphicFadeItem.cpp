#include "ui/common/GraphicFadeItem.h"

#include <cmath>

#include "engine/ui/Graphic.h"

namespace Quillo::UI::Common {

namespace {
// The share of the remaining way a fade covers each frame.
constexpr float FadeFactor = 0.05f;
}  // namespace

void GraphicFadeItem::Awake() { _target = GetComponent<Engine::Ui::Graphic>(); }

std::uint8_t GraphicFadeItem::Alpha() const {
    const auto* target = _target.Get();
    return target ? static_cast<std::uint8_t>(std::lround(target->Alpha() * 255.0f)) : 0;
}

void GraphicFadeItem::SetAlpha(float byteAlpha) const {
    if (auto* target = _target.Get()) target->SetAlpha(byteAlpha / 255.0f);
}

void GraphicFadeItem::Show() { SetAlpha(MaxAlpha); }

void GraphicFadeItem::Hide() { SetAlpha(MinAlpha); }

void GraphicFadeItem::FadeShow() {
    isFadeOn = true;
    isFadeShow = true;
    Hide();
}

void GraphicFadeItem::FadeHide() {
    isFadeOn = true;
    isFadeShow = true;
}

void GraphicFadeItem::Update() {
    if (!isFadeOn || !_target) return;
    const float goal = isFadeShow ? MaxAlpha : MinAlpha;
    const float alpha = _target->Alpha() * 255.0f;
    SetAlpha(alpha + (goal - alpha) * FadeFactor);
    // The fade ends at the bound it heads for; its byte is reached once the remaining way rounds to it.
    if (Alpha() == static_cast<std::uint8_t>(goal) || std::fabs(goal - alpha) < 0.5f) {
        SetAlpha(goal);
        isFadeOn = false;
    }
}

}  // namespace Quillo::UI::Common
