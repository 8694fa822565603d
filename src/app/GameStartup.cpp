#include "app/GameStartup.h"

#include <utility>

#include "engine/DataPaths.h"
#include "engine/PreferenceStore.h"
#include "engine/SystemClock.h"

namespace Quillo::App {
namespace {
// The automatic player never misses on its own: headless without --walls it lets go after this many walls.
constexpr int DefaultAutoWalls = 100;
}  // namespace

std::optional<std::string> GameStartup::Start() {
    // The stores read these paths on first use, so they are settled before any scene exists.
    Engine::DataPaths::Configure(_options.dataDir ? Engine::DataPaths::InDirectory(*_options.dataDir)
                                                  : Engine::DataPaths::FromEnvironment());
    if (auto problem = Engine::DataPaths::Current().Prepare()) return problem;
    // One game per data directory (the lock is held until the process ends), and never play on over a save
    // file that could not be read.
    if (auto problem = Engine::DataPaths::Current().Lock()) return problem;
    if (auto problem = SceneSetup::GameRunner::SaveLoadFailure()) return problem;
    _loaded = SceneSetup::GameRunner::LoadContent(
        _options.contentDir ? std::optional<std::filesystem::path>(*_options.contentDir) : std::nullopt);
    if (!_loaded.content) return _loaded.problem;
    return std::nullopt;
}

std::vector<Forms::InternalFormModel*> GameStartup::FormRecords() {
    return SceneSetup::GameRunner::FormRecords(*_loaded.content);
}

std::unique_ptr<SceneSetup::SceneAssets> GameStartup::TakeAssets() {
    auto assets = std::make_unique<SceneSetup::SceneAssets>(std::move(*_loaded.content));
    _loaded.content.reset();
    return assets;
}

SceneSetup::SceneOptions GameStartup::SceneOptionsFor(Mode mode) const {
    SceneSetup::SceneOptions options;
    if (mode == Mode::Window) {
        options.autoPlay = _options.autoPlay;
        options.autoWallLimit = _options.walls;
        return options;
    }
    // Headless games read a simulated wall clock, so a seed and a start give one game.
    options.simulatedNow = _options.now.value_or(Engine::SystemClock().Now());
    if (mode == Mode::StandingWalls) return options;
    options.autoPlay = _options.autoPlay;
    if (_options.autoPlay) options.autoWallLimit = _options.walls.value_or(DefaultAutoWalls);
    options.randomSwitch = _options.randomSwitch;
    return options;
}

std::filesystem::path GameStartup::DataDirectory() const { return Engine::DataPaths::Current().DataDirectory(); }

std::filesystem::path GameStartup::ConfigDirectory() const { return Engine::DataPaths::Current().ConfigDirectory(); }

Engine::InputBindings GameStartup::KeyBindings() {
    return Engine::InputBindings::Load(Engine::PreferenceStore::Instance());
}

}  // namespace Quillo::App
