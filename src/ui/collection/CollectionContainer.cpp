/*
 * Rebuilds the grid for one kind of entry at a time and keeps the picked marks in step with the
 * pickers. Each Show method destroys the old items, makes one item per opened entry from that
 * kind's template, tracks its tap, and then sizes and scrolls the grid. A tap goes back to the
 * picker first, and the marks change only once its answer agrees. Figures can be picked several at
 * a time and are regrouped by sibling order, while skins and palettes carry a single mark and stay
 * in place.
 */
#include "ui/collection/CollectionContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "forms/InternalFormData.h"
#include "forms/InternalFormsPicker.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "walls/textures/WallSkin.h"
#include "walls/textures/WallSkinData.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::UI::Collection {
namespace {

// The nearest sibling that stays in the grid: items of a refill still being destroyed are inactive.
Engine::GameObject* ActiveSibling(const Engine::GameObject& object, bool next) {
    const Engine::GameObject* parent = object.Parent();
    if (!parent) return nullptr;
    const auto& children = parent->Children();
    const auto index = static_cast<std::ptrdiff_t>(object.SiblingIndex());
    const std::ptrdiff_t step = next ? 1 : -1;
    // The index is signed so that stepping back from the first child gives -1 and ends the loop;
    // an unsigned one would wrap round to a huge value.
    for (std::ptrdiff_t i = index + step; i >= 0 && i < static_cast<std::ptrdiff_t>(children.size()); i += step) {
        auto& sibling = *children[static_cast<std::size_t>(i)];
        if (sibling.ActiveSelf()) return &sibling;
    }
    return nullptr;
}

bool IsPickedItem(const Engine::GameObject* object) {
    const auto* item = object ? object->GetComponent<CollectionItem>() : nullptr;
    return item && item->IsPicked();
}

}  // namespace

void CollectionContainer::Awake() {
    Engine::RequireRef(*this, _settings.scrollRect, "scrollRect");
    Engine::RequireRef(*this, _settings.internalFormData, "internalFormData");
    Engine::RequireRef(*this, _settings.figureItemTemplate, "figureItemTemplate");
    Engine::RequireRef(*this, _settings.internalFormsPicker, "internalFormsPicker");
    Engine::RequireRef(*this, _settings.wallSkinData, "wallSkinData");
    Engine::RequireRef(*this, _settings.wallSkinItem, "wallSkinItem");
    Engine::RequireRef(*this, _settings.wallSkinTexturePicker, "wallSkinTexturePicker");
    Engine::RequireRef(*this, _settings.colorPalleteData, "colorPalleteData");
    Engine::RequireRef(*this, _settings.colorPalleteItem, "colorPalleteItem");
    Engine::RequireRef(*this, _settings.colorPalletePicker, "colorPalletePicker");
    Engine::RequireRef(*this, ContainerRect(), "containerRect");
    Engine::RequireRef(*this, GridLayout(), "gridLayoutGroup");
}

Engine::Ui::RectTransform* CollectionContainer::ContainerRect() {
    // Looked up on first use and kept, so the fitting code does not depend on Awake having run
    // before it.
    if (!_containerRect) _containerRect = GetComponent<Engine::Ui::RectTransform>();
    return _containerRect.Get();
}

Engine::Ui::GridLayoutGroup* CollectionContainer::GridLayout() {
    if (!_gridLayoutGroup) _gridLayoutGroup = GetComponent<Engine::Ui::GridLayoutGroup>();
    return _gridLayoutGroup.Get();
}

std::vector<CollectionItem*> CollectionContainer::CreatedItems() const {
    std::vector<CollectionItem*> items;
    for (const auto& created : _createdItems)
        if (auto* item = created.item.Get()) items.push_back(item);
    return items;
}

template <class T>
T* CollectionContainer::CreateItem(const std::shared_ptr<const Engine::TemplateOf<T>>& itemTemplate) {
    // The new object becomes a child of this one, which puts it in the grid. Null means there is
    // no template or its object lacks a T; such an object is destroyed here so that no untracked
    // child stays behind.
    if (!itemTemplate) return nullptr;
    auto& object = GetScene().Instantiate(static_cast<const Engine::ObjectTemplate&>(*itemTemplate), GetGameObject());
    auto* item = object.GetComponent<T>();
    if (!item) GetScene().Destroy(object);
    return item;
}

void CollectionContainer::Track(CollectionItem& item, std::function<void()> onTap) {
    // The token is stored beside the item because DestroyItems needs it to take back exactly this
    // subscription.
    _createdItems.push_back({&item, item.OnClickOnItem.Subscribe(std::move(onTap))});
}

