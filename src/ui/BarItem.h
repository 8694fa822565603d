// A horizontal fill bar driven by a percentage: 0 empty, 100 full, other values applied as they are.
#pragma once

#include "engine/Component.h"

namespace Quillo::UI {

class BarItem : public Engine::Component {
public:
    void SetFillZone(float fillPercent);
    // The percentage set last (100 until the first call).
    float FillPercent() const { return _fillPercent; }

private:
    float _fillPercent = 100.0f;
};

}  // namespace Quillo::UI
