/*
 * Draws meshes as small pictures, oversized at first and then averaged down so their edges are
 * smooth. One path renders offscreen, reads the pixels back and averages them on the CPU into each
 * texture. The other packs white figures into a single two-channel atlas on the GPU, averages them
 * with a shader and keeps the result in the startup cache. Both split into a preparing step that
 * queues jobs and a painting step that does a given number per call, so the cost can be spread.
 * Queued jobs point at catalogue meshes, which must stay alive until painted.
 */
#include "render/IconRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "render/GlMesh.h"
#include "render/ShaderSources.h"

namespace Quillo::Render {

namespace {

// The figure's light, so an icon looks like the figure on the track.
const glm::vec3 LightDirection = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));
// The projection is orthographic, so this does not change a figure's size; it places the eye and
// centres the depth range on the origin.
constexpr float CameraDistance = 10.0f;
// Space left around the shape, as a share of its radius.
constexpr float Margin = 1.06f;

// Measured from the origin, not from the mesh's middle, so no rotation about the origin can carry
// a vertex out of the picture. An empty mesh, or one with all its vertices at the origin, gives 1
// so the projection never divides by zero.
float RadiusOf(const Engine::MeshData& mesh) {
    float radius = 0.0f;
    for (const auto& vertex : mesh.vertices) radius = std::max(radius, glm::length(vertex.position));
    return radius > 0.0f ? radius : 1.0f;
}

// Raised whenever the pictures' making changes in a way their key does not see (the shaders and meshes it does).
constexpr std::string_view AtlasCodeVersion = "form-pictures-2";
// A picture's size on the 1080 x 1920 canvas where the screens draw it largest (a collection cell's picture).
constexpr float CanvasPictureSide = 220.0f;

// A triangle covering the viewport, from the vertex index alone.
const char* const DownsampleVertex =
    "void main() {\n"
    "  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n"
    "  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";
// Averages each 2 x 2 block of the work target into one cell pixel, colours weighted by coverage so the edges
// keep the figure's colour, not black. The figure is drawn white, so its shade is grey: the atlas keeps it in
// red and the coverage in green, half the bytes of RGBA.
const char* const DownsampleFragment =
    "uniform sampler2D uSource;\n"
    "uniform vec2 uOrigin;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  ivec2 base = (ivec2(gl_FragCoord.xy) - ivec2(uOrigin)) * 2;\n"
    "  vec3 sum = vec3(0.0);\n"
    "  float alpha = 0.0;\n"
    "  for (int y = 0; y < 2; ++y)\n"
    "    for (int x = 0; x < 2; ++x) {\n"
    "      vec4 texel = texelFetch(uSource, base + ivec2(x, y), 0);\n"
    "      sum += texel.rgb * texel.a;\n"
    "      alpha += texel.a;\n"
    "    }\n"
    "  fragColor = alpha > 0.0 ? vec4(sum.r / alpha, alpha * 0.25, 0.0, 0.0) : vec4(0.0);\n"
    "}\n";

// meshes[i] belongs to targets[i], and their order counts because it decides the cells. The light,
// the margin, the tilt angles, Supersample and DownsampleVertex are not hashed, so a change to one
// of them needs AtlasCodeVersion raised, or old pictures would be loaded.
std::uint64_t AtlasKeyOf(const std::vector<const Engine::MeshData*>& meshes,
                         const std::vector<Engine::IconTarget>& targets, int cell) {
    std::uint64_t key = Engine::StartupCache::Hash(AtlasCodeVersion);
    key = Engine::StartupCache::Hash(std::string_view(ShaderSources::MeshVertex), key);
    key = Engine::StartupCache::Hash(std::string_view(ShaderSources::FigureFragment), key);
    key = Engine::StartupCache::Hash(std::string_view(DownsampleFragment), key);
    key = Engine::StartupCache::HashBytes(&cell, sizeof(cell), key);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto& mesh = *meshes[i];
        // Made a char of 0 or 1 so that exactly one known byte goes into the hash.
        const char turned = targets[i].turned ? 1 : 0;
        key = Engine::StartupCache::HashBytes(&turned, 1, key);
        key =
            Engine::StartupCache::HashBytes(mesh.vertices.data(), mesh.vertices.size() * sizeof(mesh.vertices[0]), key);
        key = Engine::StartupCache::HashBytes(mesh.indices.data(), mesh.indices.size() * sizeof(mesh.indices[0]), key);
    }
    return key;
}

