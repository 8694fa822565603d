// The renderer's GLSL sources, written in the subset OpenGL 3.3 core and OpenGL ES 3.0 share.
#pragma once

namespace Quillo::Render::ShaderSources {

extern const char* const MeshVertex;
// The figure: lit "COLOR_SHAPE".
extern const char* const FigureFragment;
// Hole panels and frames: the two-colour skin, the hole cut by its mask and the outline band.
extern const char* const WallFragment;
extern const char* const RingFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const ParticleVertex;
extern const char* const ParticleFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;

}  // namespace Quillo::Render::ShaderSources
