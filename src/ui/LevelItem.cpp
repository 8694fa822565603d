/*
 * Writes a level number to the text beside it. OnEnable subscribes to experience changes and draws
 * once, and OnDisable drops the subscription, so the two must stay paired. Refresh does the
 * drawing for both paths.
 */
#include "ui/LevelItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"
#include "progression/LevelData.h"

namespace Quillo::UI {

LevelItem::LevelItem(Levels::LevelData* levelData, bool nextLevel) : _nextLevel(nextLevel), _levelData(levelData) {}

void LevelItem::Awake() {
    Engine::RequireRef(*this, _levelData, "levelData");
    Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text");
}

void LevelItem::OnEnable() {
    // A level gained while the HUD is up shows at once, not at the next time the panel opens.
    if (auto* levels = _levelData.Get())
        _experienceToken = levels->OnExperienceChange.Subscribe([this](bool) { Refresh(); });
    // Runs after the subscription is stored, since Refresh may hide this object at the last level.
    Refresh();
}

void LevelItem::OnDisable() {
    if (auto* levels = _levelData.Get()) levels->OnExperienceChange.Unsubscribe(&_experienceToken);
}

void LevelItem::Refresh() {
    if (!_text) _text = GetComponent<Engine::Ui::Text>();
    const auto* levels = _levelData.Get();
    auto* text = _text.Get();
    if (!levels || !text) return;
    if (!_nextLevel) {
        text->SetText(std::to_string(levels->CurrentLevel()));
        return;
    }
    // At level 4 this shows the number of the level after it; with no next level the whole object
    // is hidden, not just its text.
    if (const auto next = levels->GetNextLevel())
        text->SetText(std::to_string(next->Level()));
    else
        GetGameObject().SetActive(false);
}

}  // namespace Quillo::UI
