// Where a text block sits in its rectangle.
#pragma once

namespace Quillo::Engine::Ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace Quillo::Engine::Ui
