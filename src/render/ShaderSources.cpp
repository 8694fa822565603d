#include "render/ShaderSources.h"

namespace Quillo::Render::ShaderSources {

namespace {
// Sky at this pixel, fog towards it, and the one directional light with diffuse, specular and rim.
#define QUILLO_WORLD_COMMON                                                                                \
    "uniform vec3 uCameraPos;\n"                                                                           \
    "uniform vec3 uLightDir;\n"                                                                            \
    "uniform vec4 uSkyTop;\n"                                                                              \
    "uniform vec4 uSkyBottom;\n"                                                                           \
    "uniform vec4 uFogColor;\n"                                                                            \
    "uniform vec2 uFog;\n"                                                                                 \
    "uniform vec4 uViewport;\n"                                                                            \
    "vec3 skyAt() {\n"                                                                                     \
    "  float t = clamp((gl_FragCoord.y - uViewport.y) / uViewport.w, 0.0, 1.0);\n"                         \
    "  return mix(uSkyBottom.rgb, uSkyTop.rgb, t);\n"                                                      \
    "}\n"                                                                                                  \
    "vec3 applyFog(vec3 color, vec3 world) {\n"                                                            \
    "  float f = smoothstep(uFog.x, uFog.y, distance(world, uCameraPos));\n"                               \
    "  return mix(color, mix(skyAt(), uFogColor.rgb, 0.35), f);\n"                                         \
    "}\n"                                                                                                  \
    "vec3 lit(vec3 base, vec3 n, vec3 world, float shine) {\n"                                             \
    "  vec3 v = normalize(uCameraPos - world);\n"                                                          \
    "  if (dot(n, v) < 0.0) n = -n;\n"                                                                     \
    "  float diffuse = max(dot(n, uLightDir), 0.0);\n"                                                     \
    "  float specular = pow(max(dot(n, normalize(uLightDir + v)), 0.0), 40.0) * shine;\n"                  \
    "  float facing = 1.0 - max(dot(n, v), 0.0);\n"                                                        \
    "  float rim = facing * facing * facing;\n"                                                            \
    "  return base * (0.38 + 0.62 * diffuse) + vec3(specular) + rim * 0.35 * mix(base, vec3(1.0), 0.5);\n" \
    "}\n"
}  // namespace

const char* const MeshVertex =
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "uniform mat4 uModel;\n"
    "uniform mat4 uViewProjection;\n"
    "out vec3 vWorld;\n"
    "out vec3 vNormal;\n"
    "out vec3 vLocal;\n"
    "void main() {\n"
    "  vec4 world = uModel * vec4(aPosition, 1.0);\n"
    "  vWorld = world.xyz;\n"
    "  vNormal = mat3(uModel) * aNormal;\n"
    "  vLocal = aPosition;\n"
    "  gl_Position = uViewProjection * world;\n"
    "}\n";

const char* const FigureFragment = QUILLO_WORLD_COMMON
    "uniform vec4 uColor;\n"
    "in vec3 vWorld;\n"
    "in vec3 vNormal;\n"
    "in vec3 vLocal;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec3 color = lit(uColor.rgb, normalize(vNormal), vWorld, 0.6);\n"
    "  fragColor = vec4(applyFog(color, vWorld), 1.0);\n"
    "}\n";

// The walls are flat and large, so their lighting and fog are worked out per vertex and only the skin, the sky's
// haze and (in the hole's square) the mask are read per pixel. Per draw, uWall holds:
//   0-2 the model matrix's rows; 3, 4 the skin's two colours times the wall colour; 5 the sky above (rgb) and
//   the glow (a); 6 the sky below (rgb) and how far the wall sinks into the haze beyond the next one (a);
//   the hole's square only: 7 the outline colour (rgb) and the colour-blind line switch (a); 8, 9 that line's
//   wall-side and hole-side colours.
// The vertex stage hands on the lit colour of the skin's two ends before fog, and the share of haze over it.
// The skin and mask have no mipmaps and filter alike near and far, so they are read at level 0 and the driver
// works out no level of detail per pixel.
const char* const WallVertex =
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uCameraPos;\n"
    "uniform vec3 uLightDir;\n"
    "uniform vec2 uFog;\n"
    "uniform vec4 uWall[WALL_VECTORS];\n"
    "out vec3 vLit1;\n"
    "out vec3 vLit2;\n"
    "out float vHaze;\n"
    "out vec2 vSkinUv;\n"
    "out vec2 vMaskUv;\n"
    "out vec3 vWorld;\n"
    // The parts of a panel meet vertex to vertex but are drawn by different programs: the same corners must land
    // on the same pixels.
    "invariant gl_Position;\n"
    "void main() {\n"
    "  vec4 local = vec4(aPosition, 1.0);\n"
    "  vec3 world = vec3(dot(uWall[0], local), dot(uWall[1], local), dot(uWall[2], local));\n"
    "  vec3 n = normalize(vec3(dot(uWall[0].xyz, aNormal), dot(uWall[1].xyz, aNormal), dot(uWall[2].xyz, aNormal)));\n"
    "  vec3 env = mix(uWall[6].rgb, uWall[5].rgb, clamp(n.y * 0.5 + 0.5, 0.0, 1.0));\n"
    "  vec3 v = normalize(uCameraPos - world);\n"
    "  if (dot(n, v) < 0.0) n = -n;\n"
    "  float diffuse = max(dot(n, uLightDir), 0.0);\n"
    "  float specular = pow(max(dot(n, normalize(uLightDir + v)), 0.0), 40.0) * 0.25;\n"
    "  float facing = 1.0 - max(dot(n, v), 0.0);\n"
    "  float rim = facing * facing * facing;\n"
    // lit(): base * (0.38 + 0.62 diffuse) + specular + 0.35 rim (base + 1) / 2, then the sky's reflection and glow.
    "  float scale = 0.38 + 0.62 * diffuse + 0.175 * rim + 0.04 * uWall[5].a;\n"
    "  vec3 add = vec3(specular + 0.175 * rim) + env * 0.12;\n"
    "  vLit1 = uWall[3].rgb * scale + add;\n"
    "  vLit2 = uWall[4].rgb * scale + add;\n"
    "  float fog = smoothstep(uFog.x, uFog.y, distance(world, uCameraPos));\n"
    "  vHaze = 1.0 - (1.0 - fog) * (1.0 - uWall[6].a);\n"
    "  vSkinUv = aPosition.xy * SKIN_SCALE;\n"
    "  vMaskUv = aPosition.xy / MASK_EXTENT + 0.5;\n"
    "  vWorld = world;\n"
    "  gl_Position = uViewProjection * vec4(world, 1.0);\n"
    "}\n";

// The haze a wall sinks into: the sky at this pixel, tinted towards the fog colour (both premixed per frame).
#define QUILLO_WALL_HAZE                                                           \
    "uniform vec4 uHazeTop;\n"                                                     \
    "uniform vec4 uHazeBottom;\n"                                                  \
    "uniform vec4 uViewport;\n"                                                    \
    "vec3 haze() {\n"                                                              \
    "  float t = clamp((gl_FragCoord.y - uViewport.y) / uViewport.w, 0.0, 1.0);\n" \
    "  return mix(uHazeBottom.rgb, uHazeTop.rgb, t);\n"                            \
    "}\n"                                                                          \
    "in vec3 vLit1;\n"                                                             \
    "in vec3 vLit2;\n"                                                             \
    "in float vHaze;\n"                                                            \
    "in vec2 vSkinUv;\n"                                                           \
    "in vec2 vMaskUv;\n"                                                           \
    "in vec3 vWorld;\n"                                                            \
    "uniform vec3 uCameraPos;\n"                                                   \
    "uniform sampler2D uSkin;\n"                                                   \
    "out vec4 fragColor;\n"

// A wall the figure has passed leaves the view instead of filling it as the camera goes through.
#define QUILLO_WALL_NEAR_FADE "  if (distance(vWorld, uCameraPos) < NEAR_FADE) discard;\n"

const char* const WallPlainFragment = QUILLO_WALL_HAZE
    "void main() {\n"
    "#ifdef NEAR_FADE\n" QUILLO_WALL_NEAR_FADE
    "#endif\n"
    "  vec3 color = mix(vLit1, vLit2, textureLod(uSkin, vSkinUv, 0.0).r);\n"
    "  fragColor = vec4(mix(color, haze(), vHaze), 1.0);\n"
    "}\n";

const char* const WallHoleFragment = QUILLO_WALL_HAZE
    "uniform sampler2D uMask;\n"
    "uniform vec4 uWall[WALL_VECTORS];\n"
    // The colour-blind-safe outline: a double line a little wider than the border, black beside white, over the
    // colour at distance d from the hole's edge (the mask measures distances up to about 0.3 units).
    "vec3 colorBlindOutline(vec3 color, float d, float aa) {\n"
    "  float middle = HOLE_MARGIN + 0.7 * BORDER_WIDTH;\n"
    "  float outer = HOLE_MARGIN + 1.4 * BORDER_WIDTH;\n"
    "  float band = 1.0 - smoothstep(outer - aa, outer + aa, d);\n"
    "  vec3 line = mix(uWall[9].rgb, uWall[8].rgb, smoothstep(middle - aa, middle + aa, d));\n"
    "  return mix(color, line, band);\n"
    "}\n"
    "void main() {\n" QUILLO_WALL_NEAR_FADE
    "  float d = (textureLod(uMask, vMaskUv, 0.0).r * 255.0 - 128.0) / MASK_BYTES_PER_UNIT;\n"
    "  if (d < HOLE_MARGIN) discard;\n"
    "  float aa = clamp(fwidth(d), 1e-4, 0.05);\n"
    "  float outer = HOLE_MARGIN + BORDER_WIDTH;\n"
    "  float border = 1.0 - smoothstep(outer - aa, outer + aa, d);\n"
    "  vec3 color = mix(vLit1, vLit2, textureLod(uSkin, vSkinUv, 0.0).r);\n"
    "  color = mix(color, uWall[7].rgb, border);\n"
    "  if (uWall[7].a > 0.5) color = colorBlindOutline(color, d, aa);\n"
    "  fragColor = vec4(mix(color, haze(), vHaze), 1.0);\n"
    "}\n";

#undef QUILLO_WALL_NEAR_FADE
#undef QUILLO_WALL_HAZE

const char* const RingFragment = QUILLO_WORLD_COMMON
    "uniform vec4 uColor;\n"
    "uniform float uSize;\n"
    "uniform float uThickness;\n"
    "in vec3 vWorld;\n"
    "in vec3 vNormal;\n"
    "in vec3 vLocal;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  if (uSize <= 0.0) discard;\n"  // never sized: no impulse yet
    "  float r = length(vLocal.xy) / 3.0;\n"
    "  float half_ = max(uThickness, 0.004) * 0.5;\n"
    "  float a = 1.0 - smoothstep(half_ * 0.6, half_, abs(r - uSize));\n"
    "  if (a <= 0.0) discard;\n"
    "  fragColor = vec4(uColor.rgb * a * (1.0 - smoothstep(0.85, 1.2, uSize)), 1.0);\n"
    "}\n";

// The sky's gradient runs up the viewport, so it is interpolated from the screen-covering triangle's corners.
const char* const SkyVertex =
    "layout(location = 0) in vec2 aPosition;\n"
    "uniform vec4 uSkyTop;\n"
    "uniform vec4 uSkyBottom;\n"
    "out vec3 vSky;\n"
    "void main() {\n"
    "  vSky = mix(uSkyBottom.rgb, uSkyTop.rgb, aPosition.y * 0.5 + 0.5);\n"
    "  gl_Position = vec4(aPosition, 1.0, 1.0);\n"
    "}\n";

const char* const SkyFragment =
    "in vec3 vSky;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = vec4(vSky, 1.0); }\n";

const char* const ParticleVertex =
    "layout(location = 0) in vec2 aCorner;\n"
    "layout(location = 1) in vec3 iCenter;\n"
    "layout(location = 2) in vec3 iVelocity;\n"
    "layout(location = 3) in vec4 iColor;\n"
    "layout(location = 4) in vec3 iParams;\n"  // size, age share, trail length
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uCameraPos;\n"
    "uniform vec3 uCameraRight;\n"
    "uniform vec3 uCameraUp;\n"
    "out vec4 vColor;\n"
    "out vec2 vCorner;\n"
    "void main() {\n"
    "  float size = iParams.x;\n"
    "  vec3 world;\n"
    "  if (iParams.z > 0.0 && length(iVelocity) > 1e-4) {\n"
    "    vec3 axis = normalize(iVelocity);\n"
    "    vec3 side = cross(axis, normalize(uCameraPos - iCenter));\n"
    "    side = length(side) > 1e-4 ? normalize(side) : uCameraRight;\n"
    "    float along = aCorner.y > 0.0 ? size : -(size + iParams.z);\n"
    "    world = iCenter + side * aCorner.x * size + axis * along;\n"
    "  } else {\n"
    "    world = iCenter + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * size;\n"
    "  }\n"
    "  vColor = iColor * (1.0 - iParams.y);\n"
    "  vCorner = aCorner;\n"
    "  gl_Position = uViewProjection * vec4(world, 1.0);\n"
    "}\n";

const char* const ParticleFragment =
    "in vec4 vColor;\n"
    "in vec2 vCorner;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  float a = clamp(1.0 - abs(vCorner.x), 0.0, 1.0);\n"
    "  fragColor = vec4(vColor.rgb * vColor.a * a, 1.0);\n"
    "}\n";

const char* const UiVertex =
    "layout(location = 0) in vec2 aPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform vec2 uScreen;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "  vUv = aUv;\n"
    "  vColor = aColor;\n"
    "  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);\n"
    "}\n";

// Built once per kind of command (UI_MODE 0 plain colour, 1 RGBA texture, 2 alpha texture in the red channel,
// 3 grey and alpha in red and green), so no fragment tests a mode and a plain quad reads no texture.
const char* const UiFragment =
    "uniform sampler2D uTexture;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "#if UI_MODE == 1\n"
    "  fragColor = vColor * texture(uTexture, vUv);\n"
    "#elif UI_MODE == 2\n"
    "  fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);\n"
    "#elif UI_MODE == 3\n"
    "  fragColor = vColor * texture(uTexture, vUv).rrrg;\n"
    "#else\n"
    "  fragColor = vColor;\n"
    "#endif\n"
    "}\n";

// A strip over the screen whose corners come from the vertex index: (-1,-1), (1,-1), (-1,1), (1,1).
const char* const UpscaleVertex =
    "uniform vec2 uUvScale;\n"
    "uniform vec2 uUvOffset;\n"
    "out vec2 vUv;\n"
    "void main() {\n"
    "  vec2 corner = vec2(float((gl_VertexID & 1) * 2 - 1), float((gl_VertexID & 2) - 1));\n"
    "  vUv = uUvOffset + (corner * 0.5 + 0.5) * uUvScale;\n"
    "  gl_Position = vec4(corner, 0.0, 1.0);\n"
    "}\n";

const char* const UpscaleFragment =
    "uniform sampler2D uWorld;\n"
    "in vec2 vUv;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = texture(uWorld, vUv); }\n";

#undef QUILLO_WORLD_COMMON

}  // namespace Quillo::Render::ShaderSources
