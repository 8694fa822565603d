// The renderer's GLSL sources, written in the subset OpenGL 3.3 core and OpenGL ES 3.0 share.
#pragma once

namespace Quillo::Render::ShaderSources {

extern const char* const MeshVertex;
// The figure: lit "COLOR_SHAPE".
extern const char* const FigureFragment;
// Walls: lit and fogged per vertex. The program is built with the defines WALL_VECTORS, SKIN_SCALE, MASK_EXTENT
// and, for the fragment stages that read them, MASK_BYTES_PER_UNIT, HOLE_MARGIN, BORDER_WIDTH and NEAR_FADE.
extern const char* const WallVertex;
// Frames and the panel outside its hole's square: the two-colour skin only, with no discard unless NEAR_FADE is
// defined (a wall that may stand within that distance of the camera).
extern const char* const WallPlainFragment;
// The hole's square of a panel: the skin, the hole cut by its mask, the outline band and the colour-blind line.
extern const char* const WallHoleFragment;
extern const char* const RingFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const ParticleVertex;
extern const char* const ParticleFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;
// The world's own target drawn up over the window by one screen-covering quad.
extern const char* const UpscaleVertex;
extern const char* const UpscaleFragment;

}  // namespace Quillo::Render::ShaderSources
