// One mission row: its text with the form name in the palette's colour, its reward, and while the mission waits
// for its replacement a lock with the countdown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "missions/DailyMissionModel.h"

namespace Quillo::Engine::Ui {
class Image;
class Text;
}  // namespace Quillo::Engine::Ui

namespace Quillo::UI::DailyMissions {

class DailyMissionItem : public Engine::Component {
public:
    using DateTime = ::Quillo::DailyMissions::Core::DateTime;

    struct Settings {
        Engine::Ref<Engine::Ui::Text> descriptionText;
        Engine::Ref<Engine::Ui::Text> experience;
        Engine::Ref<Engine::Ui::Text> remaining;
        Engine::Ref<Engine::Ui::Image> lock;
    };
    DailyMissionItem() = default;
    explicit DailyMissionItem(Settings settings) : _settings(std::move(settings)) {}

    // The text keeps its "<form>" markup until drawn; the form name takes formColor's red, green and blue.
    void SetDescription(std::string description, glm::vec4 formColor);
    void SetExperience(std::int32_t experience);
    std::optional<DateTime> TimeToNewMission() const { return _timeToNewMission; }
    void SetTimeToNewMission(std::optional<DateTime> moment) { _timeToNewMission = moment; }

    // The row's text and reward from the record: "<description> - <done>/<total>" and the reward in XP.
    void FillFrom(const ::Quillo::DailyMissions::Core::DailyMissionModel& model, glm::vec4 formColor);

    // Draws the row as of the scene clock's now; also runs every frame while the row is shown.
    void Render();

    const std::string& Description() const { return _description; }

    // "<color=#RRGGBBAA>" for every "<form>" and "</color>" for every "</form>".
    static std::string ColorForms(const std::string& description, glm::vec4 color);
    // "New mission in hh:mm:ss" for the time left, whole days left out and seconds cut to whole ones.
    static std::string CountdownText(::Quillo::DailyMissions::Core::DateTimeTicks left);

protected:
    void Awake() override;
    void Update() override { Render(); }

private:
    Settings _settings;
    std::string _description;
    glm::vec4 _color{1.0f};
    std::optional<DateTime> _timeToNewMission;
};

}  // namespace Quillo::UI::DailyMissions
