// Pictures for the screens: a named mesh (a form's figure) drawn lit on a transparent background.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/StartupCache.h"
#include "engine/Texture.h"
#include "engine/mesh/IconTarget.h"
#include "engine/mesh/MeshCatalogue.h"
#include "engine/mesh/MeshData.h"
#include "render/Framebuffer.h"
#include "render/GlFunctions.h"
#include "render/ShaderProgram.h"
#include "render/TextureCache.h"

namespace Quillo::Render {

class IconRenderer {
public:
    static constexpr int Size = 192;
    // Drawn at this many times the size, then averaged down, for smooth edges.
    static constexpr int Supersample = 2;

    IconRenderer(const GlFunctions& gl, bool gles);
    ~IconRenderer();
    IconRenderer(const IconRenderer&) = delete;
    IconRenderer& operator=(const IconRenderer&) = delete;

    // The mesh seen from the front (the shape of its hole) or, turned, a little from above and the side.
    // RGBA with straight alpha; the figure in the colour, the background fully transparent. The bound
    // framebuffer and viewport are left to the caller to set again.
    std::shared_ptr<Engine::Texture> Draw(const Engine::MeshData& mesh, const glm::vec4& color, bool turned,
                                          const std::string& name);
    // The same into an existing texture, whose version is raised so the renderer uploads it again.
    void DrawInto(Engine::Texture& texture, const Engine::MeshData& mesh, const glm::vec4& color, bool turned);
    // Paints each target's mesh from the catalogue into its texture, in order. Drawn white, for the screens to
    // tint with the palette. Targets whose mesh the catalogue lacks, or which has no triangles, are left as
    // they are.
    void Paint(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets);
    // The same, spread over frames: every target's texture is made a transparent picture at once, and
    // PaintPending draws them a few at a time, so the window shows its first frame without waiting for all.
    // The catalogue's meshes must stay until the last is drawn.
    void Prepare(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets);
    // Draws up to count of the prepared pictures; returns how many are still to draw.
    std::size_t PaintPending(std::size_t count);

    // The pictures' cell side for a window: the largest the screens draw them (220 canvas units on the
    // 1080 x 1920 canvas), in the window's pixels.
    static int CellFor(int width, int height);
    // Makes every target a region of one atlas of cells of the given side, with no pixels of its own; nothing
    // is read or drawn yet, so the first frame does not wait for the pictures (the screens leave them out
    // until the atlas is there). The first PaintAtlasPending reads the atlas from the cache when it holds
    // these very pictures, else they are drawn on the GPU straight into the atlas, a few a frame, and the
    // atlas is read back once, whole, to be stored. The atlas reaches the textures as a GPU texture only.
    // The catalogue's meshes must stay until the last is drawn.
    void PrepareAtlas(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets, int cell,
                      TextureCache& textures, std::shared_ptr<const Engine::StartupCache> cache);
    // The atlas's bytes as the cache keeps them, read ahead (on any thread, before there is a GL context) for
    // the pictures PrepareAtlas lays out with this cell; none when the cache holds no such atlas.
    struct KeptAtlas {
        std::uint64_t key = 0;
        std::string bytes;
    };
    static std::optional<KeptAtlas> ReadKeptAtlas(Engine::MeshCatalogue& meshes,
                                                  const std::vector<Engine::IconTarget>& targets, int cell,
                                                  const Engine::StartupCache& cache);
    // Hands the first PaintAtlasPending bytes read ahead, taken instead of reading the cache when their key is
    // the atlas's.
    void UseKeptAtlas(std::optional<KeptAtlas> kept) { _kept = std::move(kept); }
    // Makes the atlas on the first call; draws up to count of its pictures still to draw, and stores the
    // atlas once all are; returns how many are still to draw.
    std::size_t PaintAtlasPending(std::size_t count);
    // Whether the atlas came from the cache.
    bool AtlasFromCache() const { return _atlasFromCache; }

private:
    struct AtlasJob {
        const Engine::MeshData* mesh;
        int cellX, cellY;
        bool turned;
    };
    // Draws one picture at the supersampled size into the work target and averages it down into its cell.
    void DrawIntoAtlas(const AtlasJob& job);
    // The atlas texture from the cache, or made ready for the pictures to be drawn into it.
    void MakeAtlas();
    void StoreAtlas();
    void ReleaseAtlasTargets();
    void DrawMesh(const Engine::MeshData& mesh, const glm::vec4& color, bool turned, int side, bool flipped);

    struct Pending {
        const Engine::MeshData* mesh;
        std::shared_ptr<Engine::Texture> texture;
        bool turned;
    };

    const GlFunctions& _gl;
    bool _gles;
    std::vector<Pending> _pending;
    std::size_t _nextPending = 0;
    ShaderProgram _program;
    Framebuffer _target;

    // The atlas being drawn on the GPU: its texture (owned by the texture cache once adopted), the framebuffer
    // drawing into it, the supersampled work target and the program averaging it down.
    std::shared_ptr<Engine::Texture> _atlas;
    GLuint _atlasTexture = 0;
    GLuint _atlasFramebuffer = 0;
    GLuint _workFramebuffer = 0;
    GLuint _workTexture = 0;
    GLuint _workDepth = 0;
    GLuint _emptyVao = 0;
    std::unique_ptr<ShaderProgram> _downsample;
    std::vector<AtlasJob> _atlasJobs;
    std::size_t _nextAtlasJob = 0;
    int _cell = 0;
    std::shared_ptr<const Engine::StartupCache> _cache;
    TextureCache* _textures = nullptr;
    std::uint64_t _atlasKey = 0;
    std::optional<KeptAtlas> _kept;
    bool _atlasFromCache = false;
};

}  // namespace Quillo::Render
