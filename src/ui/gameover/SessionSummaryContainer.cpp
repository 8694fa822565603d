/*
 * Fills the two table columns from the run's statistics. OnEnable builds the rows, each a title
 * cell and a value cell copied from the template, and OnDisable destroys them. The cells' texts
 * are kept in _createdRows, which is how DeleteRows finds the objects to remove. Figures are read
 * once per build, so a later change in the collector shows only after the panel is shown again.
 */
#include "ui/gameover/SessionSummaryContainer.h"

#include <algorithm>
#include <cstdint>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/SessionSummaryCollector.h"

namespace Quillo::UI::GameOver {
namespace {

using Engine::Ui::ContentSizeFitter;
using Engine::Ui::TextAnchor;
using Cell = SessionSummaryContainer::Cell;

// "{0}" of a format filled with a plain decimal number.
std::string Format(const std::string& format, std::int64_t number) {
    std::string text = format;
    // Only the first placeholder is replaced, and a format without one comes back unchanged.
    // "WALLS: {0}" with 12 gives "WALLS: 12".
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

// Breaks go between lines only, so one line stays as it is and an empty list, as in the spacer
// cells, gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

// Takes and returns a copy, so calls can wrap a temporary Cell. Its TextAnchor is const, which
// means a Cell can be copied but not assigned.
Cell WithHeight(Cell cell, int height) {
    cell.SizeY = height;
    return cell;
}

Cell Fitted(Cell cell) {
    cell.FitMode = ContentSizeFitter::FitMode::PreferredSize;
    return cell;
}

// Shrinks the text's font until its lines fit the width, and the height when it is fixed, so that no count,
// however long, spills out of its cell.
void FitFont(Engine::Ui::Text& text, float width, std::optional<float> height) {
    // The tighter of the two limits wins. A text wanting 900 by 110 in a cell of 600 by 100 gives
    // ratios of 0.67 and 0.91, so a 44 font becomes about 44 * 0.67 * 0.97 = 28.5. A width of 0 or
    // a missing height switches that limit off.
    float scale = 1.0f;
    if (const float wanted = text.PreferredWidth(); width > 0.0f && wanted > width) scale = width / wanted;
    if (const float wanted = text.PreferredHeight(std::nullopt); height && *height > 0.0f && wanted > *height)
        scale = std::min(scale, *height / wanted);
    // A little under the exact ratio, as glyph advances are rounded per size.
    if (scale < 1.0f) text.SetFontSize(text.FontSize() * scale * 0.97f);
}

}  // namespace

void SessionSummaryContainer::Awake() {
    Engine::RequireRef(*this, _settings.sessionSummaryCollector, "sessionSummaryCollector");
    Engine::RequireRef(*this, _settings.titles, "titles");
    Engine::RequireRef(*this, _settings.values, "values");
    if (!_settings.tableItemTemplate.IsSet()) Engine::WarnMissingReference(*this, "tableItemTemplate");
}

// BuildRows appends, so it relies on OnDisable having cleared the previous rows; two builds in a
// row would double the table.
void SessionSummaryContainer::OnEnable() { BuildRows(); }

void SessionSummaryContainer::OnDisable() { DeleteRows(); }

void SessionSummaryContainer::BuildRows() {
    // An unwired table reads 0 everywhere, as a fresh collector would.
    const Statistics::SessionSummaryCollector::Statistic none;
    const auto* collector = _settings.sessionSummaryCollector.Get();
    const auto& walls = collector ? collector->PassedWallsStatistics() : none;
    const auto& soClose = collector ? collector->SoCloseStatistics() : none;
    const auto& maxCombo = collector ? collector->MaxComboStatistic() : none;
    const auto& missions = collector ? collector->CompleteDailyMissionsStatistic() : none;
    constexpr TextAnchor Title = TextAnchor::MiddleRight;
    constexpr TextAnchor Value = TextAnchor::MiddleLeft;

    AddTableRow(Fitted(Cell(Format("WALLS: {0}", walls.Count), Title)),
                Fitted(Cell(Format("+ {0} XP", walls.Reward), Value)));
    // A blank row as a gap. Both columns need it, since each stacks its cells on its own and would
    // otherwise drift out of line.
    AddTableRow(WithHeight(Cell(), 50), WithHeight(Cell(), 50));
    // Two title lines share one reward: 30 for close passes and 20 for the combo read "+ 50 XP".
    // The first reward is widened to 64 bits before the addition, so the sum cannot overflow an
    // int.
    AddTableRow(WithHeight(Cell(std::vector<std::string>{Format("SO CLOSE: {0}", soClose.Count),
                                                         Format("MAX COMBO: {0}", maxCombo.Count)},
                                Title),
                           100),
                WithHeight(Cell(Format("+ {0} XP", std::int64_t{soClose.Reward} + maxCombo.Reward), Value), 100));
    AddTableRow(WithHeight(Cell(), 50), WithHeight(Cell(), 50));
    AddTableRow(WithHeight(Cell(Format("MISSIONS COMPLETED: {0}", missions.Count), Title), 100),
                WithHeight(Cell(Format("+ {0} XP", missions.Reward), Value), 100));
}

void SessionSummaryContainer::AddTableRow(const Cell& title, const Cell& value) {
    Engine::Ui::Text* titleText = CreateCell(_settings.titles.Get(), title);
    Engine::Ui::Text* valueText = CreateCell(_settings.values.Get(), value);
    // A row is recorded even when a cell could not be made, so readers of CreatedRows must expect
    // empty references.
    _createdRows.emplace_back(titleText, valueText);
}

Engine::Ui::Text* SessionSummaryContainer::CreateCell(Engine::GameObject* column, const Cell& cell) {
    if (!column || !_settings.tableItemTemplate.IsSet()) return nullptr;
    auto& copy = GetScene().Instantiate(_settings.tableItemTemplate, *column);
    auto* text = copy.GetComponent<Engine::Ui::Text>();
    auto* rect = copy.GetComponent<Engine::Ui::RectTransform>();
    if (!text) return nullptr;
    text->SetAlignment(cell.TextAnchor);
    text->SetText(JoinLines(cell.Values()));
    if (cell.FitMode) copy.AddComponent<ContentSizeFitter>().SetVerticalFit(*cell.FitMode);
    if (cell.SizeY && rect) rect->SetSizeDelta({rect->SizeDelta().x, static_cast<float>(*cell.SizeY)});
    const auto* columnRect = column->GetComponent<Engine::Ui::RectTransform>();
    std::optional<float> height;
    if (cell.SizeY) height = static_cast<float>(*cell.SizeY);
    // Runs after the text is set, because it measures that text. The width limit is the column's,
    // not the cell's own, and is off when the column has no rectangle. A fitted cell has no fixed
    // height, so only its width can shrink the font.
    FitFont(*text, columnRect ? columnRect->Size().x : 0.0f, height);
    return text;
}

// Cells that are already gone are skipped, and clearing the list makes a second call harmless.
void SessionSummaryContainer::DeleteRows() {
    for (auto& [title, value] : _createdRows) {
        if (auto* text = title.Get()) GetScene().Destroy(text->GetGameObject());
        if (auto* text = value.Get()) GetScene().Destroy(text->GetGameObject());
    }
    _createdRows.clear();
}

}  // namespace Quillo::UI::GameOver
