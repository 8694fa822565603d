#include "app/WindowApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/BenchReport.h"
#include "app/GameStartup.h"
#include "app/HeapTrim.h"
#include "app/StartupWork.h"
#include "app/replay/ReplayArchive.h"
#include "app/replay/ReplayKeeper.h"
#include "app/replay/ReplayPlayback.h"
#include "app/replay/ReplaySetup.h"
#include "app/replay/ReplayStartFiles.h"
#include "engine/AudioMixer.h"
#include "engine/ClipSynthesizer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderContract.h"
#include "engine/Scene.h"
#include "engine/SystemClock.h"
#include "engine/ui/EventSystem.h"
#include "render/Framebuffer.h"
#include "render/GameView.h"
#include "render/GpuFence.h"
#include "render/IconRenderer.h"
#include "render/PngWriter.h"
#ifdef __EMSCRIPTEN__
#include "render/WebAudioOutput.h"
#include "render/WebPlatform.h"
#else
#include "render/SdlAudioOutput.h"
#include "render/SdlPlatform.h"
#endif
#include "scene/FormMeshRecipes.h"
#include "scene/GameRunner.h"

namespace Quillo::App {

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The particles alive in every active system of the scene.
std::size_t LiveParticles(const Engine::Scene& scene) {
    std::size_t count = 0;
    for (const auto* system : scene.FindAll<Engine::ParticleSystem>(false))
        if (system->IsActiveAndEnabled()) count += system->LiveCount();
    return count;
}

}  // namespace

#ifdef __EMSCRIPTEN__
using WindowPlatform = Render::WebPlatform;
using WindowAudioOutput = Render::WebAudioOutput;
#else
using WindowPlatform = Render::SdlPlatform;
using WindowAudioOutput = Render::SdlAudioOutput;
#endif

// Declared in the order set-up makes them, so that they go last made first.
struct WindowApp::Live {
    explicit Live(const Options& options) : startup(options) {}

    GameStartup startup;
    std::optional<Replay::ReplayHeader> header;
    std::unique_ptr<Replay::ReplayKeeper> recording;
    std::unique_ptr<WindowPlatform> platform;
    std::unique_ptr<Render::GameView> view;
    Engine::Ui::UiDrawList sceneUi;
    std::shared_ptr<Engine::MeshCatalogue> meshes;
    std::vector<Engine::IconTarget> iconTargets;
    std::unique_ptr<Render::IconRenderer> icons;
    // The pictures' atlas read ahead from the cache while the window is made, until the icons take it.
    std::optional<Render::IconRenderer::KeptAtlas> keptAtlas;
    std::unique_ptr<SceneSetup::SceneAssets> assets;
    std::unique_ptr<SceneSetup::GameRunner> runner;
    Engine::AudioMixer mixer;
    std::unique_ptr<WindowAudioOutput> audio;

    // Play: the pictures still to paint, the last frame's time, a focus lost since the last frame, a context
    // back that the renderer has not been made again for.
    Render::IconRenderer* playIcons = nullptr;
    std::chrono::steady_clock::time_point last;
    bool focusLost = false;
    bool rebuild = false;
    // The heap trimmed after the first frame; the last frame showed a run in play.
    bool heapTrimmed = false;
    bool inRun = false;
};

WindowApp::WindowApp(const Options& options, std::chrono::steady_clock::time_point started)
    : _options(options), _started(started) {}

WindowApp::~WindowApp() = default;

bool WindowApp::CanOpenWindow() { return WindowPlatform::CanOpenWindow(); }

// The scene's screens take the keys and the pointer themselves, through the live key table.
void WindowApp::HandleKeys(SceneSetup::GameRunner& runner, Render::Platform& platform) {
    Engine::Scene& scene = runner.GetScene();
    for (auto& event : platform.TakeEvents()) scene.Input().Push(std::move(event));
}

// Ctrl-C and SIGTERM reach the loops as SDL's quit event, read with the window's other events; offscreen loops
// take no input, so the rest is dropped.
bool WindowApp::QuitAsked(Render::Platform& platform) {
    platform.NewFrame();
    (void)platform.TakeEvents();
    return platform.QuitRequested();
}

// An offscreen loop stopped before its last frame: the save writer is waited for as on any quit, and nothing
// is reported as made.
int WindowApp::Interrupted(SceneSetup::GameRunner& runner, int framesDone, std::ostream& err) const {
    runner.Quit();
    err << "quillo: interrupted after " << framesDone << " of "
        << (_options.benchFrames ? *_options.benchFrames : _options.frames) << " frames";
    if (_options.screenshot) err << "; " << *_options.screenshot << " not written";
    err << "\n";
    return InterruptedExitCode;
}

