// Form icons: the figure's mesh in the given colour on a transparent background, one silhouette per form.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "forms/InternalFormModel.h"
#include "render/IconRenderer.h"
#include "render/RenderFixture.h"
#include "repository/TemporaryDirectory.h"
#include "scene/GameRunner.h"

namespace Quillo::Render::Testing {
namespace {

using IconRenderingTest = RenderFixture;

// A missing mesh is recorded as a failure but still yields a valid reference, so the calling test
// runs on with an empty mesh. The fallback is static because the reference outlives this call.
const Engine::MeshData& Figure(Engine::MeshCatalogue& meshes, const char* form) {
    const Engine::MeshData* mesh = meshes.Find(std::string("figure/") + form);
    EXPECT_NE(mesh, nullptr);
    static const Engine::MeshData empty;
    return mesh ? *mesh : empty;
}

// Points at the four bytes of one pixel, with rows stored one after another; index 3 is alpha. In
// an icon 64 wide, pixel (1, 2) starts at (2 * 64 + 1) * 4 = 516. Coordinates are not checked, and
// the pointer is good only while the icon lives.
const std::uint8_t* Texel(const Engine::Texture& icon, int x, int y) {
    return &icon.rgba[static_cast<std::size_t>((y * icon.width + x) * 4)];
}

TEST_F(IconRenderingTest, AnIconIsTheFigureInItsColourOnTransparentCorners) {
    IconRenderer icons(*_platform.Gl(), false);
    const glm::vec4 green{0.1f, 0.9f, 0.2f, 1.0f};
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "front");
        const auto icon = icons.Draw(Figure(*_meshes, "Cube"), green, turned, "cube");
        ASSERT_EQ(icon->width, IconRenderer::Size);
        ASSERT_EQ(icon->height, IconRenderer::Size);
        ASSERT_EQ(icon->channels, 4);
        const int last = IconRenderer::Size - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(Texel(*icon, x, y)[3], 0) << x << "," << y;
        // The middle is opaque, lit green: green leads, shading only scales it.
        const auto* middle = Texel(*icon, IconRenderer::Size / 2, IconRenderer::Size / 2);
        EXPECT_EQ(middle[3], 255);
        EXPECT_GT(middle[1], 100);
        // The given green is 9 times the red and 4.5 times the blue, so asking for twice leaves
        // room for what the lighting adds.
        EXPECT_GT(middle[1], 2 * middle[0]);
        EXPECT_GT(middle[1], 2 * middle[2]);
    }
}

TEST_F(IconRenderingTest, DifferentFormsGiveDifferentSilhouettesAndAnEmptyMeshNone) {
    IconRenderer icons(*_platform.Gl(), false);
    // Reads just the alpha bytes, and a pixel counts as covered from half opaque up. The flags are
    // returned by value, so they outlast the temporary icons passed in below.
    const auto coverage = [](const Engine::Texture& icon) {
        std::vector<bool> covered;
        for (std::size_t i = 3; i < icon.rgba.size(); i += 4) covered.push_back(icon.rgba[i] > 127);
        return covered;
    };
    const auto cube = coverage(*icons.Draw(Figure(*_meshes, "Cube"), glm::vec4(1), false, "a"));
    const auto sphere = coverage(*icons.Draw(Figure(*_meshes, "Sphere"), glm::vec4(1), false, "b"));
    int differing = 0;
    for (std::size_t i = 0; i < cube.size(); ++i) differing += cube[i] != sphere[i] ? 1 : 0;
    // A square and a disc of the same size differ at their corners: well over a few edge pixels.
    EXPECT_GT(differing, IconRenderer::Size * IconRenderer::Size / 20);

    const auto empty = icons.Draw(Engine::MeshData{}, glm::vec4(1), true, "none");
    for (std::size_t i = 3; i < empty->rgba.size(); i += 4) ASSERT_EQ(empty->rgba[i], 0);
}

