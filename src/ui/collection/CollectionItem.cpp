/*
 * Drives the widgets of one grid entry and passes its button's clicks on as the item's own event.
 * The setters write straight to the widgets and the getters read back from them, so the picked
 * flag is the only display state stored here. A widget that is absent is skipped by the setters
 * and gives an empty or white value from the getters.
 */
#include "ui/collection/CollectionItem.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillo::UI::Collection {

void CollectionItem::Awake() {
    Engine::RequireRef(*this, _settings.sprite3D, "sprite3D");
    Engine::RequireRef(*this, _settings.choosenSprite, "choosenSprite");
    Engine::RequireRef(*this, _settings.name, "name");
    // The button is looked up on the item's own object, so whoever builds the item must put one
    // there.
    _itemButton = GetComponent<Engine::Ui::Button>();
    Engine::RequireRef(*this, _itemButton, "itemButton");
    if (auto* button = _itemButton.Get()) _clickToken = button->OnClick.Subscribe([this] { OnClickOnItem.Raise(); });
}

void CollectionItem::OnDestroy() {
    // The click handler captures this, so it is removed before the item goes; clearing the item's
    // own event then drops its listeners too.
    if (auto* button = _itemButton.Get()) button->OnClick.Unsubscribe(&_clickToken);
    OnClickOnItem.Clear();
}

void CollectionItem::SetIsPicked(bool picked) {
    _isPicked = picked;
    if (auto* mark = _settings.choosenSprite.Get()) mark->SetActive(picked);
}

// Gives the text as shown, so after SetName it is the upper-case form and not the string passed
// in.
std::string CollectionItem::Name() const {
    const auto* text = _settings.name.Get();
    return text ? text->GetText() : std::string();
}

void CollectionItem::SetName(const std::string& name) {
    std::string upper = name;
    // Goes byte by byte. The unsigned char parameter matters because std::toupper is undefined for
    // negative values, which a plain char may hold for bytes above 127.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (auto* text = _settings.name.Get()) text->SetText(std::move(upper));
}

CollectionItem::Picture CollectionItem::Sprite3D() const {
    const auto* image = _settings.sprite3D.Get();
    return image ? image->Sprite() : nullptr;
}

void CollectionItem::SetSprite3D(Picture picture) {
    auto* image = _settings.sprite3D.Get();
    if (!image) return;
    // An entry without a picture shows its name alone rather than a plain square.
    image->GetGameObject().SetActive(picture != nullptr);
    image->SetSprite(std::move(picture));
}

CollectionItem::Picture CollectionItem::ChoosenSprite() const {
    const auto* mark = _settings.choosenSprite.Get();
    const auto* image = mark ? mark->GetComponent<Engine::Ui::Image>() : nullptr;
    return image ? image->Sprite() : nullptr;
}

void CollectionItem::SetChoosenSprite(Picture picture) {
    auto* mark = _settings.choosenSprite.Get();
    if (auto* image = mark ? mark->GetComponent<Engine::Ui::Image>() : nullptr) image->SetSprite(std::move(picture));
}

glm::vec4 CollectionItem::ColorSprite3D() const {
    const auto* image = _settings.sprite3D.Get();
    return image ? image->Color() : glm::vec4(1.0f);
}

void CollectionItem::SetColorSprite3D(glm::vec4 color) {
    if (auto* image = _settings.sprite3D.Get()) image->SetColor(color);
}

}  // namespace Quillo::UI::Collection
