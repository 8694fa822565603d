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

const char* const WallFragment = QUILLO_WORLD_COMMON
    "uniform sampler2D uMask;\n"
    "uniform sampler2D uSkin;\n"
    "uniform int uHasHole;\n"
    "uniform int uFrameShape;\n"  // 0 none, 1 rectangle, 2 rhombus, 3 circle: the panel is clipped to it
    "uniform float uFrameHalf;\n"
    "uniform float uMaskExtent;\n"
    "uniform float uMaskBytesPerUnit;\n"
    "uniform float uHoleMargin;\n"
    "uniform float uBorderWidth;\n"
    "uniform float uSkinScale;\n"
    "uniform vec4 uBorder;\n"
    "uniform vec4 uSkin1;\n"
    "uniform vec4 uSkin2;\n"
    "uniform vec4 uWallColor;\n"
    "uniform vec4 uSkyUp;\n"
    "uniform vec4 uSkyDown;\n"
    "uniform float uEmission;\n"
    "uniform float uNearFade;\n"
    "uniform int uColorBlind;\n"
    "uniform vec3 uOutlineWall;\n"
    "uniform vec3 uOutlineHole;\n"
    "uniform float uBeyond;\n"  // how far a wall beyond the next one sinks into the haze
    "in vec3 vWorld;\n"
    "in vec3 vNormal;\n"
    "in vec3 vLocal;\n"
    "out vec4 fragColor;\n"
    // The colour-blind-safe outline: a double line a little wider than the border, black beside white, over the
    // colour at distance d from the hole's edge (the mask measures distances up to about 0.3 units).
    "vec3 colorBlindOutline(vec3 color, float d) {\n"
    "  float aa = clamp(fwidth(d), 1e-4, 0.05);\n"
    "  float middle = uHoleMargin + 0.7 * uBorderWidth;\n"
    "  float outer = uHoleMargin + 1.4 * uBorderWidth;\n"
    "  float band = 1.0 - smoothstep(outer - aa, outer + aa, d);\n"
    "  vec3 line = mix(uOutlineHole, uOutlineWall, smoothstep(middle - aa, middle + aa, d));\n"
    "  return mix(color, line, band);\n"
    "}\n"
    "void main() {\n"
    "  vec2 p = vLocal.xy;\n"
    // A wall the figure has passed leaves the view instead of filling it as the camera goes through.
    "  if (distance(vWorld, uCameraPos) < uNearFade) discard;\n"
    "  if (uFrameShape == 2 && abs(p.x) + abs(p.y) > uFrameHalf) discard;\n"
    "  if (uFrameShape == 3 && length(p) > uFrameHalf) discard;\n"
    "  float border = 0.0;\n"
    "  float holeDistance = 1e3;\n"
    "  if (uHasHole == 1) {\n"
    "    vec2 uv = p / uMaskExtent + 0.5;\n"
    "    float d = 127.0 / uMaskBytesPerUnit;\n"
    "    if (uv.x > 0.0 && uv.y > 0.0 && uv.x < 1.0 && uv.y < 1.0)\n"
    "      d = (texture(uMask, uv).r * 255.0 - 128.0) / uMaskBytesPerUnit;\n"
    "    if (d < uHoleMargin) discard;\n"
    "    holeDistance = d;\n"
    "    float aa = clamp(fwidth(d), 1e-4, 0.05);\n"
    "    float outer = uHoleMargin + uBorderWidth;\n"
    "    border = 1.0 - smoothstep(outer - aa, outer + aa, d);\n"
    "  }\n"
    "  float k = texture(uSkin, p * uSkinScale).r;\n"
    "  vec3 skin = mix(uSkin1.rgb, uSkin2.rgb, k) * uWallColor.rgb;\n"
    "  vec3 n = normalize(vNormal);\n"
    "  vec3 env = mix(uSkyDown.rgb, uSkyUp.rgb, clamp(n.y * 0.5 + 0.5, 0.0, 1.0));\n"
    "  vec3 color = lit(skin, n, vWorld, 0.25) + env * 0.12;\n"
    "  float glow = max(uEmission - 1.0, 0.0);\n"
    "  color += skin * 0.04 * glow;\n"
    "  color = mix(color, uBorder.rgb * (1.0 + 0.05 * glow), border);\n"
    "  if (uColorBlind == 1) color = colorBlindOutline(color, holeDistance);\n"
    "  color = mix(applyFog(color, vWorld), mix(skyAt(), uFogColor.rgb, 0.35), uBeyond);\n"
    "  fragColor = vec4(color, 1.0);\n"
    "}\n";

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

const char* const SkyVertex =
    "layout(location = 0) in vec2 aPosition;\n"
    "void main() { gl_Position = vec4(aPosition, 1.0, 1.0); }\n";

const char* const SkyFragment = QUILLO_WORLD_COMMON
    "out vec4 fragColor;\n"
    "void main() { fragColor = vec4(skyAt(), 1.0); }\n";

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

const char* const UiFragment =
    "uniform sampler2D uTexture;\n"
    "uniform int uMode;\n"  // 0 plain colour, 1 RGBA texture, 2 alpha texture (red channel)
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 color = vColor;\n"
    "  if (uMode == 1) color *= texture(uTexture, vUv);\n"
    "  if (uMode == 2) color.a *= texture(uTexture, vUv).r;\n"
    "  fragColor = color;\n"
    "}\n";

#undef QUILLO_WORLD_COMMON

}  // namespace Quillo::Render::ShaderSources
