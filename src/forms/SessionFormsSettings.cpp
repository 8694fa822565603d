/*
 * Holds the run's forms: Initialize replaces the set before raising OnChangeForms, while
 * HandleDestroy empties it without an event.
 */
#include "forms/SessionFormsSettings.h"

namespace Quillo::Configurations {

void SessionFormsSettings::Initialize(std::vector<Forms::InternalForms> formTypes) {
    _forms = std::move(formTypes);
    OnChangeForms.Raise();
}

void SessionFormsSettings::HandleDestroy() { _forms.clear(); }

}  // namespace Quillo::Configurations
