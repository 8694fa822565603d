#include "app/WindowApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <limits>
#include <ostream>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "analytics/LocalSdks.h"
#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "engine/AudioMixer.h"
#include "engine/ClipSynthesizer.h"
#include "engine/DataPaths.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/ui/EventSystem.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "render/Framebuffer.h"
#include "render/GameView.h"
#include "render/GpuFence.h"
#include "render/IconRenderer.h"
#include "render/PngWriter.h"
#include "render/SdlAudioOutput.h"
#include "render/SdlPlatform.h"
#include "repository/SaveDataRepository.h"
#include "scene/GameRunner.h"
#include "scene/SceneAssets.h"
#include "session/PauseController.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"

namespace Quillo::App {

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

// Stand-in load for the benchmark while the scene has no particles or UI of its own: speed trails
// around the figure and a screen's worth of textured quads.
struct BenchLoad {
    Engine::Ui::UiDrawList ui;
    std::shared_ptr<Engine::Texture> atlas;
};

void AddBenchParticles(Engine::Scene& scene) {
    if (!scene.FindAll<Engine::ParticleSystem>().empty()) return;
    Engine::ParticleSystem::Settings settings;
    settings.emissionRate = 480.0f;
    settings.startSpeed = -14.0f;
    settings.startLifetime = 0.6f;  // gone before they reach the camera
    settings.startSize = 0.03f;
    settings.spread = 0.05f;
    settings.boxExtent = {4.0f, 4.0f, 1.0f};
    settings.trailLifetime = 0.05f;
    settings.playOnAwake = true;
    auto& object = scene.CreateObject("BenchParticles");
    object.GetTransform().SetPosition({0.0f, 0.0f, 25.0f});
    auto& system = object.AddComponent<Engine::ParticleSystem>(settings);
    system.SetTrailMaterial(std::make_shared<Engine::Material>("Trail"));
}

BenchLoad MakeBenchUi(int width, int height) {
    BenchLoad load;
    load.atlas = std::make_shared<Engine::Texture>();
    load.atlas->width = 256;
    load.atlas->height = 256;
    load.atlas->channels = 1;
    load.atlas->rgba.assign(std::size_t{256} * 256, 0);
    for (std::size_t i = 0; i < load.atlas->rgba.size(); ++i)
        load.atlas->rgba[i] = static_cast<std::uint8_t>(((i / 7) % 3) ? 255 : 0);
    load.atlas->version = 1;
    auto& list = load.ui;
    const auto quad = [&list](glm::vec2 at, glm::vec2 size, glm::vec4 color) {
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        list.vertices.push_back({at, {0, 0}, color});
        list.vertices.push_back({at + glm::vec2(size.x, 0), {1, 0}, color});
        list.vertices.push_back({at + size, {1, 1}, color});
        list.vertices.push_back({at + glm::vec2(0, size.y), {0, 1}, color});
        list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Four form buttons and a points bar, then about 400 glyph quads of text.
    for (int i = 0; i < 4; ++i)
        quad({w * (0.05f + 0.235f * static_cast<float>(i)), h * 0.86f}, {w * 0.2f, w * 0.2f}, {1, 1, 1, 0.35f});
    quad({w * 0.1f, h * 0.03f}, {w * 0.8f, h * 0.04f}, {0, 0, 0, 0.3f});
    list.commands.push_back({nullptr, false, {}, 0, static_cast<std::uint32_t>(list.indices.size())});
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 40; ++column)
            quad({w * (0.1f + 0.02f * static_cast<float>(column)), h * (0.1f + 0.02f * static_cast<float>(row))},
                 {w * 0.018f, h * 0.018f}, {1, 1, 1, 0.9f});
    list.commands.push_back({load.atlas, true, {}, first, static_cast<std::uint32_t>(list.indices.size()) - first});
    return load;
}

}  // namespace

WindowApp::WindowApp(const Options& options) : _options(options), _started(std::chrono::steady_clock::now()) {}

WindowApp::~WindowApp() = default;

bool WindowApp::CanOpenWindow() { return Render::SdlPlatform::CanOpenWindow(); }

// The scene's screens take the keys and the pointer themselves, through their own key map.
void WindowApp::HandleKeys(SceneSetup::GameRunner& runner, Render::Platform& platform) {
    Engine::Scene& scene = runner.GetScene();
    for (auto& event : platform.TakeEvents()) scene.Input().Push(std::move(event));
}

