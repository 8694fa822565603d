// The install-attribution SDK's own component, which it asks to have on a scene object of its own.
#pragma once

#include "engine/Component.h"

namespace Quillo::Analytics {

class AttributionSdkComponent : public Engine::Component {};

}  // namespace Quillo::Analytics
