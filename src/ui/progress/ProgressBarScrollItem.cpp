#include "ui/progress/ProgressBarScrollItem.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/ui/ScrollRect.h"
#include "ui/progress/ProgressBarContainer.h"

namespace Quillo::UI::Progress {

ProgressBarScrollItem::ProgressBarScrollItem(Settings settings) : _settings(std::move(settings)) {}

void ProgressBarScrollItem::Awake() {
    Engine::RequireRef(*this, _settings.progressBarContainer, "progressBarContainer");
}

float ProgressBarScrollItem::ScrollPositionFor(int currentLevel, int levelItemsCount) {
    // A strip of one item (or none) cannot scroll; the content check asks for two levels, so this is a guard
    // against a division by zero, not a layout.
    if (levelItemsCount < 2) return 0.0f;
    return 1.0f / static_cast<float>(levelItemsCount - 1) * static_cast<float>(currentLevel);
}

void ProgressBarScrollItem::OnEnable() {
    if (!_scroll) _scroll = GetComponent<Engine::Ui::ScrollRect>();
    auto* container = _settings.progressBarContainer.Get();
    if (!container) return;
    container->Rebuild();
    if (auto* scroll = _scroll.Get())
        scroll->SetHorizontalNormalizedPosition(
            ScrollPositionFor(container->AchievedLevelItemsCount(), container->LevelItemsCount()));
}

}  // namespace Quillo::UI::Progress
