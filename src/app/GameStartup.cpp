#include "app/GameStartup.h"

#include <utility>

#include "content/ContentLoader.h"
#include "engine/PreferenceStore.h"
#include "engine/SystemClock.h"
#include "engine/ui/Font.h"

namespace Quillo::App {
namespace {
// The automatic player never misses on its own: headless without --walls it lets go after this many walls.
constexpr int DefaultAutoWalls = 100;
}  // namespace

std::optional<std::string> GameStartup::Start() {
    _paths =
        _options.dataDir ? Engine::DataPaths::InDirectory(*_options.dataDir) : Engine::DataPaths::FromEnvironment();
    if (auto problem = _paths->Prepare()) return problem;
    // One game per data directory (the lock is held until the process ends); the stores load only once it is
    // held, and the game never plays on over a save file that could not be read.
    if (auto problem = _paths->Lock()) return problem;
    if (_beforeStores)
        if (auto problem = _beforeStores(*_paths)) return problem;
    _stores = std::make_unique<SceneSetup::GameStores>(*_paths);
    if (auto problem = _stores->LoadFailure()) return problem;
    _loaded = SceneSetup::GameRunner::LoadContent(
        _options.contentDir ? std::optional<std::filesystem::path>(*_options.contentDir) : std::nullopt);
    if (!_loaded.content) return _loaded.problem;
    // The fonts ship in the content folder: a game without them stops here, naming the file.
    const std::filesystem::path content =
        _options.contentDir ? std::filesystem::path(*_options.contentDir) : Content::DefaultContentDirectory();
    if (auto problem = Engine::Ui::Font::UseDirectory(content / "fonts")) return problem;
    return std::nullopt;
}

std::vector<Engine::IconTarget> GameStartup::FormIcons(Engine::MeshCatalogue& meshes) {
    return SceneSetup::GameRunner::FormIcons(*_loaded.content, meshes);
}

std::shared_ptr<const Engine::StartupCache> GameStartup::Cache() {
    if (!_cache)
        _cache = std::make_shared<const Engine::StartupCache>(_paths->DataDirectory() / "cache",
                                                              Engine::StartupCache::Writes::Background);
    return _cache;
}

void GameStartup::PrepareFontAtlases() {
    const auto cache = Cache();
    Engine::Ui::Font::Default()->PrepareAtlases(*cache);
    Engine::Ui::Font::DefaultBold()->PrepareAtlases(*cache);
}

std::unique_ptr<SceneSetup::SceneAssets> GameStartup::TakeAssets(const Engine::StartupCache* cache) {
    auto assets = std::make_unique<SceneSetup::SceneAssets>(std::move(*_loaded.content), cache);
    _loaded.content.reset();
    return assets;
}

SceneSetup::SceneOptions GameStartup::SceneOptionsFor(Mode mode) const {
    SceneSetup::SceneOptions options;
    options.stores = _stores->Stores();
    if (mode == Mode::Window) {
        options.autoPlay = _options.autoPlay;
        options.autoWallLimit = _options.walls;
        options.humanPlayer = _options.humanPlayer;
        return options;
    }
    // Headless games read a simulated wall clock, so a seed and a start give one game; nothing draws their
    // particles.
    options.simulatedNow = _options.now.value_or(Engine::SystemClock().Now());
    options.simulateParticles = false;
    if (mode == Mode::StandingWalls) return options;
    options.autoPlay = _options.autoPlay;
    if (_options.autoPlay) options.autoWallLimit = _options.walls.value_or(DefaultAutoWalls);
    options.randomSwitch = _options.randomSwitch;
    options.humanPlayer = _options.humanPlayer;
    return options;
}

std::filesystem::path GameStartup::DataDirectory() const { return _paths->DataDirectory(); }

std::filesystem::path GameStartup::ConfigDirectory() const { return _paths->ConfigDirectory(); }

Engine::InputBindings GameStartup::KeyBindings() const { return Engine::InputBindings::Load(_stores->Preferences()); }

std::optional<std::string> GameStartup::ProgressNotSaved() const {
    return _stores ? _stores->ProgressNotSaved() : std::nullopt;
}

}  // namespace Quillo::App