void CollectionContainer::DestroyItems() {
    for (auto& created : _createdItems) {
        auto* item = created.item.Get();
        if (!item) continue;
        item->OnClickOnItem.Unsubscribe(&created.tap);
        // Out of the layout at once; the object itself goes at the end of the frame.
        item->GetGameObject().SetActive(false);
        GetScene().Destroy(item->GetGameObject());
    }
    _createdItems.clear();
}

void CollectionContainer::FinishFill() {
    // The height comes first: a normalized scroll position is a fraction of the scrollable range,
    // which depends on the content's height.
    FitContainerSize();
    if (auto* scroll = _settings.scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Items are made in the order of the opened list, but picked ones are moved to the front one by
// one, which reverses them: with A, B, C, D opened and B and D picked, the grid reads D, B, A, C.
// Without the form data or the picker the grid is left empty, yet still sized.
void CollectionContainer::ShowFiguresCollection() {
    DestroyItems();
    auto* formData = _settings.internalFormData.Get();
    auto* formsPicker = _settings.internalFormsPicker.Get();
    if (formData && formsPicker) {
        const auto* palettePicker = _settings.colorPalletePicker.Get();
        const glm::vec4 figureColor = palettePicker ? palettePicker->GetPicked().FigureColor() : glm::vec4(1.0f);
        const std::vector<Forms::InternalForms> picked = formsPicker->GetPicked();
        for (const auto* model : formData->GetAllOpened(true)) {
            auto* item = CreateItem(_settings.figureItemTemplate);
            // The same template serves the whole loop, so one that cannot give an item now is not
            // tried again for the remaining entries.
            if (!item) break;
            item->SetInternalForm(model->InternalForm());
            item->SetSprite2D(model->Icon());
            item->SetSprite3D(model->Icon3D());
            item->SetName(model->Name());
            item->SetColorSprite3D(figureColor);
            item->SetIsPicked(std::find(picked.begin(), picked.end(), model->InternalForm()) != picked.end());
            // The handler holds a Ref instead of the bare pointer, so a tap whose item no longer
            // exists does nothing.
            Track(*item, [this, ref = Engine::Ref<FigureItem>(item)] {
                if (auto* tapped = ref.Get()) TryPickOrUnpickFigureItem(*tapped);
            });
            // Each picked form met goes in front, so the picked group leads the grid.
            if (item->IsPicked()) item->GetGameObject().SetSiblingIndex(0);
        }
    }
    FinishFill();
}

void CollectionContainer::ShowSkinsCollection() {
    DestroyItems();
    const auto* skinPicker = _settings.wallSkinTexturePicker.Get();
    const auto* current = skinPicker ? skinPicker->GetPicked() : nullptr;
    const auto* data = _settings.wallSkinData.Get();
    // Without a catalogue the loop runs over an empty list, so the old items still go and the
    // container is still resized.
    for (const auto* skin : data ? data->GetAllOpened(true) : std::vector<const Walls::Textures::WallSkin*>{}) {
        auto* item = CreateItem(_settings.wallSkinItem);
        if (!item) break;
        item->SetWallSkin(skin->Skin());
        item->SetSprite3D(skin->Icon3D());
        item->SetName(skin->Name());
        item->SetColorSprite3D(glm::vec4(1.0f));
        // With no picker or no current skin, current is null and no item gets the mark.
        item->SetIsPicked(current && current->Skin() == skin->Skin());
        Track(*item, [this, ref = Engine::Ref<WallSkinItem>(item)] {
            if (auto* tapped = ref.Get()) TryPickWallSkinItem(*tapped);
        });
    }
    FinishFill();
}

void CollectionContainer::ShowColorPalletesCollection() {
    DestroyItems();
    const auto* data = _settings.colorPalleteData.Get();
    const auto* picker = _settings.colorPalletePicker.Get();
    if (data && picker) {
        const Colors::ColorPalletes current = picker->GetPicked().Type();
        for (const auto& pallete : data->GetAllOpened(true)) {
            auto* item = CreateItem(_settings.colorPalleteItem);
            if (!item) break;
            item->SetColorPallete(pallete.Type());
            item->SetSprite3D(pallete.Icon3D());
            item->SetName(pallete.Name());
            // Palette pictures take the palette's own figure colour, where skin pictures are given
            // plain white.
            item->SetColorSprite3D(pallete.FigureColor());
            item->SetIsPicked(pallete.Type() == current);
            Track(*item, [this, ref = Engine::Ref<ColorPalleteItem>(item)] {
                if (auto* tapped = ref.Get()) TryPickColorPalleteItem(*tapped);
            });
        }
    }
    FinishFill();
}

void CollectionContainer::FitContainerSize() {
    auto* rect = ContainerRect();
    const auto* grid = GridLayout();
    if (!rect || !grid) return;
    // Counts the tracked items and not the children, since items from the previous fill may still
    // be children until the end of the frame.
    const auto count = static_cast<float>(_createdItems.size());
    // A grid without a fixed column count lays out as many columns as its width holds.
    const int columns =
        grid->ColumnCount() > 0 ? grid->ColumnCount() : grid->ColumnsFor(rect->Size().x, _createdItems.size());
    // Dividing as floats keeps the part-filled last row: 7 items in 3 columns give 2.33, rounded
    // up to 3 rows. The lower bound of 1 prevents a division by zero.
    const float rows = std::ceil(count / static_cast<float>(std::max(columns, 1)));
    // Each row brings one spacing, the last included: 3 rows of 340 with a spacing of 30 make 3 *
    // 370 = 1110. No items give 0, and the view's height is used instead.
    const float height = rows * grid->CellSize().y + rows * grid->Spacing().y;
    const auto* scroll = _settings.scrollRect.Get();
    const auto* scrollRect = scroll ? scroll->GetComponent<Engine::Ui::RectTransform>() : nullptr;
    const float view = scrollRect ? scrollRect->Size().y : 0.0f;
    // Only the height changes. It equals the size delta because BuildCollectionPanel anchors both
    // vertical ends of the container to the same edge; the horizontal part is kept, as it is
    // relative to the stretched width.
    rect->SetSizeDelta({rect->SizeDelta().x, height > view ? height : view});
}

void CollectionContainer::TryPickOrUnpickFigureItem(FigureItem& item) {
    if (item.IsPicked())
        TryUnpickFigureItem(item);
    else
        TryPickFigureItem(item);
}

void CollectionContainer::TryPickFigureItem(FigureItem& item) {
    auto* picker = _settings.internalFormsPicker.Get();
    // The picker is asked last, so an item already marked never reaches it, and a refusal leaves
    // both mark and position alone.
    if (item.IsPicked() || !picker || !picker->Pick(item.InternalForm())) return;
    // Set before the move, because DefinePositionForFigureItem reads the new state to choose a
    // direction.
    item.SetIsPicked(true);
    DefinePositionForFigureItem(item);
}

void CollectionContainer::TryUnpickFigureItem(FigureItem& item) {
    auto* picker = _settings.internalFormsPicker.Get();
    // The picker refuses to go below its minimum; the form then stays picked where it is.
    if (!item.IsPicked() || !picker || !picker->Unpick(item.InternalForm())) return;
    item.SetIsPicked(false);
    DefinePositionForFigureItem(item);
}

// Keeps the picked items together at the front with as few moves as possible. With P and Q picked
// before A, B and C, picking B puts it first because A before it is unpicked, while picking A
// leaves it next to Q. Unpicking P sends it to the end because Q after it is picked, while
// unpicking Q leaves it where it is.
void CollectionContainer::DefinePositionForFigureItem(FigureItem& item) const {
    auto& object = item.GetGameObject();
    if (item.IsPicked()) {
        // Picked inside the others: to the very front.
        const auto* previous = ActiveSibling(object, false);
        if (previous && !IsPickedItem(previous)) object.SetSiblingIndex(0);
    } else {
        // Unpicked inside the picked group: to the very end.
        const auto* next = ActiveSibling(object, true);
        if (next && IsPickedItem(next)) object.SetAsLastSibling();
    }
}

// Returns the skin the picker settled on, which the caller compares with the one it asked for;
// without a picker that is Default.
Walls::Textures::WallSkins CollectionContainer::PickWallSkin(Walls::Textures::WallSkins skin) const {
    auto* picker = _settings.wallSkinTexturePicker.Get();
    return picker ? picker->Pick(skin) : Walls::Textures::WallSkins::Default;
}

void CollectionContainer::TryPickWallSkinItem(WallSkinItem& item) {
    if (item.IsPicked()) return;
    // A fallback to another skin leaves the marks as they were.
    if (PickWallSkin(item.WallSkin()) != item.WallSkin()) return;
    MarkOnly(item);
}

void CollectionContainer::TryPickColorPalleteItem(ColorPalleteItem& item) {
    auto* picker = _settings.colorPalletePicker.Get();
    if (item.IsPicked() || !picker) return;
    // As with skins, the mark moves only if the picker settled on the very palette that was
    // tapped.
    if (picker->Pick(item.ColorPallete()) != item.ColorPallete()) return;
    MarkOnly(item);
}

void CollectionContainer::MarkOnly(const CollectionItem& picked) {
    // Items are compared by address, so exactly the tapped one keeps a mark and the previous
    // choice loses its own in the same pass.
    for (auto* item : CreatedItems()) item->SetIsPicked(item == &picked);
}

}  // namespace Quillo::UI::Collection
