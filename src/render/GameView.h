// Draws the game's scene for the app: the world from its camera (or a view behind the figure), then the UI.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/UiDrawList.h"
#include "render/SceneRenderer.h"
#include "render/UiRenderer.h"

namespace Quillo::Engine {
class Scene;
}

namespace Quillo::Render {

class GameView {
public:
    // Where the frame's UI comes from; none, or a null result, draws no UI.
    using UiSource = std::function<const Engine::Ui::UiDrawList*(Engine::Scene&)>;

    GameView(const GlFunctions& gl, bool gles);

    // Draws into the bound target of this size.
    void Draw(Engine::Scene& scene, int width, int height);
    void SetUiSource(UiSource source) { _uiSource = std::move(source); }

    // The view used while the scene has no enabled camera: behind and above the first view focus (the
    // figure), down the track.
    static ViewPose FallbackView(Engine::Scene& scene);

    SceneRenderer& World() { return _world; }
    UiRenderer& Ui() { return _ui; }

private:
    SceneRenderer _world;
    UiRenderer _ui;
    UiSource _uiSource;
};

}  // namespace Quillo::Render
