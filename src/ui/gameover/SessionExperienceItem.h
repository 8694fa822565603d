// The run's total experience on the text of the same object, rewritten each time it is shown.
#pragma once

#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}
namespace Quillo::Statistics {
class SessionSummaryCollector;
}

namespace Quillo::UI::GameOver {

class SessionExperienceItem : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Statistics::SessionSummaryCollector> sessionSummaryCollector;
        std::string previousText;
        std::string afterText;
    };

    explicit SessionExperienceItem(Settings settings) : _settings(std::move(settings)) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Settings _settings;
    Engine::Ref<Engine::Ui::Text> _sessionExperienceText;
};

}  // namespace Quillo::UI::GameOver
