// The run's points as a number on the text of the same object, followed by an authored suffix.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}
namespace Quillo::Session {
class SessionPointsCounter;
}

namespace Quillo::UI {

class SessionPointsItem : public Engine::Component {
public:
    explicit SessionPointsItem(Session::SessionPointsCounter* counter, std::string afterPointsText = {});

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh() const;

    Engine::Ref<Session::SessionPointsCounter> _sessionPointsController;
    std::string _afterPointsText;
    Engine::Ref<Engine::Ui::Text> _pointsCount;
    Engine::EventToken _pointsToken;
};

}  // namespace Quillo::UI
