/*
 * Joins a button's click to its tab. A click and an outside call to Activate take the same path:
 * the icon and name are painted at full alpha, then the tab's kind goes out to the subscribers.
 * The click subscription lasts from enable to disable.
 */
#include "ui/collection/TabItem.h"

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillo::UI::Collection {

void TabItem::Awake() {
    Engine::RequireRef(*this, _settings.icon, "icon");
    Engine::RequireRef(*this, _settings.name, "name");
    _tabItemButton = GetComponent<Engine::Ui::Button>();
    Engine::RequireRef(*this, _tabItemButton, "tabItemButton");
}

void TabItem::OnEnable() {
    if (auto* button = _tabItemButton.Get()) _clickToken = button->OnClick.Subscribe([this] { Activate(); });
}

// Only the tab's own handler goes: the click sound listens to the same button.
void TabItem::OnDisable() {
    if (auto* button = _tabItemButton.Get()) button->OnClick.Unsubscribe(&_clickToken);
}

void TabItem::Activate() {
    Paint(1.0f);
    OnActivateTab.Raise(_settings.tabType);
}

// Raises no event, so a handler of OnActivateTab can dim other tabs without starting another
// switch.
void TabItem::Deactivate() { Paint(DimmedAlpha); }

void TabItem::Paint(float alpha) {
    const glm::vec4 color(1.0f, 1.0f, 1.0f, alpha);
    if (auto* icon = _settings.icon.Get()) icon->SetColor(color);
    if (auto* name = _settings.name.Get()) name->SetColor(color);
}

}  // namespace Quillo::UI::Collection
