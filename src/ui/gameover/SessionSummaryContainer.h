// The game-over table of the run: what the player did in the left column, the experience it paid in the right;
// built each time the panel is shown and torn down when it is hidden.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/TextAnchor.h"

namespace Quillo::Engine::Ui {
class Text;
}
namespace Quillo::Statistics {
class SessionSummaryCollector;
}

namespace Quillo::UI::GameOver {

class SessionSummaryContainer : public Engine::Component {
public:
    // One cell's content and layout.
    class Cell {
    public:
        Cell() = default;
        Cell(std::optional<std::vector<std::string>> values, Engine::Ui::TextAnchor textAnchor)
            : _values(std::move(values).value_or(std::vector<std::string>{})), TextAnchor(textAnchor) {}
        Cell(std::string value, Engine::Ui::TextAnchor textAnchor)
            : _values{std::move(value)}, TextAnchor(textAnchor) {}

        const std::vector<std::string>& Values() const { return _values; }

    private:
        std::vector<std::string> _values;

    public:
        const Engine::Ui::TextAnchor TextAnchor = Engine::Ui::TextAnchor::UpperLeft;
        // Set: the cell's text gets a size fitter with this vertical fit.
        std::optional<Engine::Ui::ContentSizeFitter::FitMode> FitMode;
        // Set: the cell's height in canvas units.
        std::optional<int> SizeY;
    };

    struct Settings {
        Engine::Ref<Statistics::SessionSummaryCollector> sessionSummaryCollector;
        // The two columns: objects whose vertical layout stacks the cells.
        Engine::Ref<Engine::GameObject> titles;
        Engine::Ref<Engine::GameObject> values;
        // One cell: a text with its rectangle.
        Engine::ObjectTemplate tableItemTemplate;
    };

    explicit SessionSummaryContainer(Settings settings) : _settings(std::move(settings)) {}

    // The title and the value of each row built, in order; empty while the panel is hidden.
    const std::vector<std::pair<Engine::Ref<Engine::Ui::Text>, Engine::Ref<Engine::Ui::Text>>>& CreatedRows() const {
        return _createdRows;
    }

    void AddTableRow(const Cell& title, const Cell& value);
    void DeleteRows();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildRows();
    // A copy of the template as the column's last child, showing the cell; none without a column or template.
    Engine::Ui::Text* CreateCell(Engine::GameObject* column, const Cell& cell);

    Settings _settings;
    std::vector<std::pair<Engine::Ref<Engine::Ui::Text>, Engine::Ref<Engine::Ui::Text>>> _createdRows;
};

}  // namespace Quillo::UI::GameOver
