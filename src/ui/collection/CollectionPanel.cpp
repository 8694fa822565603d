/*
 * Builds the collection panel in code: title, three tabs, a scrolling grid with its container, a
 * back button and the tab switcher. The item templates are made here but only describe how to
 * build an entry; CollectionContainer instantiates them when it fills the grid. The returned
 * struct holds plain pointers to components created under the given panel, so it is of use only as
 * long as those objects exist. Components that look up others on their own object are added after
 * the ones they need.
 */
#include "ui/collection/CollectionPanel.h"

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "forms/InternalFormData.h"
#include "forms/InternalFormsPicker.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "ui/collection/CollectionContainer.h"
#include "ui/collection/TabItem.h"
#include "ui/collection/TabSwitcher.h"
#include "walls/textures/WallSkinData.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::UI::Collection {
namespace {

// Three columns need 3 * 300 + 2 * 30 = 960 units. The scroll view is the panel less 60 on either
// side, so a panel 1080 wide holds them exactly.
constexpr glm::vec2 CellSize{300.0f, 340.0f};
constexpr glm::vec2 CellSpacing{30.0f, 30.0f};
constexpr int Columns = 3;

// The parts every item kind shows: the face, the picked mark behind the picture, the picture and the name.
template <class T>
std::unique_ptr<Engine::GameObject> ItemRoot(const std::string& name, const Build::Theme& theme,
                                             CollectionItem::Settings& parts) {
    // Fills parts with pointers to children owned by the returned root. The item component itself
    // is left to the caller, which adds it once parts is complete.
    auto root = std::make_unique<Engine::GameObject>(name);
    root->AddComponent<Engine::Ui::RectTransform>().SetSizeDelta(CellSize);
    Build::Fill(*root, theme.button);
    // CollectionItem::Awake looks for this button on the root itself.
    root->AddComponent<Engine::Ui::Button>();
    // The picked mark is a frame in the accent colour, so the picture inside keeps its own colours.
    auto& chosen = Build::Stretch(*root, "Chosen", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    // The mark, like the picture above it, takes no raycasts, so a tap on it is left to the
    // button's face.
    Build::Fill(chosen, theme.accent).SetRaycastTarget(false);
    // Inset by 12 on each side, it covers 276 by 316 of a 300 by 340 cell and leaves a 12-wide
    // border of accent colour showing.
    auto& inside =
        Build::Stretch(chosen, "Inside", glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(12.0f), glm::vec2(-12.0f))
            .GetGameObject();
    Build::Fill(inside, {theme.button.x * 0.6f, theme.button.y * 0.6f, theme.button.z * 0.6f, 1.0f})
        .SetRaycastTarget(false);
    // Starts hidden to match the item's picked flag, which starts false.
    chosen.SetActive(false);
    parts.choosenSprite = &chosen;
    // The insets leave a square: 300 - 40 - 40 = 220 wide and 340 - 100 - 20 = 220 high.
    auto& picture =
        Build::Stretch(*root, "Picture", {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 100.0f}, {-40.0f, -20.0f}).GetGameObject();
    parts.sprite3D = &Build::Fill(picture, glm::vec4(1.0f));
    parts.sprite3D->SetRaycastTarget(false);
    // Reaches up to 96 from the bottom edge, just under the picture, which begins at 100. Its
    // height of 82 has room for two lines of size 32.
    auto& caption =
        Build::Stretch(*root, "Name", {0.0f, 0.0f}, {1.0f, 0.0f}, {14.0f, 14.0f}, {-14.0f, 96.0f}).GetGameObject();
    // Small enough for the longest names on one line; two-word names may take two.
    parts.name = &Build::Label(caption, "", 32.0f, theme.text);
    return root;
}

template <class T>
std::shared_ptr<const Engine::TemplateOf<T>> ItemTemplate(const std::string& name, const Build::Theme& theme) {
    // The template keeps this lambda beyond the call, so it captures copies of name and theme.
    // Each run has its own parts, which ties every item to its own children.
    return std::make_shared<const Engine::TemplateOf<T>>(name, [name, theme] {
        CollectionItem::Settings parts;
        auto root = ItemRoot<T>(name, theme, parts);
        root->template AddComponent<T>(parts);
        return root;
    });
}

std::shared_ptr<const Engine::TemplateOf<FigureItem>> FigureItemTemplate(const Build::Theme& theme) {
    return std::make_shared<const Engine::TemplateOf<FigureItem>>("FigureItem", [theme] {
        FigureItem::Settings settings;
        // The shared parts go into the item member of the figure's settings; the small 2D icon is
        // added after them, and so comes later among the root's children.
        auto root = ItemRoot<FigureItem>("FigureItem", theme, settings.item);
        auto& icon = Build::Place(*root, "Icon", {0.0f, 1.0f}, {50.0f, -50.0f}, {70.0f, 70.0f}).GetGameObject();
        settings.sprite2D = &Build::Fill(icon, glm::vec4(1.0f));
        settings.sprite2D->SetRaycastTarget(false);
        root->AddComponent<FigureItem>(settings);
        return root;
    });
}

TabItem& BuildTab(Engine::GameObject& row, const std::string& caption, ItemType type, float x,
                  const Build::Theme& theme) {
    // Tabs are 320 wide and placed 340 apart, which leaves gaps of 20 and takes 3 * 320 + 2 * 20 =
    // 1000 of the 1020-wide row.
    auto& tab = Build::Place(row, caption, {0.5f, 0.5f}, {x, 0.0f}, {320.0f, 150.0f}).GetGameObject();
    Build::Fill(tab, theme.button);
    tab.AddComponent<Engine::Ui::Button>();
    TabItem::Settings settings;
    settings.tabType = type;
    // The tab's picture is the strip under its name.
    auto& strip =
        Build::Stretch(tab, "Icon", {0.0f, 0.0f}, {1.0f, 0.0f}, {20.0f, 14.0f}, {-20.0f, 26.0f}).GetGameObject();
    settings.icon = &Build::Fill(strip, glm::vec4(1.0f));
    settings.icon->SetRaycastTarget(false);
    // Starts at 30 from the bottom, clear of the strip, which covers 14 to 26.
    auto& name =
        Build::Stretch(tab, "Name", glm::vec2(0.0f), glm::vec2(1.0f), {8.0f, 30.0f}, {-8.0f, -8.0f}).GetGameObject();
    settings.name = &Build::Label(name, caption, 50.0f, glm::vec4(1.0f));
    return tab.AddComponent<TabItem>(settings);
}

}  // namespace

CollectionPanel BuildCollectionPanel(Engine::GameObject& panel, const CollectionPanelInputs& inputs,
                                     const Build::Theme& theme) {
    CollectionPanel built;
    Build::Fill(panel, theme.shade).SetCoversWindow(true);
    Build::Label(Build::Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -200.0f}, {1000.0f, 170.0f}).GetGameObject(),
                 "COLLECTION", 120.0f, theme.text);

    auto& tabs = Build::Place(panel, "Tabs", {0.5f, 1.0f}, {0.0f, -400.0f}, {1020.0f, 150.0f}).GetGameObject();
    built.tabs.push_back(&BuildTab(tabs, "FORMS", ItemType::Figure, -340.0f, theme));
    built.tabs.push_back(&BuildTab(tabs, "SKINS", ItemType::Skin, 0.0f, theme));
    built.tabs.push_back(&BuildTab(tabs, "PALETTES", ItemType::ColorPallete, 340.0f, theme));

    // The grid scrolls between the tabs and the back control.
    auto& scrollRect = Build::Stretch(panel, "Scroll", {0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 420.0f}, {-60.0f, -500.0f});
    auto& scroll = scrollRect.GetGameObject().AddComponent<Engine::Ui::ScrollRect>();
    auto& content = Build::Stretch(scrollRect.GetGameObject(), "Container", {0.0f, 1.0f}, {1.0f, 1.0f});
    // Anchored and pivoted at the top edge, the container grows downwards when FitContainerSize
    // changes its height, so the first row stays at the top.
    content.SetPivot({0.5f, 1.0f});
    scroll.SetContent(&content);
    auto& grid = content.GetGameObject().AddComponent<Engine::Ui::GridLayoutGroup>();
    grid.SetCellSize(CellSize);
    grid.SetSpacing(CellSpacing);
    // A fixed count above zero makes FitContainerSize use this number and not work one out from
    // the width.
    grid.SetColumnCount(Columns);

    CollectionContainer::Settings settings;
    settings.scrollRect = &scroll;
    settings.internalFormData = inputs.formData;
    settings.figureItemTemplate = FigureItemTemplate(theme);
    settings.internalFormsPicker = inputs.formsPicker;
    settings.wallSkinData = inputs.wallSkinData;
    settings.wallSkinItem = ItemTemplate<WallSkinItem>("WallSkinItem", theme);
    settings.wallSkinTexturePicker = inputs.wallSkinPicker;
    settings.colorPalleteData = inputs.palleteData;
    settings.colorPalleteItem = ItemTemplate<ColorPalleteItem>("ColorPalleteItem", theme);
    settings.colorPalletePicker = inputs.palletePicker;
    // Added to the object that already has the rect and the grid, because the container looks up
    // both on itself.
    built.container = &content.GetGameObject().AddComponent<CollectionContainer>(settings);

    built.back = &Build::LabelButton(panel, "Back", "BACK", {0.5f, 0.0f}, {0.0f, 220.0f}, {480.0f, 170.0f},
                                     theme.button, theme, 70.0f);

    // After the grid, so the grid is set up before the first tab fills it.
    TabSwitcher::Settings switcher;
    switcher.container = built.container;
    // Tabs are handed over in the order they were built: forms, skins, palettes.
    for (auto* tab : built.tabs) switcher.tabItems.emplace_back(tab);
    built.tabSwitcher = &Build::Stretch(panel, "TabSwitcher", glm::vec2(0.0f), glm::vec2(0.0f))
                             .GetGameObject()
                             .AddComponent<TabSwitcher>(switcher);
    return built;
}

}  // namespace Quillo::UI::Collection
