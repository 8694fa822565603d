// Owns what both modes settle before their first frame: the data directory and its lock, the lasting stores, the content, the player's key table and the scene options.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "engine/DataPaths.h"
#include "engine/InputBindings.h"
#include "engine/StartupCache.h"
#include "scene/GameRunner.h"
#include "scene/GameStores.h"
#include "scene/SceneAssets.h"
#include "scene/SceneOptions.h"

namespace Quillo::App {

class GameStartup {
public:
    enum class Mode {
        Window,        // a person plays on the real clock; screenshots and benchmarks too
        Headless,      // automatic or --press runs on the simulated clock
        StandingWalls  // headless without play: the first run's walls are printed
    };

    explicit GameStartup(const Options& options) : _options(options) {}

    // Settles the data directory, takes its lock, loads the stores from it, checks the save file and loads the
    // content.
    // Returns the one line that stops the game (exit 2), or none.
    std::optional<std::string> Start();
    // Runs once the data directory is locked and before the stores read it: a replay's starting files are
    // checked and written there, a recording reads them. Returns the line that stops the game, or none.
    using BeforeStores = std::function<std::optional<std::string>(const Engine::DataPaths&)>;
    void SetBeforeStores(BeforeStores step) { _beforeStores = std::move(step); }

    // The pictures of the forms, handed to their records and painted from the catalogue's meshes before the
    // assets take the content.
    std::vector<Engine::IconTarget> FormIcons(Engine::MeshCatalogue& meshes);
    // Where things made at start are kept between games: the data directory's cache folder.
    std::shared_ptr<const Engine::StartupCache> Cache();
    // Makes the default fonts' glyph atlases now, from the cache when it holds them.
    void PrepareFontAtlases();
    // Moves the content into the scene's assets; once. With a cache, the pictures painted at start are kept there.
    std::unique_ptr<SceneSetup::SceneAssets> TakeAssets(const Engine::StartupCache* cache = nullptr);
    SceneSetup::SceneOptions SceneOptionsFor(Mode mode) const;
    // Where the local SDK stand-ins write their log.
    std::filesystem::path DataDirectory() const;
    std::filesystem::path ConfigDirectory() const;
    // The player's key table: the defaults with the preference store's rebound actions.
    Engine::InputBindings KeyBindings() const;
    // What the last save could not write, or none; read after the runner's Quit.
    std::optional<std::string> ProgressNotSaved() const;

private:
    Options _options;
    std::optional<Engine::DataPaths> _paths;
    // The stores the app owns for the whole game and hands to every scene.
    std::unique_ptr<SceneSetup::GameStores> _stores;
    SceneSetup::GameRunner::LoadedContent _loaded;
    BeforeStores _beforeStores;
    std::shared_ptr<const Engine::StartupCache> _cache;
};

}  // namespace Quillo::App