// The targets the atlas holds (those with a mesh of triangles and a texture), their meshes, and the cell side
// once the atlas is kept within 2,048 a side.
struct AtlasLayout {
    // drawn[i] and meshes[i] go together. When nothing can be drawn both stay empty and the
    // numbers stay 0, so callers test drawn before they divide by the sizes.
    std::vector<Engine::IconTarget> drawn;
    std::vector<const Engine::MeshData*> meshes;
    int columns = 0;
    int rows = 0;
    int cell = 0;
};

AtlasLayout LayoutOf(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets, int cell) {
    AtlasLayout layout;
    for (const auto& target : targets) {
        const Engine::MeshData* mesh = meshes.Find(target.mesh);
        if (!mesh || mesh->indices.empty() || !target.texture) continue;
        layout.drawn.push_back(target);
        layout.meshes.push_back(mesh);
    }
    if (layout.drawn.empty()) return layout;
    // Cells in rows of a square-ish atlas, never past 2,048 a side (the cell shrinks first).
    const int count = static_cast<int>(layout.drawn.size());
    // Ten pictures give 4 columns and (10 + 3) / 4 = 3 rows. With 65 there are 9 columns and 8
    // rows, so a wanted cell of 256 shrinks to 2048 / 9 = 227.
    layout.columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    layout.rows = (count + layout.columns - 1) / layout.columns;
    layout.cell = std::min(cell, 2048 / std::max(layout.columns, layout.rows));
    return layout;
}

}  // namespace

// The GL context must still be current here, as painting may have stopped halfway with the targets
// alive.
IconRenderer::~IconRenderer() { ReleaseAtlasTargets(); }

// Makes no GL call, so the cache can be read before any drawing. The targets and the cell must be
// those given to PrepareAtlas later, since MakeAtlas uses the bytes only if the keys agree. Their
// size is checked there, not here.
std::optional<IconRenderer::KeptAtlas> IconRenderer::ReadKeptAtlas(Engine::MeshCatalogue& meshes,
                                                                   const std::vector<Engine::IconTarget>& targets,
                                                                   int cell, const Engine::StartupCache& cache) {
    const AtlasLayout layout = LayoutOf(meshes, targets, cell);
    if (layout.drawn.empty()) return std::nullopt;
    const std::uint64_t key = AtlasKeyOf(layout.meshes, layout.drawn, layout.cell);
    auto bytes = cache.Load("form-pictures", key);
    if (!bytes) return std::nullopt;
    return KeptAtlas{key, std::move(*bytes)};
}

// Scales the canvas side by the tighter of the two axes and rounds up to a multiple of 8. 1080 x
// 1920 gives 220, so 224; 540 x 960 gives 110, so 112. A zero or negative size ends at 32, and
// large screens stop at 256.
int IconRenderer::CellFor(int width, int height) {
    const float scale = std::min(static_cast<float>(width) / 1080.0f, static_cast<float>(height) / 1920.0f);
    const int side = static_cast<int>(std::ceil(CanvasPictureSide * std::max(scale, 0.0f) / 8.0f)) * 8;
    return std::clamp(side, 32, 256);
}

