// Each form's figure, seen head-on, covers exactly the silhouette its hole mask was cut from.
#include "render/HoleMask.h"
#include "render/RenderFixture.h"

namespace Quillo::Render::Testing {
namespace {

using FigureRenderingTest = RenderFixture;

TEST_F(FigureRenderingTest, EachFormsFigureCoversThePixelsItsMaskSays) {
    const glm::vec4 sky{0.0f, 0.0f, 1.0f, 1.0f};
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    // Far away through a narrow lens: all but orthographic, like the mask's projection.
    BuildStage(sky, sky, -200.0f, 0.75f);
    _settings->SetFogRange(1000.0f, 2000.0f);
    auto& figure = AddFigure("Cube", {0, 0, 0}, red);
    const float halfView = 200.0f * std::tan(glm::radians(0.375f));
    for (std::int32_t value = 1; value <= Forms::InternalFormsMax; ++value) {
        const auto form = static_cast<Forms::InternalForms>(value);
        if (form == Forms::InternalForms::SwitchSphere) continue;
        SCOPED_TRACE(std::string(Forms::ToString(form)));
        const std::string mesh = "figure/" + std::string(Forms::ToString(form));
        figure.SetMesh(mesh);
        Render();
        const auto mask = _view->World().HoleMaskOf(mesh);
        ASSERT_NE(mask, nullptr);
        int wrong = 0, checked = 0;
        for (int y = 0; y < Height; y += 4)
            for (int x = 0; x < Width; x += 4) {
                const float px = (static_cast<float>(x) + 0.5f) / Width * 2.0f * halfView - halfView;
                const float py = halfView - (static_cast<float>(y) + 0.5f) / Height * 2.0f * halfView;
                const float texel = HoleMask::Extent / HoleMask::Size;
                const int i = static_cast<int>((px + 0.5f * HoleMask::Extent) / texel);
                const int j = static_cast<int>((py + 0.5f * HoleMask::Extent) / texel);
                float distance = 1.0f;
                if (i >= 0 && j >= 0 && i < HoleMask::Size && j < HoleMask::Size)
                    distance = HoleMask::Distance(mask->rgba[static_cast<std::size_t>(j * HoleMask::Size + i)]);
                // Leave the pixels along the edge out: a texel either way may round differently.
                if (std::abs(distance) < 2.5f * texel) continue;
                const Rgb pixel = PixelAt(glm::ivec2(x, y));
                const bool covered = pixel.r > 0.1f && pixel.b < 0.9f;
                ++checked;
                if (covered != (distance < 0.0f)) ++wrong;
            }
        EXPECT_GT(checked, 1000);
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace Quillo::Render::Testing
