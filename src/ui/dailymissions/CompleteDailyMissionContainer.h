// The pop-up over the gameplay panel that announces each mission completed while it is shown, one appearance
// after another.
#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "missions/DailyMissionModel.h"

namespace Quillo::DailyMissions::Core {
class ActiveDailyMissionsContainer;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}
namespace Quillo::Engine::Anim {
class Animator;
}

namespace Quillo::UI::DailyMissions {

class DailyMissionItem;

class CompleteDailyMissionContainer : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<::Quillo::DailyMissions::Core::ActiveDailyMissionsContainer> activeDailyMissionsContainer;
        Engine::Ref<DailyMissionItem> dailyMissionItem;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
    };
    CompleteDailyMissionContainer() = default;
    explicit CompleteDailyMissionContainer(Settings settings) : _settings(std::move(settings)) {}

    // Completions not yet announced.
    std::size_t Waiting() const { return _dailyMissions.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Model = ::Quillo::DailyMissions::Core::DailyMissionModel;

    Settings _settings;
    // The records are held, not the missions: a mission may be replaced before its turn comes.
    std::deque<std::shared_ptr<const Model>> _dailyMissions;
    Engine::Ref<Engine::Anim::Animator> _animator;
    Engine::EventToken _completeToken;
};

}  // namespace Quillo::UI::DailyMissions
