/*
 * Shades the whole panel, hangs a title from its top edge and a back button above its bottom edge,
 * and returns the button so the caller can wire it.
 */
#include "ui/common/PlaceholderPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillo::UI::Common {

Engine::Ui::Button& BuildPlaceholderPanel(Engine::GameObject& panel, const std::string& title,
                                          const Build::Theme& theme) {
    Build::Fill(panel, theme.shade).SetCoversWindow(true);
    // Anchored to the top middle, so the title's centre sits 300 units below the edge.
    Build::Label(Build::Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -300.0f}, {1000.0f, 200.0f}).GetGameObject(), title,
                 130.0f, theme.text);
    return Build::LabelButton(panel, "Back", "BACK", {0.5f, 0.0f}, {0.0f, 300.0f}, {480.0f, 180.0f}, theme.button,
                              theme, 70.0f);
}

}  // namespace Quillo::UI::Common
