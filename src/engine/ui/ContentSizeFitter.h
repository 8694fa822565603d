// Sizes its object to what its contents prefer (a text, or the children of a layout group), per axis.
#pragma once

#include "engine/Component.h"

namespace Quillo::Engine::Ui {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace Quillo::Engine::Ui
