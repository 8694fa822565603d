/*
 * Writes the stored best score to its text on each enable, showing 0 where HighScoreItem would
 * leave the text blank.
 */
#include "ui/gameover/RecordPointsItem.h"

#include <string>

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::UI::GameOver {

// Only the text is checked, as a missing store is allowed.
void RecordPointsItem::Awake() { Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text"); }

void RecordPointsItem::OnEnable() {
    if (!_text) _text = GetComponent<Engine::Ui::Text>();
    if (auto* text = _text.Get()) text->SetText("RECORD " + std::to_string(_saveData ? _saveData->RecordPoints() : 0));
}

}  // namespace Quillo::UI::GameOver
