/*
 * Keeps at most one current figure and swaps it when the session's forms change or a form is asked
 * for. Both paths end in SpawnFigure, which picks a template, removes the old figure, instantiates
 * the new one and raises the events. The session handlers set two flags, _isSpawn and _runEnded,
 * which hold back player requests but not the swaps made by a change of forms.
 */
#include "player/PlayerFigureSpawner.h"

#include <utility>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "player/figures/Figure.h"
#include "player/figures/FigurePosition.h"
#include "player/figures/core/FigureTemplatesContainer.h"
#include "progression/ColorPalletePicker.h"

namespace Quillo::Player {

namespace {
// Figures face the camera: Euler angles (0, 180, 0).
const glm::quat SpawnRotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
}  // namespace

PlayerFigureSpawner::PlayerFigureSpawner(Settings settings) : _settings(std::move(settings)) {}

void PlayerFigureSpawner::SetSessionFormsSettings(Configurations::SessionFormsSettings* settings) {
    _settings.sessionFormsSettings = settings;
}
void PlayerFigureSpawner::SetFigurePosition(Figures::FigurePosition* position) { _settings.figurePosition = position; }
void PlayerFigureSpawner::SetColorPalletePicker(Colors::ColorPalletePicker* picker) {
    _settings.colorPalletePicker = picker;
}

void PlayerFigureSpawner::Awake() {
    Engine::RequireRef(*this, _settings.figureContainer, "figureContainer");
    Engine::RequireRef(*this, _settings.sessionFormsSettings, "sessionFormsSettings");
    Engine::RequireRef(*this, _settings.figurePosition, "figurePosition");
    Engine::RequireRef(*this, _settings.colorPalletePicker, "colorPalletePicker");
    if (auto* forms = _settings.sessionFormsSettings.Get())
        _changeFormsToken = forms->OnChangeForms.Subscribe([this] { SpawnRandomFormOfSet(); });
    if (_settings.figureContainer) _settings.figureContainer->Initialize();
}

void PlayerFigureSpawner::OnDestroy() {
    if (auto* forms = _settings.sessionFormsSettings.Get()) forms->OnChangeForms.Unsubscribe(&_changeFormsToken);
}

void PlayerFigureSpawner::SpawnRandomFormOfSet() {
    const auto* forms = _settings.sessionFormsSettings.Get();
    // An empty set leaves the current figure alone, since there is no index to draw from it.
    if (!forms || forms->FormTypes().empty()) return;
    const auto& types = forms->FormTypes();
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(types.size()));
    SpawnFigure(types[static_cast<std::size_t>(index)], false);
}

void PlayerFigureSpawner::SpawnFigure(Forms::InternalForms formType, bool inputSpawn) {
    if (inputSpawn) {
        if (!_isSpawn || _runEnded) return;
        // With no current figure the form check is passed over, so a player can ask again for the
        // form that was just destroyed.
        if (const Figures::Figure* current = SpawnedFigure(); current && current->InternalForm() == formType) return;
    }

    const Figures::FigureTemplate* figureTemplate =
        _settings.figureContainer ? _settings.figureContainer->GetRandomVariation(formType, GetScene().GetRandom())
                                  : nullptr;
    if (!figureTemplate) {
        Engine::Log::Error("PlayerFigureSpawner: no figure template for form " +
                           std::string(Forms::ToString(formType)));
        return;
    }

    const Figures::FigurePosition* marker = _settings.figurePosition.Get();
    // Without a marker the figure appears at the spawner's own position.
    const glm::vec3 position = marker ? marker->GetTransform().Position() : GetTransform().Position();

    // Done after the template lookup, so that a failed lookup can return with the old figure still
    // in place.
    DestroyFigure();

    Engine::GameObject& object = GetScene().Instantiate(static_cast<const Engine::ObjectTemplate&>(*figureTemplate),
                                                        &GetGameObject(), position, SpawnRotation);
    auto* figure = object.GetComponent<Figures::Figure>();
    // The old figure has already been removed here, so this failure leaves the spawner with none.
    // The new object is destroyed too, as nothing would track it.
    if (!figure) {
        Engine::Log::Error("PlayerFigureSpawner: figure template " + figureTemplate->Name() + " has no Figure");
        GetScene().Destroy(object);
        return;
    }
    _spawnedFigure = figure;

    if (inputSpawn) OnInputSpawnFigure.Raise(*figure);
    // Without a picker the figure is not recoloured, but OnSpawnFigure is still raised.
    if (const auto* picker = _settings.colorPalletePicker.Get()) figure->SetColor(picker->GetPicked().FigureColor());
    OnSpawnFigure.Raise(*figure);
}

void PlayerFigureSpawner::DestroyFigure() {
    Figures::Figure* figure = SpawnedFigure();
    if (!figure) return;
    GetScene().Destroy(figure->GetGameObject());
    // The reference still holds for listeners because the object goes only at the end of the
    // frame. _spawnedFigure is cleared after they have run.
    OnDestroyFigure.Raise(*figure);
    _spawnedFigure = nullptr;
}

void PlayerFigureSpawner::HandleInitialize() {
    _isSpawn = true;
    _runEnded = false;
}

// The crashed figure stays where it broke: a form request must not put a new one at the stopped marker.
void PlayerFigureSpawner::HandleEnd() { _runEnded = true; }

// Resets both flags as HandleInitialize does, so that a block set during one run does not carry
// over.
void PlayerFigureSpawner::HandleDestroy() {
    DestroyFigure();
    _isSpawn = true;
    _runEnded = false;
}

}  // namespace Quillo::Player