TEST_F(IconRenderingTest, PreparedPicturesAreHandedOutAtOnceAndFilledAFewAFrame) {
    IconRenderer icons(*_platform.Gl(), false);
    Content::GameContent content;
    content.Forms.StartForms.emplace_back(Forms::InternalForms::Cube, "Cube");
    content.Forms.RewardForms.emplace_back(Forms::InternalForms::None, "None", 1);
    content.Forms.RewardForms.emplace_back(Forms::InternalForms::Sphere, "Sphere", 1);
    const auto targets = SceneSetup::GameRunner::FormIcons(content, *_meshes);
    ASSERT_EQ(targets.size(), 4u) << "two pictures a form, none for a form without a figure";
    // These references are taken after the last emplace_back, since adding a form may move the
    // ones already in the list.
    const auto& cube = content.Forms.StartForms[0];
    const auto& none = content.Forms.RewardForms[0];
    const auto& sphere = content.Forms.RewardForms[1];
    EXPECT_EQ(none.Icon(), nullptr);
    ASSERT_NE(cube.Icon(), nullptr);
    ASSERT_NE(sphere.Icon3D(), nullptr);
    EXPECT_EQ(cube.Icon()->name, "icon/Cube");
    EXPECT_EQ(sphere.Icon3D()->name, "icon3d/Sphere");
    // The targets share their textures with the forms, so painting fills the very pictures that
    // Icon() and Icon3D() already handed out.
    icons.Prepare(*_meshes, targets);
    const auto opaque = [](const Engine::Texture& icon) { return Texel(icon, icon.width / 2, icon.height / 2)[3]; };
    EXPECT_EQ(opaque(*cube.Icon()), 0) << "transparent until drawn";
    const auto firstVersion = cube.Icon()->version;

    // The argument is the most pictures to draw in this call and the result is how many are still
    // waiting: 4 - 3 = 1. They go in target order, which leaves the sphere's turned picture for
    // last.
    EXPECT_EQ(icons.PaintPending(3), 1u);
    EXPECT_EQ(opaque(*cube.Icon()), 255);
    EXPECT_GT(cube.Icon()->version, firstVersion) << "the renderer must upload it again";
    EXPECT_EQ(opaque(*sphere.Icon3D()), 0) << "the fourth picture waits for the next frame";
    EXPECT_EQ(icons.PaintPending(3), 0u);
    EXPECT_EQ(opaque(*sphere.Icon3D()), 255);
    EXPECT_EQ(icons.PaintPending(3), 0u);
}

// The atlas kept in the cache file, after its header (magic, key, size, checksum).
std::string KeptAtlas(const std::filesystem::path& file) {
    // A file that is missing or no longer than its header gives an empty string, so the size check
    // on the result fails before any pixel is indexed.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.size() > 32 ? bytes.substr(32) : std::string();
}

TEST_F(IconRenderingTest, AtlasPicturesAreDrawnOnTheGpuOnceThenReadFromTheCache) {
    Quillo::Tests::TemporaryDirectory dir;
    const auto cache = std::make_shared<const Engine::StartupCache>(dir / "cache");
    const auto file = cache->FileOf("form-pictures");
    // Builds fresh content and textures for each renderer, as a new start of the game would. The
    // content ends with the call, so the pictures are reached through the returned targets.
    const auto prepare = [&](IconRenderer& icons) {
        Content::GameContent content;
        content.Forms.StartForms.emplace_back(Forms::InternalForms::Cube, "Cube");
        content.Forms.RewardForms.emplace_back(Forms::InternalForms::Sphere, "Sphere", 1);
        auto targets = SceneSetup::GameRunner::FormIcons(content, *_meshes);
        icons.PrepareAtlas(*_meshes, targets, 64, _view->World().Textures(), cache);
        return targets;
    };
    constexpr int Cell = 64;
    {
        IconRenderer icons(*_platform.Gl(), false);
        const auto targets = prepare(icons);
        ASSERT_EQ(targets.size(), 4u);
        const auto atlas = targets[0].texture->atlas;
        ASSERT_NE(atlas, nullptr);
        for (const auto& target : targets) {
            EXPECT_EQ(target.texture->atlas, atlas);
            EXPECT_TRUE(target.texture->rgba.empty()) << "no CPU copy";
            EXPECT_EQ(target.texture->width, Cell);
        }
        EXPECT_NE(targets[0].texture->region, targets[3].texture->region);
        // The first call draws three of the four pictures. The atlas is written to the cache by
        // the call that draws the last one, so the file must not exist in between.
        EXPECT_EQ(icons.PaintAtlasPending(3), 1u);
        EXPECT_FALSE(icons.AtlasFromCache());
        EXPECT_FALSE(std::filesystem::exists(file)) << "read back once, when all are drawn";
        EXPECT_EQ(icons.PaintAtlasPending(3), 0u);

        const std::string pixels = KeptAtlas(file);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(atlas->width * atlas->height * 2)) << "grey and alpha";
        // Maps a place within one picture, 0 to 1 each way, to the atlas pixel through the
        // region's left, top, right and bottom. With a region from 0 to 0.5 across an atlas 128
        // wide, u = 0.5 lands on column 32. The + 1 skips grey to reach alpha, and the cast keeps
        // 255 from reading as -1 where char is signed.
        const auto alpha = [&](const Engine::Texture& picture, float u, float v) {
            const auto& r = picture.region;
            const int x = static_cast<int>((r[0] + u * (r[2] - r[0])) * static_cast<float>(atlas->width));
            const int y = static_cast<int>((r[1] + v * (r[3] - r[1])) * static_cast<float>(atlas->height));
            return static_cast<unsigned char>(pixels[static_cast<std::size_t>((y * atlas->width + x) * 2 + 1)]);
        };
        int differing = 0;
        for (const auto& target : targets) {
            EXPECT_EQ(alpha(*target.texture, 0.5f, 0.5f), 255) << target.texture->name;
            EXPECT_EQ(alpha(*target.texture, 0.01f, 0.01f), 0) << target.texture->name;
            EXPECT_EQ(alpha(*target.texture, 0.99f, 0.99f), 0) << target.texture->name;
        }
        // The cube's and the sphere's fronts are different silhouettes: many of their pixels differ.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // Samples the middle of each of 20 by 20 cells, from 0.025 to 0.975. Targets 0 and
                // 2 are the two front views, as each form adds its front and then its turned
                // picture.
                const float u = (static_cast<float>(x) + 0.5f) / 20.0f, v = (static_cast<float>(y) + 0.5f) / 20.0f;
                differing += (alpha(*targets[0].texture, u, v) > 127) != (alpha(*targets[2].texture, u, v) > 127);
            }
        EXPECT_GT(differing, 40);
    }
    // Taken once the first renderer is gone, so any later write to the file would show as a
    // changed time.
    const auto stamp = std::filesystem::last_write_time(file);
    {
        IconRenderer icons(*_platform.Gl(), false);
        prepare(icons);
        // With a budget of one, four undrawn pictures would leave three waiting; 0 shows that they
        // came from the file.
        EXPECT_EQ(icons.PaintAtlasPending(1), 0u) << "nothing left to draw";
        EXPECT_TRUE(icons.AtlasFromCache());
        EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
    }
    // A damaged file is drawn and stored again.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 100);
    {
        IconRenderer icons(*_platform.Gl(), false);
        prepare(icons);
        // A budget of 10 covers all four pictures, so this single call both draws them and stores
        // the atlas.
        EXPECT_EQ(icons.PaintAtlasPending(10), 0u);
        EXPECT_FALSE(icons.AtlasFromCache());
        EXPECT_EQ(KeptAtlas(file).size(), std::filesystem::file_size(file) - 32);
    }
}

