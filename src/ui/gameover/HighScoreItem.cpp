#include "ui/gameover/HighScoreItem.h"

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::UI::GameOver {

// A scene without a save store has no record to show, so the store is not required.
void HighScoreItem::Awake() { Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text"); }

void HighScoreItem::OnEnable() {
    if (!_highScoreText) _highScoreText = GetComponent<Engine::Ui::Text>();
    auto* text = _highScoreText.Get();
    if (!text) return;
    const int record = _settings.saveData ? _settings.saveData->RecordPoints() : 0;
    text->SetText(record <= 0 ? std::string() : _settings.previousText + std::to_string(record) + _settings.afterText);
}

}  // namespace Quillo::UI::GameOver
