// A full-screen flash on the image of the same object: Flash() lights it at once, and it fades out to nothing.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Image;
}

namespace Quillo::UI::Common {

class ScreenFlashItem : public Engine::Component {
public:
    struct Settings {
        // The flash's colour; its alpha is the alpha the flash starts at.
        glm::vec4 color{1.0f, 1.0f, 1.0f, 0.75f};
        float fadeSeconds = 0.35f;
    };

    ScreenFlashItem() = default;
    explicit ScreenFlashItem(const Settings& settings) : _settings(settings) {}

    // Lights the image and starts its fade; a flash under way starts again.
    void Flash();

    bool IsFlashing() const { return _remaining > 0.0f; }
    // The image's alpha now: the start alpha at the flash, falling to 0 at its end.
    float CurrentAlpha() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    Settings _settings;
    Engine::Ref<Engine::Ui::Image> _image;
    float _remaining = 0.0f;
};

}  // namespace Quillo::UI::Common
