// Makes the run's form set: at run initialisation, on the player's choice, or by swapping one form.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"
#include "forms/SessionFormsSettings.h"
#include "session/interfaces/IInitializeSessionHandler.h"

namespace Quillo::Forms {

class InternalFormsChanger : public Engine::Component, public Session::Interfaces::IInitializeSessionHandler {
public:
    void SetSessionFormsSettings(Configurations::SessionFormsSettings* settings) { _sessionFormsSettings = settings; }
    void SetDrawFrom(std::vector<InternalForms> forms) { _drawFrom = std::move(forms); }

    void HandleInitialize() override { InitializeAll(); }
    void InitializeAll();
    void InitializeAll(std::vector<InternalForms> forms);

private:
    Engine::Ref<Configurations::SessionFormsSettings> _sessionFormsSettings;
    std::vector<InternalForms> _drawFrom{InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere,
                                         InternalForms::Torus};
    int _minFormsCount = 4;
};

}  // namespace Quillo::Forms
