/*
 * Holds one mission's text, colour and unlock moment, and draws them as either an open row or a
 * locked one with a countdown. FillFrom stores the description for later but writes the reward to
 * its label at once. Render turns the stored markup into colour tags, compares the unlock moment
 * with the scene clock and shows one pair of parts while hiding the other. It can run several
 * times a frame, so it changes texts and active states only when they differ.
 */
#include "ui/dailymissions/DailyMissionItem.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillo::UI::DailyMissions {
namespace {

// The search resumes after the inserted text, so a replacement is never scanned again. The
// searched text must not be empty: an empty one matches at every position and the loop would not
// end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

int Channel(float value) {
    // A colour outside 0..1 (or not a number) still writes two digits.
    if (!(value > 0.0f)) return 0;
    // Rounds to the nearest step: 0.5 gives 127.5, which becomes 128 and is written as 80 in hex.
    return static_cast<int>(std::lround(std::min(value, 1.0f) * 255.0f));
}

// Accepts null, so a row with a part missing still draws the others.
void SetShown(Engine::Component* component, bool shown) {
    if (component && component->GetGameObject().ActiveSelf() != shown) component->GetGameObject().SetActive(shown);
}

}  // namespace

void DailyMissionItem::Awake() {
    Engine::RequireRef(*this, _settings.descriptionText, "descriptionText");
    Engine::RequireRef(*this, _settings.experience, "experience");
    Engine::RequireRef(*this, _settings.remaining, "remaining");
    Engine::RequireRef(*this, _settings.lock, "lock");
}

void DailyMissionItem::SetDescription(std::string description, glm::vec4 formColor) {
    _description = std::move(description);
    _color = formColor;
}

void DailyMissionItem::SetExperience(std::int32_t experience) {
    if (auto* label = _settings.experience.Get()) label->SetText(std::to_string(experience) + " XP");
}

void DailyMissionItem::FillFrom(const ::Quillo::DailyMissions::Core::DailyMissionModel& model, glm::vec4 formColor) {
    SetDescription(model.Description().value_or("") + " - " + std::to_string(model.CompleteCount()) + "/" +
                       std::to_string(model.TotalCount()),
                   formColor);
    SetExperience(model.RewardExperienceValue());
}

std::string DailyMissionItem::ColorForms(const std::string& description, glm::vec4 color) {
    // Eight hex digits and the closing zero; (1, 0.5, 0, 1) gives FF8000FF.
    std::array<char, 9> hex{};
    std::snprintf(hex.data(), hex.size(), "%02X%02X%02X%02X", Channel(color.x), Channel(color.y), Channel(color.z),
                  Channel(color.w));
    const std::string open = "<color=#" + std::string(hex.data()) + ">";
    return ReplaceAll(ReplaceAll(description, "<form>", open), "</form>", "</color>");
}

std::string DailyMissionItem::CountdownText(::Quillo::DailyMissions::Core::DateTimeTicks left) {
    // Floor rounds down even below zero, where a plain cast would round towards zero.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(left).count();
    // The second remainder brings a negative time into 0..86399, so the fields stay two digits:
    // 90061 seconds gives 01:01:01, and -1 gives 23:59:59.
    const long long withinDay = ((seconds % 86400) + 86400) % 86400;
    std::array<char, 16> clock{};
    std::snprintf(clock.data(), clock.size(), "%02lld:%02lld:%02lld", withinDay / 3600, withinDay / 60 % 60,
                  withinDay % 60);
    return "New mission in " + std::string(clock.data());
}

void DailyMissionItem::Render() {
    auto* description = _settings.descriptionText.Get();
    if (description) {
        // The alpha comes from the label, so the form name is as transparent as the text around
        // it.
        const glm::vec4 formColor{_color.x, _color.y, _color.z, description->Color().w};
        std::string text = ColorForms(_description, formColor);
        if (description->GetText() != text) description->SetText(std::move(text));
    }
    const auto now = HasScene() ? GetScene().GetClock().Now() : DateTime{};
    // The row opens at the exact moment, not after it; with no moment set it is never locked.
    const bool locked = _timeToNewMission && now < *_timeToNewMission;
    SetShown(_settings.lock.Get(), locked);
    SetShown(_settings.remaining.Get(), locked);
    SetShown(description, !locked);
    SetShown(_settings.experience.Get(), !locked);
    // Past this point the moment is set and still ahead, so the countdown is read from a present
    // value and is positive.
    if (!locked) return;
    if (auto* remaining = _settings.remaining.Get()) {
        std::string text = CountdownText(*_timeToNewMission - now);
        if (remaining->GetText() != text) remaining->SetText(std::move(text));
    }
}

}  // namespace Quillo::UI::DailyMissions
