/*
 * Decides which forms a run uses and hands the list to the session settings, taking it from the
 * picker, from the caller or from the current set with one form changed. Each path ends in
 * SessionFormsSettings::Initialize, and does nothing when a needed reference is empty.
 */
#include "forms/InternalFormsChanger.h"

#include <utility>

#include <algorithm>

#include "engine/RequiredRef.h"
#include "forms/InternalFormsPicker.h"
#include "forms/SessionFormsSettings.h"

namespace Quillo::Forms {

InternalFormsChanger::InternalFormsChanger(Settings settings) : _settings(std::move(settings)) {}

void InternalFormsChanger::Awake() {
    Engine::RequireRef(*this, _settings.sessionFormsSettings, "sessionFormsSettings");
    Engine::RequireRef(*this, _settings.internalFormsPicker, "internalFormsPicker");
}

void InternalFormsChanger::InitializeAll() {
    InternalFormsPicker* picker = _settings.internalFormsPicker.Get();
    if (!picker) return;
    // GetPicked must come first, since it repairs the picks that GetRandomOpened then draws from.
    // With a set size of 4, six picks give 4 drawn forms and three picks give all 3.
    const int picked = static_cast<int>(picker->GetPicked().size());
    InitializeAll(picker->GetRandomOpened(std::min(picked, _settings.minFormsCount)));
}

void InternalFormsChanger::InitializeAll(std::vector<InternalForms> forms) {
    if (auto* settings = _settings.sessionFormsSettings.Get()) settings->Initialize(std::move(forms));
}

void InternalFormsChanger::ChangeOne(InternalForms oldInternalForm, InternalForms newInternalForm) {
    auto* settings = _settings.sessionFormsSettings.Get();
    if (!settings) return;
    std::vector<InternalForms> forms = settings->FormTypes();
    // While the set is growing, oldInternalForm is ignored.
    if (static_cast<int>(forms.size()) < _settings.minFormsCount) {
        forms.push_back(newInternalForm);
    } else if (const auto it = std::find(forms.begin(), forms.end(), oldInternalForm); it != forms.end()) {
        *it = newInternalForm;
    }
    settings->Initialize(std::move(forms));
}

}  // namespace Quillo::Forms
