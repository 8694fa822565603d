#include "ui/common/ScreenFlashItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

namespace Quillo::UI::Common {

void ScreenFlashItem::Awake() {
    _image = GetComponent<Engine::Ui::Image>();
    Engine::RequireRef(*this, _image, "image");
    // A flash never catches a tap meant for the panel under it.
    if (auto* image = _image.Get()) image->SetRaycastTarget(false);
    Apply();
}

void ScreenFlashItem::Flash() {
    _remaining = std::max(_settings.fadeSeconds, 1e-3f);
    Apply();
}

float ScreenFlashItem::CurrentAlpha() const {
    if (_remaining <= 0.0f) return 0.0f;
    const float left = _remaining / std::max(_settings.fadeSeconds, 1e-3f);
    // Falls fast at first and settles softly: the eye reads it as a flash rather than a fade.
    return _settings.color.w * left * left;
}

void ScreenFlashItem::Update() {
    if (_remaining <= 0.0f) return;
    _remaining = std::max(0.0f, _remaining - GetScene().GetTime().DeltaTime());
    Apply();
}

void ScreenFlashItem::Apply() {
    auto* image = _image.Get();
    if (!image) return;
    glm::vec4 color = _settings.color;
    color.w = CurrentAlpha();
    image->SetColor(color);
    // Nothing is drawn while no flash is under way.
    image->SetEnabled(color.w > 0.0f);
}

}  // namespace Quillo::UI::Common