// Whether an input field has the focus, so the platform delivers typed text. The event system is looked up
// again only when the scene it lived in has been reloaded.
bool WindowApp::WantsTextInput(Engine::Scene& scene, Engine::Ref<Engine::Ui::EventSystem>& events) {
    if (!events.Get()) {
        const auto systems = scene.FindAll<Engine::Ui::EventSystem>(false);
        if (systems.empty()) return false;
        events = systems.front();
    }
    return events.Get()->WantsTextInput();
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

int WindowApp::Play(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view,
                    Render::IconRenderer* icons) {
    // A window that loses the focus during a run pauses it, as the pause control would.
    platform.OnFocusChanged.Subscribe([&runner](bool focused) {
        if (focused) return;
        const auto gamePlay = static_cast<int>(UI::UIScreenSwitcher::UIScreens::GamePlay);
        if (runner.CurrentScreen() != gamePlay) return;
        for (auto* pause : runner.GetScene().FindAll<Session::PauseController>(false)) pause->Pause();
    });
    auto last = std::chrono::steady_clock::now();
    Engine::Ref<Engine::Ui::EventSystem> events;
    while (!platform.QuitRequested()) {
        platform.NewFrame();
        HandleKeys(runner, platform);
        const glm::ivec2 size = platform.DrawableSize();
        runner.GetScene().Input().SetScreenSize(glm::vec2(size));
        const auto now = std::chrono::steady_clock::now();
        const float frameSeconds = std::chrono::duration<float>(now - last).count();
        last = now;
        // The real frame time: game speed is the same at any frame rate; physics keeps its fixed step.
        runner.GetScene().Tick(frameSeconds);
        platform.SetTextInput(WantsTextInput(runner.GetScene(), events));
        view.Draw(runner.GetScene(), size.x, size.y);
        platform.Render();
        // Four pictures a frame: all 62 are there within a quarter of a second of the menu.
        if (icons != nullptr) {
            if (icons->PaintPending(4) == 0) icons = nullptr;
            if (const auto* gl = platform.Gl()) gl->BindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }
    runner.Quit();
    return 0;
}

int WindowApp::Screenshot(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view,
                          std::ostream& out, std::ostream& err) {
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
        while (nextPress < _options.presses.size() && _options.presses[nextPress].seconds <= now + 1e-9)
            runner.PressKey(_options.presses[nextPress++].key);
        runner.Tick();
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
                     std::ostream& out, std::ostream& err, Render::IconRenderer* icons) {
    const auto [width, height] = platform.DrawableSize().x > 0
                                     ? std::make_pair(platform.DrawableSize().x, platform.DrawableSize().y)
                                     : std::make_pair(540, 960);
    const auto& gl = *platform.Gl();
    platform.SetVsync(false);
    Engine::Scene& scene = runner.GetScene();
    scene.Input().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    runner.StartRun();
    AddBenchParticles(scene);
    // The stand-in screen's worth of quads only where the scene has no screens of its own.
    const BenchLoad load = MakeBenchUi(width, height);
    if (scene.FindAll<Engine::Ui::EventSystem>(false).empty())
        view.SetUiSource([&load](Engine::Scene&) { return &load.ui; });

    std::vector<double> frameMs, cpuMs;
    double firstFrameMs = 0.0;
    for (int frame = 0; frame < *_options.benchFrames; ++frame) {
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadCpuSeconds();
        if (QuitAsked(platform)) return Interrupted(runner, frame, err);
        runner.Tick();
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        view.Draw(scene, width, height);
        platform.Render();
        gl.Finish();
        const auto end = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        cpuMs.push_back(1000.0 * (ThreadCpuSeconds() - cpuBegin));
        if (frame == 0) {
            firstFrameMs = std::chrono::duration<double, std::milli>(end - _started).count();
            // The pictures play draws over its first frames are drawn here, outside the timed frames.
            if (icons != nullptr) icons->PaintPending(std::numeric_limits<std::size_t>::max());
        }
    }
    runner.Quit();
    out << std::fixed << std::setprecision(2) << "frames " << frameMs.size() << " at " << width << "x" << height
        << ": median " << Percentile(frameMs, 0.5) << " ms, p99 " << Percentile(frameMs, 0.99)
        << " ms, main-thread cpu median " << Percentile(cpuMs, 0.5) << " ms/frame, first frame " << firstFrameMs
        << " ms after start, rss " << ResidentKilobytes() / 1024 << " MB, draws " << view.World().LastDrawCount()
        << "\n";
    return 0;
}

// A setup error before the window opens: one line on standard error and, on a desktop, a message box.
int WindowApp::StopBeforeTheWindow(const std::string& problem, std::ostream& err) const {
    err << "quillo: " << problem << "\n";
    if (!Offscreen()) Render::SdlPlatform::ShowError("Quillo cannot start: " + problem);
    return 2;
}

int WindowApp::Run(std::ostream& out, std::ostream& err) {
    // Without a display SDL would play on in an offscreen window nobody sees; only screenshots and benchmarks
    // draw offscreen on purpose.
    if (!Offscreen() && !CanOpenWindow()) {
        err << "quillo: no display to open the window on; --headless plays without one\n";
        return 1;
    }
    Engine::DataPaths::Configure(_options.dataDir ? Engine::DataPaths::InDirectory(*_options.dataDir)
                                                  : Engine::DataPaths::FromEnvironment());
    if (const auto problem = Engine::DataPaths::Current().Prepare()) {
        return StopBeforeTheWindow(*problem, err);
    }
    // One game per data directory, and never play on over a save file that could not be read.
    if (const auto problem = Engine::DataPaths::Current().Lock()) {
        return StopBeforeTheWindow(*problem, err);
    }
    if (const auto& problem = Repository::SaveDataRepository::Instance().LoadFailure()) {
        return StopBeforeTheWindow(*problem, err);
    }
    Content::GameContent content;
    try {
        content = Content::LoadContent(_options.contentDir ? std::filesystem::path(*_options.contentDir)
                                                           : Content::DefaultContentDirectory());
    } catch (const Content::ContentError& error) {
        return StopBeforeTheWindow(error.what(), err);
    }

    const bool offscreen = Offscreen();
    Render::PlatformSettings settings;
    if (_options.size) std::tie(settings.width, settings.height) = *_options.size;
    settings.gles = _options.gles;
    settings.hidden = offscreen;
    settings.vsync = !_options.benchFrames;
    settings.preferencesDirectory = Engine::DataPaths::Current().ConfigDirectory();
    Render::SdlPlatform platform;
    if (const auto problem = platform.Init(settings)) {
        err << "quillo: " << *problem << "\n";
        return 1;
    }
    std::unique_ptr<Render::GameView> view;
    try {
        view = std::make_unique<Render::GameView>(*platform.Gl(), platform.IsGles());
    } catch (const std::exception& error) {
        err << "quillo: " << error.what() << "\n";
        return 1;
    }

    // The scene's UI toolkit draws over the world (the frame benchmark sets its own load instead).
    Engine::Ui::UiDrawList sceneUi;
    view->SetUiSource([&sceneUi](Engine::Scene& scene) {
        Engine::Ui::EventSystem::BuildSceneDrawList(scene, sceneUi);
        return &sceneUi;
    });

    // The screens show pictures of the forms, drawn from the figures' meshes: all at once for a screenshot, a
    // few a frame in play so the first frame does not wait for them (the benchmark draws them after its first).
    std::unique_ptr<Render::IconRenderer> icons;
    try {
        const auto start = std::chrono::steady_clock::now();
        icons = std::make_unique<Render::IconRenderer>(*platform.Gl(), platform.IsGles());
        std::vector<Forms::InternalFormModel*> records;
        for (auto& record : content.Forms.StartForms) records.push_back(&record);
        for (auto& record : content.Forms.RewardForms) records.push_back(&record);
        if (_options.screenshot) {
            icons->PaintForms(view->World().Meshes(), records);
            icons.reset();
            const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            Engine::Log::Info("form icons: " + std::to_string(records.size()) + " in " +
                              std::to_string(static_cast<int>(std::lround(took.count()))) + " ms");
        } else {
            icons->PrepareForms(view->World().Meshes(), records);
        }
        platform.Gl()->BindFramebuffer(GL_FRAMEBUFFER, 0);
    } catch (const std::exception& error) {
        err << "quillo: " << error.what() << "\n";
        return 1;
    }

    SceneSetup::SceneAssets assets(std::move(content));
    Analytics::LocalSdks sdks(Engine::DataPaths::Current().DataDirectory(), Analytics::SdkSettings::FromBuild());
    SceneSetup::SceneOptions sceneOptions;
    sceneOptions.autoPlay = _options.autoPlay;
    sceneOptions.autoWallLimit = _options.walls;
    sceneOptions.publisherAnalytics = &sdks.Publisher();
    sceneOptions.sdks = sdks.Sdks();
    SceneSetup::GameRunner runner(assets, sceneOptions, _options.seed);
    // Sound only for a person at the window; screenshots and benchmarks stay silent.
    Engine::AudioMixer mixer;
    for (auto& clip : Engine::ClipSynthesizer::GameClips(mixer.SampleRate())) mixer.AddClip(std::move(clip));
    std::unique_ptr<Render::SdlAudioOutput> audio;
    if (!offscreen) {
        audio = std::make_unique<Render::SdlAudioOutput>(mixer);
        runner.GetScene().SetAudio(&mixer);
    }
    runner.Load();
    // The run's holes are cut now; the other forms' masks are made when a wall of theirs is first drawn.
    for (const auto* settings : runner.GetScene().FindAll<Configurations::SessionFormsSettings>())
        for (const Forms::InternalForms form : settings->FormTypes()) view->World().HoleMaskOf(form);

    int code = 0;
    if (_options.screenshot)
        code = Screenshot(runner, platform, *view, out, err);
    else if (_options.benchFrames)
        code = Bench(runner, platform, *view, out, err, icons.get());
    else
        code = Play(runner, platform, *view, icons.get());
    runner.GetScene().SetAudio(nullptr);
    audio.reset();
    icons.reset();
    view.reset();
    platform.Shutdown();
    // Progress the final save could not write is not a success.
    if (const auto problem = Repository::SaveDataRepository::Instance().ProgressNotSaved()) {
        err << "quillo: " << *problem << "\n";
        if (code == 0) code = 1;
    }
    return code;
}

}  // namespace Quillo::App
