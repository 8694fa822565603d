// Lays the children out top to bottom.
#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace Quillo::Engine::Ui {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Quillo::Engine::Ui
