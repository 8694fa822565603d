// Owns the one current figure: spawns it at the marker, replaces it, colours it and announces each change.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"
#include "session/interfaces/IDestroySessionHandler.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IInitializeSessionHandler.h"

namespace Quillo::Configurations {
class SessionFormsSettings;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}
namespace Quillo::Figures {
class Figure;
class FigurePosition;
namespace Core {
class FigureTemplatesContainer;
}
}  // namespace Quillo::Figures

namespace Quillo::Player {

class PlayerFigureSpawner : public Engine::Component,
                            public Session::Interfaces::IInitializeSessionHandler,
                            public Session::Interfaces::IEndSessionHandler,
                            public Session::Interfaces::IDestroySessionHandler {
public:
    struct Settings {
        // The catalogue outlives the scene; not owned.
        Figures::Core::FigureTemplatesContainer* figureContainer = nullptr;
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<Figures::FigurePosition> figurePosition;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
    };

    PlayerFigureSpawner() = default;
    explicit PlayerFigureSpawner(Settings settings);

    // Replaces the figure by one of the form at the spawn marker. A player request (inputSpawn) is
    // ignored while IsSpawn is off or when the figure already has that form; a game request always spawns.
    // From the run's end until the next run is initialised, player requests are ignored too.
    // A form without a template spawns nothing and keeps the current figure.
    void SpawnFigure(Forms::InternalForms formType, bool inputSpawn = false);
    // Destroys the current figure, if any, and raises OnDestroyFigure.
    void DestroyFigure();

    Figures::Figure* SpawnedFigure() const { return _spawnedFigure.Get(); }
    bool IsSpawn() const { return _isSpawn; }
    void SetIsSpawn(bool isSpawn) { _isSpawn = isSpawn; }

    void HandleInitialize() override;
    void HandleEnd() override;
    void HandleDestroy() override;

    // Raised for player-requested spawns only, before the figure is coloured.
    Engine::Event<Figures::Figure&> OnInputSpawnFigure;
    // Raised after every spawn, once the figure is coloured.
    Engine::Event<Figures::Figure&> OnSpawnFigure;
    // Raised when a figure is removed (its object goes at the end of the frame).
    Engine::Event<Figures::Figure&> OnDestroyFigure;

    void SetFigureContainer(Figures::Core::FigureTemplatesContainer* container) {
        _settings.figureContainer = container;
    }
    void SetSessionFormsSettings(Configurations::SessionFormsSettings* settings);
    void SetFigurePosition(Figures::FigurePosition* position);
    void SetColorPalletePicker(Colors::ColorPalletePicker* picker);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SpawnRandomFormOfSet();

    Settings _settings;
    Engine::Ref<Figures::Figure> _spawnedFigure;
    bool _isSpawn = true;
    bool _runEnded = false;
    Engine::EventToken _changeFormsToken;
};

}  // namespace Quillo::Player
