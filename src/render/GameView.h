// Draws the game's scene for the app: the world from its camera (or a view behind the figure), at its render
// scale, then the UI at the full resolution.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/UiDrawList.h"
#include "render/RenderScale.h"
#include "render/SceneRenderer.h"
#include "render/UiRenderer.h"
#include "render/WorldTarget.h"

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

    // The world's render scale as asked for outside the game (a screenshot, the benchmark): a fixed fraction of
    // the window's resolution, or none for the automatic scale. Until asked, the player's preference on the
    // scene's RenderSettings decides. The automatic scale times the frames from one Draw to the next.
    void ForceRenderScale(std::optional<float> fixed) { _forcedScale = fixed; }
    // The scale the last frame's world was drawn at, and whether it was the automatic one.
    float LastRenderScale() const { return _lastScale; }
    bool AutomaticRenderScale() const { return _scale.Automatic(); }
    // Whether the frames wait for the display (vsync), which the automatic scale reads their times by.
    void SetDisplayPaced(bool paced) { _scale.SetDisplayPaced(paced); }

    // The view used while the scene has no enabled camera: behind and above the first view focus (the
    // figure), down the track.
    static ViewPose FallbackView(Engine::Scene& scene);

    SceneRenderer& World() { return _world; }
    UiRenderer& Ui() { return _ui; }

private:
    void ChooseScale(Engine::Scene& scene);
    void DrawWorld(Engine::Scene& scene, int width, int height);

    SceneRenderer _world;
    UiRenderer _ui;
    UiSource _uiSource;
    WorldTarget _worldTarget;
    RenderScale _scale;
    std::optional<std::optional<float>> _forcedScale;
    std::optional<std::chrono::steady_clock::time_point> _lastDraw;
    float _lastScale = 1.0f;
};

}  // namespace Quillo::Render
