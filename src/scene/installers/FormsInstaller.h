// Installs the player's picked forms, the run's form set and the changer that draws a new set.
#pragma once

#include "scene/SceneOptions.h"
#include "scene/installers/ProgressionInstaller.h"
#include "scene/installers/SceneLayout.h"

namespace Quillo::Forms {
class InternalFormsChanger;
class InternalFormsPicker;
}  // namespace Quillo::Forms
namespace Quillo::Configurations {
class SessionFormsSettings;
}

namespace Quillo::SceneSetup {

struct FormsHandles {
    Forms::InternalFormsPicker* picker = nullptr;
    Configurations::SessionFormsSettings* settings = nullptr;
    Forms::InternalFormsChanger* changer = nullptr;
};

FormsHandles InstallForms(const SceneLayout& layout, const ProgressionHandles& progression, const SceneStores& stores);

}  // namespace Quillo::SceneSetup
