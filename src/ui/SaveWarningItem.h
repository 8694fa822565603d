// Tells the player on the menu when progress could not be saved, with the reason; empty while saves succeed.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}

namespace Quillo::UI {

class SaveWarningItem : public Engine::Component {
public:
    // Where the reason comes from, as a rule the save store's last failed save; none: nothing is shown.
    using Source = std::function<std::optional<std::string>()>;
    SaveWarningItem() = default;
    explicit SaveWarningItem(Source source) : _source(std::move(source)) {}

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    Source _source;
    Engine::Ref<Engine::Ui::Text> _text;
    std::string _shown;
};

}  // namespace Quillo::UI
