// An authored colour palette: every colour the sky, fog, figure, walls and particles take from it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/Texture.h"
#include "progression/ColorPalletes.h"

namespace Quillo::Colors {

class ColorPallete {
public:
    using Image = std::shared_ptr<const Engine::Texture>;
    using Color = glm::vec4;

    // The authored colours; those without a default stay transparent black until authored.
    struct Values {
        ColorPalletes type = ColorPalletes::Original;
        Color skyboxFirst{0.0f};
        Color skyboxSecond{0.0f};
        Color fogColor{0.0f};
        Color figureColor{0.0f};
        Color figurePanelColor{0.0f, 0.0f, 0.0f, 1.0f};
        Color wallSkinFirst{0.0f};
        Color wallSkinSecond{0.0f};
        Color particleColor{0.0f};
        Color wallSkinFirstSpecialColor{0.0f};
        Color wallSkinSpecialColorSkinSecond{0.0f};
        // The hole's outline on the walls; none draws it in the figure's colour.
        std::optional<Color> outlineColor;
    };

    ColorPallete() = default;
    explicit ColorPallete(Values values, std::string name = {}) : _values(values), _name(std::move(name)) {}
    virtual ~ColorPallete() = default;
    ColorPallete(const ColorPallete&) = default;
    ColorPallete& operator=(const ColorPallete&) = default;
    ColorPallete(ColorPallete&&) = default;
    ColorPallete& operator=(ColorPallete&&) = default;

    ColorPalletes Type() const { return _values.type; }
    const Color& SkyboxFirst() const { return _values.skyboxFirst; }
    const Color& SkyboxSecond() const { return _values.skyboxSecond; }
    const Color& FogColor() const { return _values.fogColor; }
    const Color& FigureColor() const { return _values.figureColor; }
    const Color& FigurePanelColor() const { return _values.figurePanelColor; }
    const Color& WallSkinFirst() const { return _values.wallSkinFirst; }
    const Color& WallSkinSecond() const { return _values.wallSkinSecond; }
    const Color& ParticleColor() const { return _values.particleColor; }
    const Color& WallSkinFirstSpecialColor() const { return _values.wallSkinFirstSpecialColor; }
    const Color& WallSkinSpecialColorSkinSecond() const { return _values.wallSkinSpecialColorSkinSecond; }
    // The colour a hole's outline is drawn in, chosen to stand out against the palette's wall colours.
    const Color& OutlineColor() const { return _values.outlineColor ? *_values.outlineColor : _values.figureColor; }

    virtual const Image& Icon() const { return _icon; }
    virtual const Image& Icon3D() const { return _icon3D; }
    virtual const std::string& Name() const { return _name; }

    void SetIcon(Image icon) { _icon = std::move(icon); }
    void SetIcon3D(Image icon3D) { _icon3D = std::move(icon3D); }

private:
    Values _values;
    Image _icon;
    Image _icon3D;
    std::string _name;
};

}  // namespace Quillo::Colors
