// The collection's tabs: opens on the forms tab, and on every tab switch dims the others and refills the grid.
#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/collection/ItemType.h"

namespace Quillo::UI::Collection {

class CollectionContainer;
class TabItem;

class TabSwitcher : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<CollectionContainer> container;
        // Must hold a forms tab: the panel opens on it.
        std::vector<Engine::Ref<TabItem>> tabItems;
    };
    TabSwitcher() = default;
    explicit TabSwitcher(Settings settings) : _settings(std::move(settings)) {}

    void ShowContainer(ItemType tabType);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Settings _settings;
    std::vector<Engine::EventToken> _tokens;
};

}  // namespace Quillo::UI::Collection
