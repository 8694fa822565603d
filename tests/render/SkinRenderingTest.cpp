// Every wall skin draws its own pixels on a wall's panel and frame, in the two colours it is given.
#include <array>
#include <string>
#include <vector>

#include "engine/texture/SkinPatterns.h"
#include "render/RenderFixture.h"

namespace Quillo::Render::Testing {
namespace {

namespace Contract = Engine::RenderContract;

constexpr std::array<const char*, 11> SkinNames{"Default",   "Bricks", "Stars", "Cage", "Plaid", "Camo",
                                                "Fragments", "Glitch", "Waves", "Wood", "Metal"};
const glm::vec4 Sky{0.1f, 0.1f, 0.1f, 1.0f};

std::shared_ptr<Engine::Texture> Named(const std::string& name) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    return texture;
}

class SkinRenderingTest : public RenderFixture {
protected:
    // One wall with a cube hole and a rectangle frame in the skin, seen whole; the panel and frame pixels round the
    // hole, in a fixed order.
    std::vector<Rgb> DrawWall(const std::string& skin, const glm::vec4& first, const glm::vec4& second) {
        if (!_panel) {
            BuildStage(Sky, Sky, -9.0f);
            _panel = &AddWall("Cube", {0, 0, 0}, first, first);
            _frame = &_panel->GetGameObject().Parent()->CreateChild("Frame").AddComponent<Engine::MeshRenderer>(
                "frame/Rectangle", std::make_shared<Engine::Material>(Contract::ShaderKind::WallFrame));
        }
        for (auto* renderer : {_panel, _frame}) {
            auto& material = renderer->GetMaterial();
            material.SetColor(Contract::ColorFirstSkin, first);
            material.SetColor(Contract::ColorSecondSkin, second);
            const char* part = renderer == _panel ? "panel" : "Rectangle";
            material.SetTexture(Contract::Skin, Named(Contract::SkinTextureName(skin, part)));
        }
        Render();
        std::vector<Rgb> pixels;
        for (float y = -2.8f; y <= 2.8f; y += 0.2f)
            for (float x = -2.8f; x <= 2.8f; x += 0.2f)
                if (std::max(std::abs(x), std::abs(y)) > 1.2f) pixels.push_back(PixelAt(glm::vec3(x, y, -0.11f)));
        for (float x = -3.0f; x <= 3.0f; x += 0.1f) pixels.push_back(PixelAt(glm::vec3(x, 3.17f, -0.26f)));
        return pixels;
    }

    static float MeanDifference(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < a.size(); ++i)
            sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
        return sum / static_cast<float>(a.size());
    }

    Engine::MeshRenderer* _panel = nullptr;
    Engine::MeshRenderer* _frame = nullptr;
};

TEST_F(SkinRenderingTest, EveryPairOfSkinsDrawsDifferentPixelsOnAWall) {
    const glm::vec4 first{0.9f, 0.85f, 0.8f, 1.0f};
    const glm::vec4 second{0.25f, 0.3f, 0.55f, 1.0f};
    std::vector<std::vector<Rgb>> walls;
    for (const char* skin : SkinNames) walls.push_back(DrawWall(skin, first, second));
    for (std::size_t a = 0; a < walls.size(); ++a)
        for (std::size_t b = a + 1; b < walls.size(); ++b)
            EXPECT_GT(MeanDifference(walls[a], walls[b]), 0.05f) << SkinNames[a] << " and " << SkinNames[b];
}

// The skins carry no colour of their own: each shows both colours it is given, so every palette tints every skin.
TEST_F(SkinRenderingTest, EverySkinShowsBothOfItsTwoColours) {
    const glm::vec4 red{0.9f, 0.1f, 0.1f, 1.0f};
    const glm::vec4 blue{0.1f, 0.1f, 0.9f, 1.0f};
    for (const char* skin : SkinNames) {
        int reds = 0;
        int blues = 0;
        const auto pixels = DrawWall(skin, red, blue);
        for (const Rgb& pixel : pixels) {
            reds += pixel.r > pixel.b + 0.25f ? 1 : 0;
            blues += pixel.b > pixel.r + 0.25f ? 1 : 0;
        }
        const int some = static_cast<int>(pixels.size()) / 50;
        EXPECT_GT(reds, some) << skin;
        EXPECT_GT(blues, some) << skin;
    }
}

// An unknown skin name draws Default's pattern, never a blank panel.
TEST(SkinPatternsTest, PatternsRepeatWithoutASeamAndAnUnknownSkinIsDefault) {
    for (const char* skin : SkinNames)
        for (const char* part : {"panel", "Rectangle", "Rhombus", "Circle"}) {
            const auto texture = Engine::SkinPatterns::Make(skin, part, 64);
            ASSERT_EQ(texture->rgba.size(), 64U * 64U);
            EXPECT_EQ(texture->name, Contract::SkinTextureName(skin, part));
            // Opposite edges meet: the step across the seam is no larger than the steps inside the tile.
            int seam = 0;
            int inside = 0;
            for (int y = 0; y < 64; ++y) {
                const auto at = [&](int x) {
                    return static_cast<int>(texture->rgba[static_cast<std::size_t>(y * 64 + x)]);
                };
                seam = std::max(seam, std::abs(at(0) - at(63)));
                for (int x = 1; x < 64; ++x) inside = std::max(inside, std::abs(at(x) - at(x - 1)));
            }
            EXPECT_LE(seam, inside + 8) << skin << " " << part;
        }
    EXPECT_EQ(Engine::SkinPatterns::Make("NoSuchSkin", "panel", 32)->rgba,
              Engine::SkinPatterns::Make("Default", "panel", 32)->rgba);
}

}  // namespace
}  // namespace Quillo::Render::Testing
