// Makes the run's form set: at run initialisation, on the player's choice, or by swapping one form.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"
#include "session/interfaces/IInitializeSessionHandler.h"

namespace Quillo::Configurations {
class SessionFormsSettings;
}

namespace Quillo::Forms {

class InternalFormsPicker;

class InternalFormsChanger : public Engine::Component, public Session::Interfaces::IInitializeSessionHandler {
public:
    struct Settings {
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<InternalFormsPicker> internalFormsPicker;
        int minFormsCount = 4;
    };
    InternalFormsChanger() = default;
    explicit InternalFormsChanger(Settings settings);

    void HandleInitialize() override { InitializeAll(); }
    // Draws the run's set from the picked forms: as many as the set holds, fewer if fewer are picked.
    void InitializeAll();
    // The given forms become the run's set (the player's choice at a switch-form wall).
    void InitializeAll(std::vector<InternalForms> forms);
    // A set smaller than the set size grows by newForm; otherwise the first oldForm becomes newForm.
    void ChangeOne(InternalForms oldInternalForm, InternalForms newInternalForm);

    int MinFormsCount() const { return _settings.minFormsCount; }

protected:
    void Awake() override;

private:
    Settings _settings;
};

}  // namespace Quillo::Forms
