// Overrides the size a layout group or size fitter reads for its object, or takes it out of the layout.
#pragma once

#include <optional>

#include "engine/Component.h"

namespace Quillo::Engine::Ui {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    std::optional<float> PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(std::optional<float> width) { _preferredWidth = width; }
    std::optional<float> PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(std::optional<float> height) { _preferredHeight = height; }

private:
    bool _ignoreLayout = false;
    std::optional<float> _preferredWidth;
    std::optional<float> _preferredHeight;
};

}  // namespace Quillo::Engine::Ui
