// The version label: "ver. " and the authored version on the text of the same object, when asked.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}

namespace Quillo::UI {

class Version : public Engine::Component {
public:
    explicit Version(std::string version) : _version(std::move(version)) {}

    void ChangeText();

    std::string _version;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Ui::Text> _text;
};

}  // namespace Quillo::UI
