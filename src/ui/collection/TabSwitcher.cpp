/*
 * Turns a tab's activation into a refill of the container. The tab lights itself and raises its
 * kind; ShowContainer then dims the tabs of other kinds and asks the container for the matching
 * collection. The subscriptions last from enable to disable.
 */
#include "ui/collection/TabSwitcher.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "ui/collection/CollectionContainer.h"
#include "ui/collection/TabItem.h"

namespace Quillo::UI::Collection {

void TabSwitcher::Awake() {
    Engine::RequireRef(*this, _settings.container, "container");
    Engine::RequireRefs(*this, _settings.tabItems, "tabItems");
}

void TabSwitcher::OnEnable() {
    _tokens.clear();
    for (const auto& tab : _settings.tabItems) {
        auto* item = tab.Get();
        // An empty reference still takes up a token, so that _tokens[i] belongs to tabItems[i]
        // when OnDisable unsubscribes.
        _tokens.push_back(item ? item->OnActivateTab.Subscribe([this](ItemType type) { ShowContainer(type); })
                               : Engine::EventToken{});
    }
    const auto forms =
        std::find_if(_settings.tabItems.begin(), _settings.tabItems.end(),
                     [](const Engine::Ref<TabItem>& tab) { return tab && tab->TabType() == ItemType::Figure; });
    // Has to follow the subscriptions: Activate reaches ShowContainer only through the event, so
    // an earlier call would light the tab without filling the grid.
    if (forms != _settings.tabItems.end()) (*forms)->Activate();
}

void TabSwitcher::OnDisable() {
    for (std::size_t i = 0; i < _settings.tabItems.size() && i < _tokens.size(); ++i)
        if (auto* item = _settings.tabItems[i].Get()) item->OnActivateTab.Unsubscribe(&_tokens[i]);
    _tokens.clear();
}

void TabSwitcher::ShowContainer(ItemType tabType) {
    for (const auto& tab : _settings.tabItems)
        if (auto* item = tab.Get(); item && item->TabType() != tabType) item->Deactivate();
    auto* container = _settings.container.Get();
    if (!container) return;
    switch (tabType) {
        case ItemType::Figure: container->ShowFiguresCollection(); break;
        case ItemType::ColorPallete: container->ShowColorPalletesCollection(); break;
        case ItemType::Skin: container->ShowSkinsCollection(); break;
    }
}

}  // namespace Quillo::UI::Collection
