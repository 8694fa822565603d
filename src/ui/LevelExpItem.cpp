/*
 * Polls the level data in Update and rewrites the whole line, so it needs no event subscription.
 */
#include "ui/LevelExpItem.h"

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"
#include "progression/LevelData.h"

namespace Quillo::UI {

LevelExpItem::LevelExpItem(Levels::LevelData* levelData) : _levelData(levelData) {}

void LevelExpItem::Awake() {
    Engine::RequireRef(*this, _levelData, "levelData");
    Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text");
}

std::string LevelExpItem::Line(const Levels::LevelData& levelData) {
    const auto remaining = levelData.GetRemainingExperienceForNextLevel();
    // Level 3 with 40 experience and 60 remaining gives "Level: 3 Exp: 40 ExpRem: 60".
    return "Level: " + std::to_string(levelData.CurrentLevel()) +
           " Exp: " + std::to_string(levelData.CurrentExperience()) + " " +
           "ExpRem: " + (remaining ? std::to_string(*remaining) : std::string());
}

void LevelExpItem::Update() {
    // Awake checks for the text but does not keep it, so the reference is taken here on first use.
    if (!_text) _text = GetComponent<Engine::Ui::Text>();
    auto* text = _text.Get();
    const auto* levels = _levelData.Get();
    if (text && levels) text->SetText(Line(*levels));
}

}  // namespace Quillo::UI
