// Lays the children out left to right.
#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace Quillo::Engine::Ui {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Quillo::Engine::Ui