// A window that loses the focus during a run pauses it, as the pause control would; so does a lost GL context,
// which shows nothing until the browser gives it back.
void WindowApp::BeginPlay() {
    Live& live = *_live;
    live.playIcons = live.icons.get();
    live.last = std::chrono::steady_clock::now();
    live.platform->OnFocusChanged.Subscribe([&live](bool focused) {
        if (focused) return;
        live.runner->PauseRun();
        live.focusLost = true;
    });
    // A recording replays the pause as the focus loss it notes.
    live.platform->OnContextLost.Subscribe([&live] {
        live.runner->PauseRun();
        live.focusLost = true;
    });
    live.platform->OnContextRestored.Subscribe([&live] { live.rebuild = true; });
}

bool WindowApp::Frame() {
    Live& live = *_live;
    Render::Platform& platform = *live.platform;
    SceneSetup::GameRunner& runner = *live.runner;
    if (platform.QuitRequested()) return false;
    platform.NewFrame();
    if (live.rebuild) RebuildRenderer();
    HandleKeys(runner, platform);
    const glm::ivec2 size = platform.DrawableSize();
    runner.GetScene().Input().SetScreenSize(glm::vec2(size));
    const auto now = std::chrono::steady_clock::now();
    const float frameSeconds = std::chrono::duration<float>(now - live.last).count();
    live.last = now;
    // The real frame time: game speed is the same at any frame rate; physics keeps its fixed step.
    Replay::ReplayKeeper* recording = live.recording.get();
    const auto events = recording ? runner.GetScene().Input().Pending() : std::vector<Engine::InputEvent>{};
    runner.GetScene().Tick(frameSeconds);
    if (recording)
        recording->Frame(runner.GetScene().GetTime().UnscaledDeltaTime(), events, glm::vec2(size), live.focusLost);
    live.focusLost = false;
    platform.SetTextInput(runner.WantsTextInput());
    if (platform.ContextLost()) return true;
    live.view->Draw(runner.GetScene(), size.x, size.y);
    platform.Render();
    // Four pictures a frame: all 62 are there within a quarter of a second of the menu. Then their painter
    // goes, with its program and targets (the atlas stays with the renderer's textures).
    if (live.playIcons != nullptr) {
        const bool painted = live.playIcons->PaintAtlasPending(4) == 0;
        if (const auto* gl = platform.Gl()) gl->BindFramebuffer(GL_FRAMEBUFFER, 0);
        if (painted) {
            live.playIcons = nullptr;
            live.icons.reset();
            HeapTrim::Release();
        }
    }
    TrimAfterSetUp();
    return true;
}

void WindowApp::TrimAfterSetUp() {
    Live& live = *_live;
    const bool inRun = live.runner->CurrentScreen() == SceneSetup::GameRunner::Screen::GamePlay;
    if (!live.heapTrimmed || (inRun && !live.inRun)) HeapTrim::Release();
    live.heapTrimmed = true;
    live.inRun = inRun;
}

// The new context holds none of the old objects: the renderer is made again and uploads the scene's meshes and
// textures as it meets them (glyph pages keep their pixels where a context can be lost); the pictures' atlas
// is made again.
void WindowApp::RebuildRenderer() {
    Live& live = *_live;
    live.rebuild = false;
    live.playIcons = nullptr;
    live.icons.reset();
    live.view.reset();
    std::ostringstream problem;
    if (!MakeView(live, problem)) {
        Engine::Log::Error("the renderer cannot be made again: " + problem.str());
        live.platform->RequestQuit();
        return;
    }
    for (const auto form : live.runner->RunForms())
        live.view->World().HoleMaskOf(Engine::RenderContract::FigureMeshName(SceneSetup::GameRunner::FormName(form)));
    // The pictures' atlas lived on the GPU only: it is read from the cache again, or painted again.
    if (auto icons = PrepareIcons(live.startup, *live.platform, *live.meshes, live.iconTargets, *live.view, problem)) {
        live.icons = std::move(*icons);
        live.playIcons = live.icons.get();
    }
    Engine::Log::Info("GL context restored; the renderer is made again");
}

