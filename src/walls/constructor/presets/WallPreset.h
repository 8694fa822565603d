// An authored kind of wall: its type, frame and hole shapes, hole rule, event handler and start effects.
#pragma once

#include <optional>
#include <vector>

#include "forms/ExternalForms.h"
#include "forms/InternalForms.h"
#include "walls/constructor/WallTypes.h"

namespace Quillo::SessionContainers {
class ObjectsInScene;
}
namespace Quillo::Forms::Definers::Core {
class InternalFormDefiner;
}
namespace Quillo::Walls::Handlers {
class WallEventsHandler;
}

namespace Quillo::Walls::Constructor::Presets {

class WallPreset {
public:
    virtual ~WallPreset() = default;

    virtual WallTypes WallType() const { return _wallType; }
    virtual Forms::ExternalForms ExternalForm() const { return _externalForm; }
    virtual Forms::InternalForms InternalForm() const { return _internalForm; }
    virtual Forms::Definers::Core::InternalFormDefiner* InternalFormDefiner() const { return _internalFormDefiner; }
    virtual Handlers::WallEventsHandler* WallEventsHandler() const { return _wallEventsHandler; }

    void SetWallType(WallTypes type) { _wallType = type; }
    void SetExternalForm(Forms::ExternalForms form) { _externalForm = form; }
    void SetInternalForm(Forms::InternalForms form) { _internalForm = form; }
    // The definer and handler are owned by the content that authored the preset.
    void SetInternalFormDefiner(Forms::Definers::Core::InternalFormDefiner* definer) { _internalFormDefiner = definer; }
    void SetWallEventsHandler(Handlers::WallEventsHandler* handler) { _wallEventsHandler = handler; }

    // Hands the scene registry to the definer, then to the handler.
    void Initialize(SessionContainers::ObjectsInScene& objectsInScene);

private:
    WallTypes _wallType = WallTypes::Common;
    Forms::ExternalForms _externalForm = Forms::ExternalForms::None;
    Forms::InternalForms _internalForm = Forms::InternalForms::None;
    Forms::Definers::Core::InternalFormDefiner* _internalFormDefiner = nullptr;
    Handlers::WallEventsHandler* _wallEventsHandler = nullptr;
};

}  // namespace Quillo::Walls::Constructor::Presets
