// The memory baseline of the window benchmark: an empty SDL window with a GL context of the same size,
// cleared for some frames, then its resident size. `quillo --bench-frames` reports the game's own.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The resident size now ("VmRSS:") or its peak so far ("VmHWM:"), counted as the game's benchmark counts them.
long ResidentKilobytes(const std::string& field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + static_cast<std::ptrdiff_t>(field.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int width = argc > 1 ? std::atoi(argv[1]) : 540;
    const int height = argc > 2 ? std::atoi(argv[2]) : 960;
    const int frames = argc > 3 ? std::atoi(argv[3]) : 60;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "cannot make a GL context: %s\n", SDL_GetError());
        return 1;
    }
    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    SDL_GL_SetSwapInterval(0);
    for (int frame = 0; frame < frames; ++frame) {
        clearColor(0.2f, 0.3f, 0.5f, 1.0f);
        clear(0x00004000u | 0x00000100u);  // colour and depth
        SDL_GL_SwapWindow(window);
    }
    std::printf("empty %dx%d window after %d frames: rss %ld MB (peak %ld MB)\n", width, height, frames,
                ResidentKilobytes() / 1024, ResidentKilobytes("VmHWM:") / 1024);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
