/*
 * Opens both stores from one set of data paths, then only forwards to them: the load and save
 * problems both come from the save store.
 */
#include "scene/GameStores.h"

#include "engine/DataPaths.h"
#include "engine/PreferenceStore.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::SceneSetup {

GameStores::GameStores(const Engine::DataPaths& paths)
    : _saveData(std::make_unique<Repository::SaveDataRepository>(paths.DataDirectory())),
      _preferences(std::make_unique<Engine::PreferenceStore>(paths.PreferencesFile())) {}

// Defined here because the header only forward-declares PreferenceStore, and unique_ptr needs the
// complete type to delete it.
GameStores::~GameStores() = default;

std::optional<std::string> GameStores::LoadFailure() const { return _saveData->LoadFailure(); }

std::optional<std::string> GameStores::ProgressNotSaved() const { return _saveData->ProgressNotSaved(); }

std::filesystem::path GameStores::SaveFile(const Engine::DataPaths& paths) {
    return paths.DataDirectory() / Repository::SaveDataRepository::FileName;
}

SceneStores GameStores::Stores() const { return {_saveData.get(), _preferences.get()}; }

}  // namespace Quillo::SceneSetup
