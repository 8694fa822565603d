#include "forms/SessionFormsSettings.h"

namespace Quillo::Configurations {

void SessionFormsSettings::Initialize(std::vector<Forms::InternalForms> formTypes) {
    _forms = std::move(formTypes);
    _formsCount = static_cast<int>(_forms.size());
    OnChangeForms.Raise();
}

void SessionFormsSettings::HandleDestroy() {
    _forms.clear();
    _formsCount = 0;
}

}  // namespace Quillo::Configurations
