/*
 * Adds the picker, the run's form settings and the changer, in that order because the changer's
 * settings take pointers to the other two. The picker reads the progression data, so progression
 * has to be installed before.
 */
#include "scene/installers/FormsInstaller.h"

#include "forms/InternalFormData.h"
#include "forms/InternalFormsChanger.h"
#include "forms/InternalFormsPicker.h"
#include "forms/SessionFormsSettings.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"

namespace Quillo::SceneSetup {

FormsHandles InstallForms(const SceneLayout& layout, const ProgressionHandles& progression, const SceneStores& stores) {
    FormsHandles forms;
    Forms::InternalFormsPicker::Settings pickerSettings;
    pickerSettings.internalFormData = progression.formData;
    pickerSettings.levelData = progression.levelData;
    pickerSettings.rewardData = progression.rewardData;
    forms.picker = &layout.formsPicker.AddComponent<Forms::InternalFormsPicker>(pickerSettings);
    // The stores are handed over in a separate call, before the changer receives the picker, so
    // the changer never gets one without its repository.
    forms.picker->SetSaveDataRepository(stores.saveData);

    forms.settings = &layout.formsSettings.AddComponent<Configurations::SessionFormsSettings>();
    Forms::InternalFormsChanger::Settings changerSettings;
    changerSettings.sessionFormsSettings = forms.settings;
    changerSettings.internalFormsPicker = forms.picker;
    forms.changer = &layout.formsChanger.AddComponent<Forms::InternalFormsChanger>(changerSettings);
    return forms;
}

}  // namespace Quillo::SceneSetup
