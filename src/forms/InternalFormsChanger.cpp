#include "forms/InternalFormsChanger.h"

#include <algorithm>

#include "forms/InternalFormsPicker.h"
#include "forms/SessionFormsSettings.h"

namespace Quillo::Forms {

InternalFormsChanger::InternalFormsChanger(const Settings& settings)
    : _sessionFormsSettings(settings.sessionFormsSettings),
      _internalFormsPicker(settings.internalFormsPicker),
      _minFormsCount(settings.minFormsCount) {}

void InternalFormsChanger::InitializeAll() {
    InternalFormsPicker* picker = _internalFormsPicker.Get();
    if (!picker) return;
    const int picked = static_cast<int>(picker->GetPicked().size());
    InitializeAll(picker->GetRandomOpened(std::min(picked, _minFormsCount)));
}

void InternalFormsChanger::InitializeAll(std::vector<InternalForms> forms) {
    if (auto* settings = _sessionFormsSettings.Get()) settings->Initialize(std::move(forms));
}

void InternalFormsChanger::ChangeOne(InternalForms oldInternalForm, InternalForms newInternalForm) {
    auto* settings = _sessionFormsSettings.Get();
    if (!settings) return;
    std::vector<InternalForms> forms = settings->FormTypes();
    if (static_cast<int>(forms.size()) < _minFormsCount) {
        forms.push_back(newInternalForm);
    } else if (const auto it = std::find(forms.begin(), forms.end(), oldInternalForm); it != forms.end()) {
        *it = newInternalForm;
    }
    settings->Initialize(std::move(forms));
}

}  // namespace Quillo::Forms