// Lays out the atlas and points each picture at its cell, but leaves the texture and its pixels to
// the first PaintAtlasPending. The texture cache is kept by address and must live until then. With
// nothing to draw, an earlier atlas stays as it was.
void IconRenderer::PrepareAtlas(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets, int cell,
                                TextureCache& textures, std::shared_ptr<const Engine::StartupCache> cache) {
    const AtlasLayout layout = LayoutOf(meshes, targets, cell);
    const std::vector<Engine::IconTarget>& drawn = layout.drawn;
    const std::vector<const Engine::MeshData*>& drawnMeshes = layout.meshes;
    if (drawn.empty()) return;
    const int count = static_cast<int>(drawn.size());
    const int columns = layout.columns;
    _cell = layout.cell;
    const int width = columns * _cell, height = layout.rows * _cell;

    ReleaseAtlasTargets();
    // Zero is the sign by which PaintAtlasPending knows that MakeAtlas has still to run. The
    // earlier texture is not deleted here, as it was handed to the texture cache.
    _atlasTexture = 0;
    _atlasFromCache = false;
    _atlas = std::make_shared<Engine::Texture>();
    _atlas->name = "form pictures";
    _atlas->width = width;
    _atlas->height = height;
    _atlas->channels = 2;
    _atlas->version = 1;
    for (int i = 0; i < count; ++i) {
        const int x = i % columns, y = i / columns;
        Engine::Texture& picture = *drawn[static_cast<std::size_t>(i)].texture;
        picture.width = _cell;
        picture.height = _cell;
        picture.channels = 4;
        // The pixels will live in the atlas, so the picture's own memory is given back.
        picture.rgba.clear();
        picture.rgba.shrink_to_fit();
        picture.atlas = _atlas;
        // Left, top, right and bottom as shares of the atlas. In a 4 x 3 atlas picture 5 sits at x
        // = 1, y = 1 and gets 0.25, 1/3, 0.5 and 2/3.
        picture.region = {static_cast<float>(x * _cell) / static_cast<float>(width),
                          static_cast<float>(y * _cell) / static_cast<float>(height),
                          static_cast<float>((x + 1) * _cell) / static_cast<float>(width),
                          static_cast<float>((y + 1) * _cell) / static_cast<float>(height)};
        ++picture.version;
        _atlasJobs.push_back(
            {drawnMeshes[static_cast<std::size_t>(i)], x, y, drawn[static_cast<std::size_t>(i)].turned});
    }

    _cache = std::move(cache);
    _textures = &textures;
    _atlasKey = AtlasKeyOf(drawnMeshes, drawn, _cell);
}

// Creates the atlas texture, filled from kept bytes if they fit. Otherwise it also sets up the
// targets that DrawIntoAtlas needs and leaves the jobs queued.
void IconRenderer::MakeAtlas() {
    const int width = _atlas->width, height = _atlas->height;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2;
    // Bytes read ahead are taken only for this very atlas; else the cache is read now.
    std::optional<std::string> kept;
    if (_kept && _kept->key == _atlasKey)
        kept = std::move(_kept->bytes);
    else if (_cache)
        kept = _cache->Load("form-pictures", _atlasKey);
    _kept.reset();
    // Two bytes a pixel are expected. Bytes of another length are not uploaded, and the atlas is
    // drawn as if nothing had been kept.
    _atlasFromCache = kept && kept->size() == bytes;
    _gl.GenTextures(1, &_atlasTexture);
    _gl.BindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Rows are packed tight and need not be a multiple of 4 bytes long: 9 cells of 227 make 2,043
    // pixels or 4,086 bytes. The default alignment of 4 would skew such an atlas.
    _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RG8, width, height, 0, GL_RG, GL_UNSIGNED_BYTE,
                   _atlasFromCache ? kept->data() : nullptr);
    // The default minifying filter wants mipmaps, and without them the texture would be
    // incomplete.
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Handed over before it is drawn, so pictures can show as they are finished.
    // ReleaseAtlasTargets therefore leaves this texture alone.
    _textures->Adopt(_atlas, _atlasTexture);
    if (_atlasFromCache) {
        _atlasJobs.clear();
        return;
    }

    // Drawn on the GPU: the atlas cleared to transparent, then a few pictures a frame.
    _gl.GenFramebuffers(1, &_atlasFramebuffer);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _atlasFramebuffer);
    _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _atlasTexture, 0);
    _gl.Viewport(0, 0, width, height);
    // Clearing obeys the scissor box, so one left on could keep part of the new texture uncleared.
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    _gl.Clear(GL_COLOR_BUFFER_BIT);
    // The downsample shader reads fixed 2 x 2 blocks, which fits this target only while
    // Supersample is 2.
    const int side = _cell * Supersample;
    _gl.GenTextures(1, &_workTexture);
    _gl.BindTexture(GL_TEXTURE_2D, _workTexture);
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    _gl.GenRenderbuffers(1, &_workDepth);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, _workDepth);
    _gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, side, side);
    _gl.GenFramebuffers(1, &_workFramebuffer);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _workFramebuffer);
    _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _workTexture, 0);
    _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _workDepth);
    // The downsample pass has no vertex attributes, yet a core profile still wants a vertex array
    // bound to draw.
    _gl.GenVertexArrays(1, &_emptyVao);
    _downsample = std::make_unique<ShaderProgram>(_gl, _gles, DownsampleVertex, DownsampleFragment);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Two passes: the mesh goes oversized into the work target, then its average into the job's cell.