int WindowApp::Screenshot(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view,
                          std::ostream& out, std::ostream& err, Replay::ReplayKeeper* recording) {
    const auto [width, height] = _options.size.value_or(std::make_pair(540, 960));
    Render::Framebuffer target(*platform.Gl(), width, height);
    if (!target.Complete()) {
        err << "quillo: cannot make a " << width << "x" << height << " offscreen target\n";
        return 1;
    }
    runner.GetScene().Input().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    // With --press the keys play the game, as headless; otherwise --auto presses play at once.
    if (_options.autoPlay && _options.presses.empty()) runner.StartRun();
    std::size_t nextPress = 0;
    // Nothing waits for a swap here: a fence every 8 frames keeps the GPU's queue, and the driver's memory, short
    // without making the driver draw each frame through.
    Render::GpuFence fence(*platform.Gl(), 8);
    int frame = 0;
    for (; frame < _options.frames && !QuitAsked(platform); ++frame) {
        const double now = runner.GetScene().GetTime().UnscaledNow();
        for (; nextPress < _options.presses.size() && _options.presses[nextPress].seconds <= now + 1e-9; ++nextPress) {
            const auto& press = _options.presses[nextPress];
            if (press.tap)
                Replay::ReplayPlayback::Tap({press.tap->first, press.tap->second}, runner.GetScene().Input());
            else
                runner.PressKey(press.key);
        }
        const auto events = recording ? runner.GetScene().Input().Pending() : std::vector<Engine::InputEvent>{};
        runner.Tick();
        if (recording)
            recording->Frame(runner.GetScene().GetTime().UnscaledDeltaTime(), events,
                             runner.GetScene().Input().ScreenSize(), false);
        target.Bind();
        view.Draw(runner.GetScene(), width, height);
        fence.EndFrame();
    }
    if (frame < _options.frames) return Interrupted(runner, frame, err);
    const auto pixels = target.ReadPixels();
    runner.Quit();
    if (const auto written = Render::PngWriter::Write(*_options.screenshot, width, height, pixels); !written) {
        err << "quillo: screenshot not written: " << written.error << "\n";
        return 2;
    }
    out << "wrote " << *_options.screenshot << " (" << width << "x" << height << ", " << _options.frames
        << " frames)\n";
    return 0;
}

int WindowApp::Bench(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view,
                     std::ostream& out, std::ostream& err, std::unique_ptr<Render::IconRenderer>& icons) {
    const auto [width, height] = platform.DrawableSize().x > 0
                                     ? std::make_pair(platform.DrawableSize().x, platform.DrawableSize().y)
                                     : std::make_pair(540, 960);
    const auto& gl = *platform.Gl();
    platform.SetVsync(false);
    view.SetDisplayPaced(false);
    Engine::Scene& scene = runner.GetScene();
    scene.Input().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    // The real scene as a player meets it: a run under way with its gameplay panel.
    runner.StartRun();

    BenchReport report(_started);
    for (int frame = 0; frame < *_options.benchFrames; ++frame) {
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadCpuSeconds();
        if (QuitAsked(platform)) return Interrupted(runner, frame, err);
        runner.Tick();
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        view.Draw(scene, width, height);
        platform.Render();
        // The pictures are painted four a frame, within the timed frames, as play paints them; the heap is
        // trimmed after the first frame and once they are done, as play does.
        const bool painted = icons != nullptr && icons->PaintAtlasPending(4) == 0;
        gl.Finish();
        if (painted) icons.reset();
        if (frame == 0 || painted) HeapTrim::Release();
        const auto end = std::chrono::steady_clock::now();
        report.Frame(runner, std::chrono::duration<double, std::milli>(end - begin).count(),
                     1000.0 * (ThreadCpuSeconds() - cpuBegin), view.LastRenderScale());
        // The GL calls are counted over the frames after the first, which makes the textures and meshes.
        if (frame == 0) gl.ResetCounts();
    }
    const auto glCounts = gl.Counts();
    const std::size_t particles = LiveParticles(scene);
    report.NoteMemory();
    runner.Quit();
    report.Print(out, {width, height, view.World().LastDrawCount(), particles, view.AutomaticRenderScale()});
    if (*_options.benchFrames > 1) {
        const auto perFrame = [this](unsigned long long count) {
            return static_cast<double>(count) / static_cast<double>(*_options.benchFrames - 1);
        };
        out << std::fixed << std::setprecision(2) << "gl calls " << perFrame(glCounts.calls) << "/frame, gl draws "
            << perFrame(glCounts.draws) << "/frame\n";
    }
    return 0;
}

// A setup error before the window opens: one line on standard error and, on a desktop, a message box.
int WindowApp::StopBeforeTheWindow(const std::string& problem, std::ostream& err) const {
    err << "quillo: " << problem << "\n";
    if (!Offscreen()) WindowPlatform::ShowError("Quillo cannot start: " + problem);
    return 2;
}

