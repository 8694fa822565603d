// Paints each wall skin's two pictures at start: a flat swatch of its pattern and a small wall wearing it.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/Texture.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::SceneSetup {

class SkinIcons {
public:
    static constexpr int FlatSize = 96;
    static constexpr int WallSize = 128;
    // The skin's two colours, as a palette gives them.
    struct Colors {
        glm::vec4 first;
        glm::vec4 second;
    };

    // The panel's pattern, edge to edge.
    static std::shared_ptr<const Engine::Texture> PaintFlat(Walls::Textures::WallSkins skin, const Colors& colors);
    // A wall seen from the front, lit from above: the rectangle frame's pattern round the panel's, a round hole
    // with its outline in the middle, transparent around the wall and through the hole.
    static std::shared_ptr<const Engine::Texture> PaintWall(Walls::Textures::WallSkins skin, const Colors& colors);
};

}  // namespace Quillo::SceneSetup