// DrawMesh leaves blending and the scissor test off, so the second pass replaces the cell's pixels
// rather than mixing with them.
void IconRenderer::DrawIntoAtlas(const AtlasJob& job) {
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _workFramebuffer);
    DrawMesh(*job.mesh, glm::vec4(1.0f), job.turned, _cell * Supersample, true);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _atlasFramebuffer);
    _gl.Disable(GL_DEPTH_TEST);
    // The viewport keeps the oversized triangle within this one cell.
    _gl.Viewport(job.cellX * _cell, job.cellY * _cell, _cell, _cell);
    _downsample->Use();
    _downsample->Set("uSource", 0);
    // gl_FragCoord counts from the atlas corner, so the cell's corner is taken off first. With
    // cells of 224, atlas pixel 230 in column 1 becomes 6 and reads work texels 12 and 13.
    _downsample->Set("uOrigin",
                     glm::vec2(static_cast<float>(job.cellX * _cell), static_cast<float>(job.cellY * _cell)));
    _gl.ActiveTexture(GL_TEXTURE0);
    _gl.BindTexture(GL_TEXTURE_2D, _workTexture);
    _gl.BindVertexArray(_emptyVao);
    _gl.DrawArrays(GL_TRIANGLES, 0, 3);
    _gl.BindVertexArray(0);
}

// Paints up to count pictures and returns how many are left: ten jobs at four a call give 6, 2 and
// 0. Even a count of 0 makes the atlas if it is due. After a cache hit there are no jobs, so the
// answer is 0 at once.
std::size_t IconRenderer::PaintAtlasPending(std::size_t count) {
    if (_atlas && _atlasTexture == 0) MakeAtlas();
    for (; count > 0 && _nextAtlasJob < _atlasJobs.size(); --count, ++_nextAtlasJob)
        DrawIntoAtlas(_atlasJobs[_nextAtlasJob]);
    if (!_atlasJobs.empty() && _nextAtlasJob == _atlasJobs.size()) {
        // Storing comes before the release because it reads through the atlas framebuffer. The
        // call that paints the last picture also bears this read-back.
        StoreAtlas();
        _atlasJobs.clear();
        _nextAtlasJob = 0;
        ReleaseAtlasTargets();
    }
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return _atlasJobs.size() - _nextAtlasJob;
}

