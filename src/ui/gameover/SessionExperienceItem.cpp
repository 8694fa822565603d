/*
 * Reads the run's earned experience from the collector on each enable and writes it between two
 * configured strings; the text is not updated while it stays on screen.
 */
#include "ui/gameover/SessionExperienceItem.h"

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"
#include "progression/SessionSummaryCollector.h"

namespace Quillo::UI::GameOver {

void SessionExperienceItem::Awake() {
    Engine::RequireRef(*this, _settings.sessionSummaryCollector, "sessionSummaryCollector");
    Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text");
}

void SessionExperienceItem::OnEnable() {
    if (!_sessionExperienceText) _sessionExperienceText = GetComponent<Engine::Ui::Text>();
    auto* text = _sessionExperienceText.Get();
    if (!text) return;
    const auto* collector = _settings.sessionSummaryCollector.Get();
    // Without a collector the line still appears, with 0 as its number.
    const int experience = collector ? collector->EarnedExperience() : 0;
    text->SetText(_settings.previousText + std::to_string(experience) + _settings.afterText);
}

}  // namespace Quillo::UI::GameOver
