// The HUD's answer to each passed wall: the points on the same object punch up in size and tint, then settle back.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Graphic;
}
namespace Quillo::Session {
class SessionPointsCounter;
}

namespace Quillo::UI::Gameplay {

class PassReactionItem : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Session::SessionPointsCounter> pointsCounter;
        // The size at the punch's top, as a factor of the resting size.
        float punchScale = 1.3f;
        float settleSeconds = 0.22f;
        // The colour the points take at the punch's top, fading back to their own.
        glm::vec4 tint{1.0f, 0.85f, 0.35f, 1.0f};
    };

    explicit PassReactionItem(const Settings& settings) : _settings(settings) {}

    // The punch's share left: 1 right at a pass, 0 at rest.
    float Punch() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void React();
    void Apply();

    Settings _settings;
    Engine::Ref<Engine::Ui::Graphic> _graphic;
    glm::vec4 _restColor{1.0f};
    Engine::EventToken _pointsToken;
    float _left = 0.0f;
};

}  // namespace Quillo::UI::Gameplay