void IconRenderer::StoreAtlas() {
    if (!_cache || !_atlas) return;
    // The one read-back: the whole atlas, in its texture's row order, as the next game uploads it. Read as RGBA
    // (every GL reads that) and kept as grey and alpha.
    const std::size_t count = static_cast<std::size_t>(_atlas->width) * static_cast<std::size_t>(_atlas->height);
    std::string rgba(count * 4, '\0');
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _atlasFramebuffer);
    _gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    _gl.ReadPixels(0, 0, _atlas->width, _atlas->height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::string pixels(count * 2, '\0');
    // Red holds the grey and green the coverage, as the downsample shader wrote them. The result
    // is width x height x 2 bytes, the very length MakeAtlas asks for when it loads them.
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i * 2] = rgba[i * 4];
        pixels[i * 2 + 1] = rgba[i * 4 + 1];
    }
    _cache->Store("form-pictures", _atlasKey, pixels);
}

// Can be called again at no cost: zero names are skipped, and the names are zeroed after deletion
// so none is deleted twice.
void IconRenderer::ReleaseAtlasTargets() {
    if (_atlasFramebuffer) _gl.DeleteFramebuffers(1, &_atlasFramebuffer);
    if (_workFramebuffer) _gl.DeleteFramebuffers(1, &_workFramebuffer);
    if (_workTexture) _gl.DeleteTextures(1, &_workTexture);
    if (_workDepth) _gl.DeleteRenderbuffers(1, &_workDepth);
    if (_emptyVao) _gl.DeleteVertexArrays(1, &_emptyVao);
    _atlasFramebuffer = _workFramebuffer = _workTexture = _workDepth = _emptyVao = 0;
    _downsample.reset();
}

// This target, of fixed size, serves DrawInto; the atlas path makes its own from the cell size.
IconRenderer::IconRenderer(const GlFunctions& gl, bool gles)
    : _gl(gl),
      _gles(gles),
      _program(gl, gles, ShaderSources::MeshVertex, ShaderSources::FigureFragment),
      _target(gl, Size * Supersample, Size * Supersample) {}

std::shared_ptr<Engine::Texture> IconRenderer::Draw(const Engine::MeshData& mesh, const glm::vec4& color, bool turned,
                                                    const std::string& name) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    DrawInto(*texture, mesh, color, turned);
    return texture;
}