TEST_F(IconRenderingTest, AnAtlasReadAheadIsTakenOnlyForTheAtlasItWasReadFor) {
    Quillo::Tests::TemporaryDirectory dir;
    const auto cache = std::make_shared<const Engine::StartupCache>(dir / "cache");
    const auto file = cache->FileOf("form-pictures");
    Content::GameContent content;
    content.Forms.StartForms.emplace_back(Forms::InternalForms::Cube, "Cube");
    const auto targets = SceneSetup::GameRunner::FormIcons(content, *_meshes);
    // ReadKeptAtlas needs no renderer, so it can run before one exists. It gives an empty result
    // when the cache holds nothing that fits these meshes, targets and cell size.
    EXPECT_FALSE(IconRenderer::ReadKeptAtlas(*_meshes, targets, 64, *cache)) << "nothing kept yet";
    {
        IconRenderer icons(*_platform.Gl(), false);
        icons.PrepareAtlas(*_meshes, targets, 64, _view->World().Textures(), cache);
        EXPECT_EQ(icons.PaintAtlasPending(10), 0u);
    }
    auto kept = IconRenderer::ReadKeptAtlas(*_meshes, targets, 64, *cache);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->bytes, KeptAtlas(file));
    EXPECT_FALSE(IconRenderer::ReadKeptAtlas(*_meshes, targets, 48, *cache)) << "kept for another cell";
    // Without the file, the bytes read ahead are the atlas; for another cell they are not, and it is drawn.
    std::filesystem::remove(file);
    for (const int cell : {64, 48}) {
        IconRenderer icons(*_platform.Gl(), false);
        icons.PrepareAtlas(*_meshes, targets, cell, _view->World().Textures(), cache);
        // Comes after PrepareAtlas, which sets the atlas that the bytes have to match. The bytes
        // are passed without being moved from, because the second round offers them again.
        icons.UseKeptAtlas(kept);
        EXPECT_EQ(icons.PaintAtlasPending(10), 0u);
        // Both rounds end with nothing pending, so only this flag tells the 64 atlas taken from
        // the bytes from the 48 one that had to be drawn.
        EXPECT_EQ(icons.AtlasFromCache(), cell == 64) << cell;
    }
}

}  // namespace
}  // namespace Quillo::Render::Testing
