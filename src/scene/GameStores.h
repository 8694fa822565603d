// Owns one game's lasting stores, read from its data directory: the save file's store and the preferences.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "scene/SceneOptions.h"

namespace Quillo::Engine {
class DataPaths;
class PreferenceStore;
}  // namespace Quillo::Engine

namespace Quillo::SceneSetup {

// The app makes one, once the data directory is locked, and hands its stores to every scene it builds.
class GameStores {
public:
    // Loads data.dat and preferences.json from the paths.
    explicit GameStores(const Engine::DataPaths& paths);
    ~GameStores();
    GameStores(const GameStores&) = delete;
    GameStores& operator=(const GameStores&) = delete;

    // Why the save file cannot be played on, or none; read before the first scene.
    std::optional<std::string> LoadFailure() const;
    // What the last save could not write, or none; read after the runner's Quit.
    std::optional<std::string> ProgressNotSaved() const;
    // The stores as the scene options carry them; they live as long as this object.
    SceneStores Stores() const;
    Engine::PreferenceStore& Preferences() const { return *_preferences; }
    // Where the save store keeps its file in these paths.
    static std::filesystem::path SaveFile(const Engine::DataPaths& paths);

private:
    std::unique_ptr<Repository::SaveDataRepository> _saveData;
    std::unique_ptr<Engine::PreferenceStore> _preferences;
};

}  // namespace Quillo::SceneSetup
