// The UI draw list over the world: plain and alpha-textured triangles, clip rectangles, texture re-uploads.
#include <array>

#include "render/RenderFixture.h"

namespace Quillo::Render::Testing {
namespace {

void AddQuad(Engine::Ui::UiDrawList& list, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.push_back({at, {0, 0}, color});
    list.vertices.push_back({at + glm::vec2(size.x, 0), {1, 0}, color});
    list.vertices.push_back({at + size, {1, 1}, color});
    list.vertices.push_back({at + glm::vec2(0, size.y), {0, 1}, color});
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

using UiRenderingTest = RenderFixture;

TEST_F(UiRenderingTest, DrawsClippedColouredAndAlphaTexturedQuadsOverTheWorld) {
    const glm::vec4 sky{0.0f, 0.0f, 1.0f, 1.0f};
    BuildStage(sky, sky);
    Engine::Ui::UiDrawList list;
    // A red quad over the left half, clipped to its top half (window pixels, y down).
    AddQuad(list, {0, 0}, {256, 512}, {1, 0, 0, 1});
    list.commands.push_back({nullptr, false, {0, 0, 256, 256}, 0, 6});
    // A white quad through a one-channel texture: left texels opaque, right ones clear.
    auto mask = std::make_shared<Engine::Texture>();
    mask->width = 2;
    mask->height = 1;
    mask->channels = 1;
    mask->rgba = {255, 0};
    mask->version = 1;
    AddQuad(list, {256, 0}, {256, 512}, {1, 1, 1, 1});
    list.commands.push_back({mask, true, {}, 6, 6});
    _view->SetUiSource([&list](Engine::Scene&) { return &list; });
    Render();

    EXPECT_LT(PixelAt(glm::ivec2(100, 100)).DistanceTo({1, 0, 0, 1}), 0.03f);
    EXPECT_LT(PixelAt(glm::ivec2(100, 400)).DistanceTo(sky), 0.03f);
    EXPECT_LT(PixelAt(glm::ivec2(270, 300)).DistanceTo({1, 1, 1, 1}), 0.03f);
    EXPECT_LT(PixelAt(glm::ivec2(500, 300)).DistanceTo(sky), 0.03f);

    // New pixels with a new version are uploaded again.
    mask->rgba = {0, 255};
    ++mask->version;
    Render();
    EXPECT_LT(PixelAt(glm::ivec2(270, 300)).DistanceTo(sky), 0.03f);
    EXPECT_LT(PixelAt(glm::ivec2(500, 300)).DistanceTo({1, 1, 1, 1}), 0.03f);
}

TEST_F(UiRenderingTest, APictureInAnAtlasShowsItsRegionAndNothingUntilTheAtlasIsThere) {
    const glm::vec4 sky{0.0f, 0.0f, 1.0f, 1.0f};
    BuildStage(sky, sky);
    // An atlas of two red texels and two green ones, whose pixels go once uploaded; the picture is its green
    // half.
    auto atlas = std::make_shared<Engine::Texture>();
    atlas->width = 4;
    atlas->height = 1;
    atlas->rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    atlas->version = 1;
    atlas->keepPixels = false;
    auto picture = std::make_shared<Engine::Texture>();
    picture->width = picture->height = 1;
    picture->atlas = atlas;
    picture->region = {0.5f, 0.0f, 1.0f, 1.0f};
    // A picture of an atlas with no pixels and no GPU copy yet.
    auto waiting = std::make_shared<Engine::Texture>(*picture);
    auto unmade = std::make_shared<Engine::Texture>();
    unmade->width = unmade->height = 4;
    waiting->atlas = unmade;
    Engine::Ui::UiDrawList list;
    AddQuad(list, {0, 0}, {256, 512}, {1, 1, 1, 1});
    list.commands.push_back({picture, false, {}, 0, 6});
    AddQuad(list, {256, 0}, {256, 512}, {1, 1, 1, 1});
    list.commands.push_back({waiting, false, {}, 6, 6});
    _view->SetUiSource([&list](Engine::Scene&) { return &list; });
    for (int frame = 0; frame < 2; ++frame) {
        Render();
        EXPECT_LT(PixelAt(glm::ivec2(100, 300)).DistanceTo({0, 1, 0, 1}), 0.03f) << frame;
        EXPECT_LT(PixelAt(glm::ivec2(200, 300)).DistanceTo({0, 1, 0, 1}), 0.03f) << frame;
        EXPECT_LT(PixelAt(glm::ivec2(400, 300)).DistanceTo(sky), 0.03f) << frame;
        EXPECT_TRUE(atlas->rgba.empty()) << "the CPU copy is freed once uploaded";
    }
}

// The form pictures' atlas keeps grey and alpha (red and green of a GPU texture): drawn tinted, a grey texel is
// the tint times its shade, and a clear one shows what is behind.
TEST_F(UiRenderingTest, AGreyAndAlphaAtlasIsDrawnAsATintedShade) {
    const glm::vec4 sky{0.0f, 0.0f, 1.0f, 1.0f};
    BuildStage(sky, sky);
    const GlFunctions& gl = *_platform.Gl();
    auto atlas = std::make_shared<Engine::Texture>();
    atlas->width = 2;
    atlas->height = 1;
    atlas->channels = 2;
    atlas->version = 1;
    GLuint name = 0;
    gl.GenTextures(1, &name);
    gl.BindTexture(GL_TEXTURE_2D, name);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::array<unsigned char, 4> texels{128, 255, 255, 0};
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RG8, 2, 1, 0, GL_RG, GL_UNSIGNED_BYTE, texels.data());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    _view->World().Textures().Adopt(atlas, name);
    auto picture = std::make_shared<Engine::Texture>();
    picture->width = 2;
    picture->height = 1;
    picture->atlas = atlas;
    picture->region = {0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Ui::UiDrawList list;
    AddQuad(list, {0, 0}, {512, 512}, {1.0f, 0.5f, 0.0f, 1.0f});
    list.commands.push_back({picture, false, {}, 0, 6});
    _view->SetUiSource([&list](Engine::Scene&) { return &list; });
    Render();
    EXPECT_LT(PixelAt(glm::ivec2(100, 300)).DistanceTo({0.5f, 0.25f, 0.0f, 1.0f}), 0.03f);
    EXPECT_LT(PixelAt(glm::ivec2(400, 300)).DistanceTo(sky), 0.03f);
}

// The scissor follows each command: switched on, left off for a clip the size of the target, on again for the next.
TEST_F(UiRenderingTest, EachCommandIsClippedToItsOwnRectangleOrNotAtAll) {
    const glm::vec4 sky{0.0f, 0.0f, 1.0f, 1.0f};
    BuildStage(sky, sky);
    const struct {
        glm::vec4 clip;
        glm::vec4 color;
        bool left;
        bool right;
    } bands[] = {{{0, 0, 256, 512}, {1, 0, 0, 1}, true, false},
                 {{0, 0, 512, 512}, {0, 1, 0, 1}, true, true},
                 {{256, 0, 256, 512}, {1, 1, 1, 1}, false, true},
                 {{}, {1, 0, 0, 1}, true, true}};
    Engine::Ui::UiDrawList list;
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        AddQuad(list, {0, 128.0f * static_cast<float>(i)}, {512, 128}, bands[i].color);
        list.commands.push_back({nullptr, false, bands[i].clip, static_cast<std::uint32_t>(6 * i), 6});
    }
    _view->SetUiSource([&list](Engine::Scene&) { return &list; });
    Render();
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        const int y = 128 * static_cast<int>(i) + 64;
        EXPECT_LT(PixelAt(glm::ivec2(100, y)).DistanceTo(bands[i].left ? bands[i].color : sky), 0.03f) << i;
        EXPECT_LT(PixelAt(glm::ivec2(400, y)).DistanceTo(bands[i].right ? bands[i].color : sky), 0.03f) << i;
    }
}

// Opaque plain quads are drawn without blending and translucent ones with it, but one command's quads still land
// in their order: a translucent quad over an opaque one mixes with it, an opaque one after them covers both, and a
// clear one leaves what is under it.
TEST_F(UiRenderingTest, OpaqueAndTranslucentQuadsOfOneCommandKeepTheirOrderAndColours) {
    const glm::vec4 sky{0.0f, 0.0f, 1.0f, 1.0f};
    BuildStage(sky, sky);
    Engine::Ui::UiDrawList list;
    AddQuad(list, {0, 0}, {512, 256}, {1, 0, 0, 1});
    AddQuad(list, {0, 0}, {512, 512}, {0, 1, 0, 0.5f});
    AddQuad(list, {256, 0}, {256, 128}, {1, 1, 1, 1});
    AddQuad(list, {256, 0}, {256, 512}, {0, 0, 0, 0});
    list.commands.push_back({nullptr, false, {}, 0, 24});
    // A texture after the plain quads, and a plain opaque quad after the texture.
    auto white = std::make_shared<Engine::Texture>();
    white->width = white->height = 1;
    white->rgba = {255, 255, 255, 128};
    white->version = 1;
    AddQuad(list, {0, 384}, {128, 128}, {1, 1, 1, 1});
    list.commands.push_back({white, false, {}, 24, 6});
    AddQuad(list, {0, 448}, {64, 64}, {1, 0, 1, 1});
    list.commands.push_back({nullptr, false, {}, 30, 6});
    _view->SetUiSource([&list](Engine::Scene&) { return &list; });
    Render();

    const struct {
        glm::ivec2 at;
        glm::vec4 color;
    } expected[] = {{{100, 200}, {0.5f, 0.5f, 0, 1}},       // red under half green
                    {{100, 300}, {0, 0.5f, 0.5f, 1}},       // sky under half green
                    {{400, 64}, {1, 1, 1, 1}},              // white over both, under the clear quad
                    {{400, 200}, {0.5f, 0.5f, 0, 1}},       // the clear quad leaves red and green
                    {{100, 400}, {0.5f, 0.75f, 0.75f, 1}},  // half white over sky under half green
                    {{32, 480}, {1, 0, 1, 1}}};
    for (const auto& [at, color] : expected) EXPECT_LT(PixelAt(at).DistanceTo(color), 0.03f) << at.x << "," << at.y;
}

}  // namespace
}  // namespace Quillo::Render::Testing

namespace Quillo::Render::Testing {
namespace {

TEST_F(UiRenderingTest, TheTextureCacheLetsGoOfTexturesNobodyHolds) {
    TextureCache cache(*_platform.Gl());
    auto kept = std::make_shared<Engine::Texture>();
    kept->width = kept->height = 1;
    kept->rgba = {1, 2, 3, 4};
    auto dropped = std::make_shared<Engine::Texture>(*kept);
    auto empty = std::make_shared<Engine::Texture>();
    EXPECT_NE(cache.Get(kept), 0u);
    EXPECT_NE(cache.Get(dropped), 0u);
    EXPECT_EQ(cache.Get(empty), 0u);  // no pixels: nothing to draw with
    EXPECT_EQ(cache.Size(), 2u);
    dropped.reset();
    cache.Collect();
    EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
}  // namespace Quillo::Render::Testing
