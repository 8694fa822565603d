// The near-miss caption: the text of the same object shows at full colour on every flash, then fades out
// frame by frame.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}

namespace Quillo::UI::Gameplay {

class FlashingTextItem : public Engine::Component {
public:
    struct Settings {
        // Alpha lost per second of scaled time.
        float fadingStep = 0.1f;
        glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    };
    FlashingTextItem() = default;
    explicit FlashingTextItem(const Settings& settings) : _settings(settings) {}

    // Stops a flash in progress and starts a new one.
    void Flash();

    // The colour the caption is shown in now: the authored colour with the current alpha.
    glm::vec4 CurrentColor() const { return {_settings.color.x, _settings.color.y, _settings.color.z, _alpha}; }
    bool IsFlashing() const { return _isFlashing; }
    int FlashCount() const { return _flashCount; }

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void Update() override;

private:
    void Reset();
    void ApplyColor() const;

    Engine::Ref<Engine::Ui::Text> _text;
    Settings _settings;
    float _alpha = 0.0f;
    bool _isFlashing = false;
    int _flashCount = 0;
};

}  // namespace Quillo::UI::Gameplay
