// The missions list: one row per live mission in the container's order, refilled every frame while shown.
#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "ui/dailymissions/DailyMissionItem.h"

namespace Quillo::DailyMissions::Core {
class ActiveDailyMissionsContainer;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}

namespace Quillo::UI::DailyMissions {

class DailyMissionContainerView : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<::Quillo::DailyMissions::Core::ActiveDailyMissionsContainer> missionsContainer;
        Engine::TemplateOf<DailyMissionItem> dailyMissionItemTemplate;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
    };
    DailyMissionContainerView() = default;
    explicit DailyMissionContainerView(Settings settings) : _settings(std::move(settings)) {}

    // The rows now shown, in mission order.
    const std::vector<Engine::Ref<DailyMissionItem>>& Items() const { return _dailyMissionItems; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Rebuild();

    Settings _settings;
    std::vector<Engine::Ref<DailyMissionItem>> _dailyMissionItems;
};

}  // namespace Quillo::UI::DailyMissions
