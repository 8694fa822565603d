// An authored kind of wall: its type, frame and hole shapes, hole rule, event handler and start effects.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "forms/ExternalForms.h"
#include "forms/InternalForms.h"
#include "forms/definers/core/InternalFormDefiner.h"
#include "walls/constructor/WallTypes.h"
#include "walls/handlers/WallEventsHandler.h"
#include "walls/vfx/WallVFXs.h"

namespace Quillo::SessionContainers {
class ObjectsInScene;
}

namespace Quillo::Walls::Constructor::Presets {

// A preset outlives scene reloads; it owns the one definer and the one handler that serve all its walls.
class WallPreset {
public:
    WallPreset() = default;
    WallPreset(const WallPreset&) = delete;
    WallPreset& operator=(const WallPreset&) = delete;
    virtual ~WallPreset() = default;

    virtual WallTypes WallType() const { return _wallType; }
    virtual Forms::ExternalForms ExternalForm() const { return _externalForm; }
    virtual Forms::InternalForms InternalForm() const { return _internalForm; }
    virtual Forms::Definers::Core::InternalFormDefiner* InternalFormDefiner() const {
        return _internalFormDefiner.get();
    }
    virtual Handlers::Core::WallEventsHandler* WallEventsHandler() const { return _wallEventsHandler.get(); }
    // The effects every wall of the preset shows from the start, or none when the preset has no list.
    virtual const std::optional<std::vector<VFX::WallVFXs>>& WallVFXs() const { return _wallVFXs; }

    void SetWallType(WallTypes type) { _wallType = type; }
    void SetExternalForm(Forms::ExternalForms form) { _externalForm = form; }
    void SetInternalForm(Forms::InternalForms form) { _internalForm = form; }
    void SetInternalFormDefiner(std::unique_ptr<Forms::Definers::Core::InternalFormDefiner> definer) {
        _internalFormDefiner = std::move(definer);
    }
    void SetWallEventsHandler(std::unique_ptr<Handlers::Core::WallEventsHandler> handler) {
        _wallEventsHandler = std::move(handler);
    }
    void SetWallVFXs(std::optional<std::vector<VFX::WallVFXs>> effects) { _wallVFXs = std::move(effects); }

    // Hands the scene registry to the definer, then to the handler.
    void Initialize(SessionContainers::ObjectsInScene& objectsInScene);

private:
    WallTypes _wallType = WallTypes::Common;
    Forms::ExternalForms _externalForm = Forms::ExternalForms::None;
    Forms::InternalForms _internalForm = Forms::InternalForms::None;
    std::unique_ptr<Forms::Definers::Core::InternalFormDefiner> _internalFormDefiner;
    std::unique_ptr<Handlers::Core::WallEventsHandler> _wallEventsHandler;
    std::optional<std::vector<VFX::WallVFXs>> _wallVFXs;
};

}  // namespace Quillo::Walls::Constructor::Presets
