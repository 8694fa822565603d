// The run's set of forms, announced with OnChangeForms every time a new set is given.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "forms/InternalForms.h"
#include "session/interfaces/IDestroySessionHandler.h"

namespace Quillo::Configurations {

class SessionFormsSettings : public Engine::Component, public Session::Interfaces::IDestroySessionHandler {
public:
    const std::vector<Forms::InternalForms>& FormTypes() const { return _forms; }
    int FormsCount() const { return static_cast<int>(_forms.size()); }

    // The given list becomes the set; raises OnChangeForms.
    void Initialize(std::vector<Forms::InternalForms> formTypes);
    void HandleDestroy() override;

    Engine::Event<> OnChangeForms;

private:
    std::vector<Forms::InternalForms> _forms;
};

}  // namespace Quillo::Configurations
