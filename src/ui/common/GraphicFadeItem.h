// Shows, hides and fades the graphic of the same object by its alpha (as a byte), leaving its colour.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Graphic;
}

namespace Quillo::UI::Common {

// Nothing in the game calls it: its operations are for controls a screen binds to them, and no screen does yet.
class GraphicFadeItem : public Engine::Component {
public:
    GraphicFadeItem() = default;
    GraphicFadeItem(std::uint8_t minAlpha, std::uint8_t maxAlpha) : MinAlpha(minAlpha), MaxAlpha(maxAlpha) {}

    void Show();
    void Hide();
    // Hides at once, then from the next frame moves 5 % of the remaining way towards MaxAlpha every frame.
    void FadeShow();
    // The same fade without the instant hide.
    void FadeHide();

    std::uint8_t Alpha() const;
    bool IsFading() const { return isFadeOn; }

    std::uint8_t MinAlpha = 0;
    std::uint8_t MaxAlpha = 255;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAlpha(float byteAlpha) const;

    Engine::Ref<Engine::Ui::Graphic> _target;
    bool isFadeOn = false;
    bool isFadeShow = false;
};

}  // namespace Quillo::UI::Common