// Draws into whatever framebuffer the caller has bound and does not restore the GL state it
// changes. An empty mesh still clears the target, leaving a transparent picture.
void IconRenderer::DrawMesh(const Engine::MeshData& mesh, const glm::vec4& color, bool turned, int side, bool flipped) {
    _gl.Viewport(0, 0, side, side);
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.Disable(GL_BLEND);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_DEPTH_TEST);
    _gl.DepthFunc(GL_LEQUAL);
    // Clearing depth obeys this mask too, so it has to be on before the clear.
    _gl.DepthMask(GL_TRUE);
    _gl.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    _gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (mesh.indices.empty()) return;
    // Seen from behind the figure, as on the track (the world is left-handed: z forward).
    const float radius = RadiusOf(mesh) * Margin;
    const glm::vec3 eye(0.0f, 0.0f, -CameraDistance);
    // Into a texture the top row comes first, so the picture is drawn upside down there.
    const float top = flipped ? -radius : radius;
    // Swapping bottom and top mirrors the picture, which also turns the winding; that does no harm
    // with culling off. For a farthest vertex at 0.8 the radius is 0.848 and the depth range 9.152
    // to 10.848, just enough for the whole sphere.
    const glm::mat4 projection =
        glm::orthoLH_NO(-radius, radius, -top, top, CameraDistance - radius, CameraDistance + radius);
    const glm::mat4 view = glm::lookAtLH(eye, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::mat4 model(1.0f);
    if (turned) {
        // The later rotation reaches the vertices first: the figure turns 32 degrees about y, then
        // tilts by -22 about x.
        model = glm::rotate(model, glm::radians(-22.0f), glm::vec3(1.0f, 0.0f, 0.0f));
        model = glm::rotate(model, glm::radians(32.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    _program.Use();
    _program.Set("uViewProjection", projection * view);
    _program.Set("uModel", model);
    _program.Set("uCameraPos", eye);
    _program.Set("uLightDir", LightDirection);
    // Sky and fog take the figure's own colour, so no other tint comes in through them.
    _program.Set("uSkyTop", color);
    _program.Set("uSkyBottom", color);
    _program.Set("uFogColor", color);
    // No fog: the whole shape sits well inside the start distance.
    _program.Set("uFog", glm::vec2(1.0e4f, 2.0e4f));
    _program.Set("uViewport", glm::vec4(0.0f, 0.0f, static_cast<float>(side), static_cast<float>(side)));
    _program.Set("uColor", color);
    // Uploaded for this one draw and deleted on return; GL still finishes the draw already issued.
    const GlMesh uploaded(_gl, mesh);
    uploaded.Draw();
}

void IconRenderer::DrawInto(Engine::Texture& texture, const Engine::MeshData& mesh, const glm::vec4& color,
                            bool turned) {
    const int side = Size * Supersample;
    _target.Bind();
    DrawMesh(mesh, color, turned, side, false);

    const std::vector<std::uint8_t> large = _target.ReadPixels();
    texture.width = Size;
    texture.height = Size;
    texture.channels = 4;
    texture.rgba.assign(static_cast<std::size_t>(Size) * Size * 4, 0);
    // Averages each block; colours are weighted by coverage so edges keep the figure's colour, not black.
    const auto* source = large.data();
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // With Supersample 2, two opaque samples of red 200 and two empty ones sum to 102,000
            // and 510. Red comes out at about 200, where a plain average would give 100, and alpha
            // at 510 / 4 = 127.
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < Supersample; ++sy) {
                const auto* pixel = source + (static_cast<std::size_t>(y * Supersample + sy) * side +
                                              static_cast<std::size_t>(x) * Supersample) *
                                                 4;
                for (int sx = 0; sx < Supersample; ++sx, pixel += 4) {
                    const std::uint32_t alpha = pixel[3];
                    for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * alpha;
                    sum[3] += alpha;
                }
            }
            // An uncovered pixel keeps the zeros set above, and the division by a zero sum is
            // avoided.
            if (sum[3] == 0) continue;
            auto* out = &texture.rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
            // One division per pixel, not per channel: this loop runs for every pixel of every icon.
            const float weight = 1.0f / static_cast<float>(sum[3]);
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(static_cast<float>(sum[c]) * weight);
            out[3] = static_cast<std::uint8_t>(sum[3] / (Supersample * Supersample));
        }
    }
    ++texture.version;
}

// Also finishes jobs left over from an earlier Prepare.
void IconRenderer::Paint(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets) {
    Prepare(meshes, targets);
    PaintPending(_pending.size());
}

void IconRenderer::Prepare(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets) {
    for (const auto& target : targets) {
        const Engine::MeshData* mesh = meshes.Find(target.mesh);
        if (!mesh || mesh->indices.empty() || !target.texture) continue;
        Engine::Texture& texture = *target.texture;
        texture.width = Size;
        texture.height = Size;
        texture.channels = 4;
        // Until its turn comes the picture is a valid, fully transparent one. It stands at version
        // 1, and DrawInto raises that to 2 once the pixels are in.
        texture.rgba.assign(static_cast<std::size_t>(Size) * Size * 4, 0);
        texture.version = 1;
        _pending.push_back({mesh, target.texture, target.turned});
    }
}

std::size_t IconRenderer::PaintPending(std::size_t count) {
    const glm::vec4 white(1.0f);
    for (; count > 0 && _nextPending < _pending.size(); --count, ++_nextPending) {
        const Pending& job = _pending[_nextPending];
        DrawInto(*job.texture, *job.mesh, white, job.turned);
    }
    // Finished jobs stay in the list until the last one is done, then go together; the index marks
    // how far painting has come. Five jobs at two a call return 3, 1 and 0.
    if (_nextPending == _pending.size()) {
        _pending.clear();
        _nextPending = 0;
    }
    return _pending.size() - _nextPending;
}

}  // namespace Quillo::Render