int WindowApp::Run(std::ostream& out, std::ostream& err) {
    if (const auto stopped = Start(err)) return *stopped;
    Live& live = *_live;
    int code = 0;
    if (_options.screenshot)
        code = Screenshot(*live.runner, *live.platform, *live.view, out, err, live.recording.get());
    else if (_options.benchFrames)
        code = Bench(*live.runner, *live.platform, *live.view, out, err, live.icons);
    else
        while (Frame()) {}
    return Finish(code, err);
}

std::optional<int> WindowApp::Start(std::ostream& err) {
    // Without a display SDL would play on in an offscreen window nobody sees; only screenshots and benchmarks
    // draw offscreen on purpose.
    if (!Offscreen() && !CanOpenWindow()) {
        err << "quillo: no display to open the window on; --headless plays without one\n";
        return 1;
    }
    HeapTrim::Configure();
    _live = std::make_unique<Live>(_options);
    Live& live = *_live;
    GameStartup& startup = live.startup;
    // A recording notes the moment and the files the game starts from, before the stores read them.
    // Only --record stops the game when it cannot record; the replay every game keeps is let go instead.
    std::optional<Replay::ReplayHeader>& header = live.header;
    const bool mustRecord = _options.record.has_value();
    if (mustRecord || !Offscreen()) {
        const auto hash = Replay::ReplaySetup::ContentOf(_options);
        if (hash.problem && mustRecord) return Stop(StopBeforeTheWindow(*hash.problem, err));
        if (hash.problem) Engine::Log::Warning("no replay kept: " + *hash.problem);
        if (!hash.problem) header = Replay::ReplaySetup::HeaderFor(_options, hash.value, Engine::SystemClock().Now());
    }
    if (header) {
        startup.SetBeforeStores([&header, mustRecord](const Engine::DataPaths& paths) -> std::optional<std::string> {
            auto problem = Replay::ReplayStartFiles::Read(paths, *header);
            if (!problem || mustRecord) return problem;
            Engine::Log::Warning("no replay kept: " + *problem);
            header.reset();
            return std::nullopt;
        });
    }
    if (const auto problem = startup.Start()) return Stop(StopBeforeTheWindow(*problem, err));
    if (header)
        live.recording = std::make_unique<Replay::ReplayKeeper>(
            *header, _options.record ? std::filesystem::path(*_options.record)
                                     : Replay::ReplayArchive::MakeRoom(startup.DataDirectory()));

    const bool offscreen = Offscreen();
    Render::PlatformSettings settings;
    if (_options.size) std::tie(settings.width, settings.height) = *_options.size;
    settings.sizeAsked = _options.size.has_value();
    settings.gles = _options.gles;
    settings.hidden = offscreen;
    settings.vsync = !_options.benchFrames;
    settings.preferencesDirectory = startup.ConfigDirectory();
    live.platform = std::make_unique<WindowPlatform>();
    WindowPlatform& platform = *live.platform;
    {
        // SDL and the GL driver take the longest of the start: the work that needs no context goes on beside them.
        StartupWork withoutGl([this, &live, &settings] { PrepareWithoutGl(live, {settings.width, settings.height}); });
        const auto problem = platform.Init(settings);
        withoutGl.Join();
        if (problem) {
            err << "quillo: " << *problem << "\n";
            return Stop(1);
        }
    }
    if (!MakeView(live, err)) return Stop(1);
    auto icons = PrepareIcons(startup, platform, *live.meshes, live.iconTargets, *live.view, err);
    if (!icons) return Stop(1);
    live.icons = std::move(*icons);
    if (live.icons) live.icons->UseKeptAtlas(std::move(live.keptAtlas));
    live.keptAtlas.reset();

    SceneSetup::GameRunner& runner = *live.runner;
    // Fullscreen comes from the same live table as the screens' keys.
    platform.SetKeyBindings(&runner.KeyBindings());
    // Sound only for a person at the window; screenshots and benchmarks stay silent. The scene is built by now:
    // it plays nothing while it is built, and takes the mixer's volume at its next frame.
    // The clips are synthesised only for a device that opened: nobody hears them otherwise.
    Engine::AudioMixer& mixer = live.mixer;
    if (!offscreen) {
        live.audio = std::make_unique<WindowAudioOutput>(mixer);
        if (live.audio->IsOpen())
            for (auto& clip : Engine::ClipSynthesizer::GameClips(mixer.SampleRate())) mixer.AddClip(std::move(clip));
        runner.GetScene().SetAudio(&mixer);
    }
    // The run's holes are cut now; the other forms' masks are made when a wall of theirs is first drawn.
    for (const auto form : runner.RunForms())
        live.view->World().HoleMaskOf(Engine::RenderContract::FigureMeshName(SceneSetup::GameRunner::FormName(form)));
    if (!offscreen) BeginPlay();
    return std::nullopt;
}

