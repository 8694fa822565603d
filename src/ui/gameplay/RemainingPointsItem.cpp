/*
 * Keeps a label showing the experience still missing for the next level, rewritten on each
 * experience change while the item is enabled.
 */
#include "ui/gameplay/RemainingPointsItem.h"

#include <string>

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"
#include "progression/LevelData.h"

namespace Quillo::UI::Gameplay {

RemainingPointsItem::RemainingPointsItem(Levels::LevelData* levelData) : _levelData(levelData) {}

void RemainingPointsItem::Awake() {
    Engine::RequireRef(*this, _levelData, "levelData");
    Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text");
}

void RemainingPointsItem::OnEnable() {
    // The experience paid at each wall counts down here while the HUD is up.
    if (auto* levels = _levelData.Get())
        _experienceToken = levels->OnExperienceChange.Subscribe([this](bool) { Refresh(); });
    // Changes made while the item was disabled were not heard, so the text is brought up to date
    // here.
    Refresh();
}

void RemainingPointsItem::OnDisable() {
    if (auto* levels = _levelData.Get()) levels->OnExperienceChange.Unsubscribe(&_experienceToken);
}

void RemainingPointsItem::Refresh() {
    if (!_text) _text = GetComponent<Engine::Ui::Text>();
    auto* text = _text.Get();
    const auto* levels = _levelData.Get();
    if (!text || !levels) return;
    // With no next level or no remaining amount the label is emptied; otherwise 120 left reads
    // "120 XP to next level".
    const auto remaining = levels->GetNextLevel() ? levels->GetRemainingExperienceForNextLevel() : std::nullopt;
    text->SetText(remaining ? std::to_string(*remaining) + " XP to next level" : std::string());
}

}  // namespace Quillo::UI::Gameplay