void WindowApp::PrepareWithoutGl(Live& live, std::pair<int, int> windowSize) const {
    // The forms' meshes, made once for the renderer and the pictures; they outlive every scene.
    live.meshes = SceneSetup::FormMeshRecipes::Catalogue();
    // Glyph atlases and the form pictures are kept between games in the data directory, as are the hole masks.
    live.startup.PrepareFontAtlases();
    live.iconTargets = live.startup.FormIcons(*live.meshes);
    // The window is expected at the size asked for; an atlas kept for another cell is read again later.
    if (!_options.screenshot) {
        const auto [width, height] = _options.size.value_or(windowSize);
        live.keptAtlas = Render::IconRenderer::ReadKeptAtlas(
            *live.meshes, live.iconTargets, Render::IconRenderer::CellFor(width, height), *live.startup.Cache());
    }
    live.assets = live.startup.TakeAssets(live.startup.Cache().get());
    live.runner =
        std::make_unique<SceneSetup::GameRunner>(*live.assets, live.startup.SceneOptionsFor(GameStartup::Mode::Window),
                                                 _options.seed, live.startup.DataDirectory());
    live.runner->KeyBindings() = live.startup.KeyBindings();
    live.runner->Load();
}

// The renderer, with the scene's UI toolkit drawing over the world.
bool WindowApp::MakeView(Live& live, std::ostream& err) const {
    try {
        live.view = std::make_unique<Render::GameView>(*live.platform->Gl(), live.platform->IsGles());
    } catch (const std::exception& error) {
        err << "quillo: " << error.what() << "\n";
        return false;
    }
    live.view->SetUiSource([&live](Engine::Scene& scene) {
        Engine::Ui::EventSystem::BuildSceneDrawList(scene, live.sceneUi);
        return &live.sceneUi;
    });
    live.view->World().UseMeshes(live.meshes);
    live.view->World().UseStartupCache(live.startup.Cache());
    // A screenshot draws the world at the window's resolution unless asked otherwise.
    if (_options.renderScale || _options.screenshot)
        live.view->ForceRenderScale(_options.renderScale.value_or(std::optional<float>(1.0f)));
    return true;
}

// A set-up that stopped lets go of what it made, last made first.
std::optional<int> WindowApp::Stop(int code) {
    _live.reset();
    return code;
}

int WindowApp::Finish(int code, std::ostream& err) {
    Live& live = *_live;
    if (!_options.screenshot && !_options.benchFrames) live.runner->Quit();
    if (live.recording) {
        if (const auto problem = live.recording->Finish()) {
            err << "quillo: " << *problem << "\n";
            if (code == 0) code = 1;
        }
    }
    live.runner->GetScene().SetAudio(nullptr);
    live.audio.reset();
    live.icons.reset();
    live.view.reset();
    live.platform->SetKeyBindings(nullptr);
    live.platform->Shutdown();
    // Progress the final save could not write is not a success.
    if (const auto problem = live.startup.ProgressNotSaved()) {
        err << "quillo: " << *problem << "\n";
        if (code == 0) code = 1;
    }
    _live.reset();
    return code;
}

// The screens show pictures of the forms, drawn from the figures' meshes: all at once for a screenshot, a few
// a frame in play so the first frame does not wait for them (the benchmark draws them after its first).
std::optional<std::unique_ptr<Render::IconRenderer>> WindowApp::PrepareIcons(
    GameStartup& startup, Render::Platform& platform, Engine::MeshCatalogue& meshes,
    const std::vector<Engine::IconTarget>& targets, Render::GameView& view, std::ostream& err) const {
    try {
        const auto start = std::chrono::steady_clock::now();
        auto icons = std::make_unique<Render::IconRenderer>(*platform.Gl(), platform.IsGles());
        const glm::ivec2 drawable = platform.DrawableSize();
        const auto [width, height] = _options.size.value_or(std::make_pair(drawable.x, drawable.y));
        icons->PrepareAtlas(meshes, targets, Render::IconRenderer::CellFor(width, height), view.World().Textures(),
                            startup.Cache());
        if (_options.screenshot) {
            icons->PaintAtlasPending(targets.size());
            icons.reset();
            const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            Engine::Log::Info("form icons: " + std::to_string(targets.size() / 2) + " in " +
                              std::to_string(static_cast<int>(std::lround(took.count()))) + " ms");
        }
        platform.Gl()->BindFramebuffer(GL_FRAMEBUFFER, 0);
        return icons;
    } catch (const std::exception& error) {
        err << "quillo: " << error.what() << "\n";
        return std::nullopt;
    }
}

}  // namespace Quillo::App
