/*
 * Assembles shader variants from pieces of GLSL text and keeps them for reuse. A fragment shader
 * is a version line with the mask count, a shared head, one fill() function for the effect and a
 * shared main() that applies tint and masks. CanvasPrograms::get() looks a variant up by effect
 * and mask count, compiles it when absent, and returns it with its uniform locations already read.
 */
#include "engine/gfx/canvas_programs.h"

#include <string>

namespace engine {
namespace {

// Positions arrive in content units, after the world matrix, so the mask and box matrices must map
// from that space and not from an object's local one.
const char* kVertex = R"(#version 300 es
uniform vec2 uScale;
uniform mat3 uMaskMatrix;
uniform mat3 uMaskMatrix2;
uniform mat3 uBoxMatrix;
in vec2 aPos;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out vec2 vMaskUv;
out vec2 vMaskUv2;
out vec2 vBox;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMaskUv = (uMaskMatrix * vec3(aPos, 1.0)).xy;
  vMaskUv2 = (uMaskMatrix2 * vec3(aPos, 1.0)).xy;
  vBox = (uBoxMatrix * vec3(aPos, 1.0)).xy;
  gl_Position = vec4(aPos * uScale + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// Has no version line, because get() puts that and the MASKS definition in front, and GLSL wants
// the version first. uValues means something different for each effect and must match what
// effectUniforms() packs.
const char* kFragmentHead = R"(
precision highp float;
uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform sampler2D uMask2;
uniform vec4 uValues[4];
uniform float uTexelsPerUnit;
in vec2 vUv;
in vec4 vColor;
in vec2 vMaskUv;
in vec2 vMaskUv2;
in vec2 vBox;
out vec4 fragColor;
// 0 at a, 1 at b, either way round.
float ramp(float d, float a, float b) {
  float span = b - a;
  return abs(span) < 1e-5 ? step(a, d) : clamp((d - a) / span, 0.0, 1.0);
}
)";

const char* kPlain = R"(
vec4 fill() { return texture(uTexture, vUv); }
)";

// The factor 1 + soft lets the soft edge leave the box completely at progress 1, while at 0
// nothing shows. With soft 0.5 and progress 0.5 the edge ends at 0.75: a point at 0.25 is fully
// shown, one at 0.5 half, one at 0.75 not at all.
const char* kWipe = R"(
vec4 fill() {
  float along = (dot(vBox, uValues[0].xy) - uValues[0].z) / uValues[0].w;
  float soft = uValues[1].x, progress = uValues[1].y;
  float shown = soft > 0.0 ? clamp((progress * (1.0 + soft) - along) / soft, 0.0, 1.0) : step(along, progress);
  return texture(uTexture, vUv) * shown;
}
)";

// Taps spread over the blur size, each side of the centre: up to 8 along one axis, 4 by 4
// over both (a 9x9 grid; linear filtering smooths between taps).
const char* kBlur = R"(
vec4 fill() {
  vec2 texel = 1.0 / vec2(textureSize(uTexture, 0));
  vec2 size = uValues[0].xz * uTexelsPerUnit;
  vec2 sigma = uValues[0].yw * uTexelsPerUnit;
  float most = size.x > 0.0 && size.y > 0.0 ? 4.0 : 8.0;
  ivec2 taps = ivec2(min(ceil(size), vec2(most)));
  vec2 spacing = vec2(taps.x > 0 ? size.x / float(taps.x) : 0.0, taps.y > 0 ? size.y / float(taps.y) : 0.0);
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int j = -taps.y; j <= taps.y; ++j) {
    for (int i = -taps.x; i <= taps.x; ++i) {
      vec2 o = vec2(float(i), float(j)) * spacing;
      float w = exp(-0.5 * dot(o / sigma, o / sigma));
      sum += texture(uTexture, vUv + o * texel) * w;
      total += w;
    }
  }
  return sum / total;
}
)";

// Takes only alpha from the texture. The two colours are straight, so they are mixed first and
// then premultiplied to suit the canvas's blending.
const char* kRadialGradient = R"(
vec4 fill() {
  vec2 d = (vBox - uValues[2].xy) * vec2(uValues[3].x, 1.0);
  vec4 c = mix(uValues[0], uValues[1], ramp(length(d), uValues[2].z, uValues[2].w));
  return vec4(c.rgb * c.a, c.a) * texture(uTexture, vUv).a;
}
)";

// Fully shown at the first radius and hidden at the second; a first radius larger than the second
// turns the mask inside out.
const char* kVignetteMask = R"(
vec4 fill() {
  return texture(uTexture, vUv) * (1.0 - ramp(distance(vBox, uValues[0].zw), uValues[0].x, uValues[0].y));
}
)";

// Luminance of the mask shows (white) or hides (black); outside the mask image is hidden.
const char* kMain = R"(
float shownBy(sampler2D mask, vec2 uv) {
  vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
  return dot(texture(mask, uv).rgb, vec3(0.299, 0.587, 0.114)) * inside.x * inside.y;
}
void main() {
  vec4 c = fill() * vColor;
#if MASKS >= 1
  c *= shownBy(uMask, vMaskUv);
#endif
#if MASKS >= 2
  c *= shownBy(uMask2, vMaskUv2);
#endif
  fragColor = c;
}
)";

// No effect gives the plain fill, used when only masks are set.
const char* fillFor(std::optional<EffectKind> e) {
  if (!e) return kPlain;
  switch (*e) {
    case EffectKind::LinearWipe: return kWipe;
    case EffectKind::GaussianBlur:
    case EffectKind::HorizontalBlur:
    case EffectKind::VerticalBlur: return kBlur;
    case EffectKind::RadialGradient: return kRadialGradient;
    case EffectKind::VignetteMask: return kVignetteMask;
  }
  return kPlain;
}

}  // namespace

// Sampler units are stored in the program, so setting them once is enough, but the program must be
// in use for that. It stays in use afterwards. If the build fails, the locations keep their -1.
CanvasProgram::CanvasProgram(const char* vertex, const char* fragment, const std::string& label)
    : program(vertex, fragment, label) {
  if (!program.id()) return;
  scale = program.uniform("uScale");
  maskMatrix = program.uniform("uMaskMatrix");
  maskMatrix2 = program.uniform("uMaskMatrix2");
  boxMatrix = program.uniform("uBoxMatrix");
  values = program.uniform("uValues");
  texelsPerUnit = program.uniform("uTexelsPerUnit");
  glUseProgram(program.id());
  glUniform1i(program.uniform("uTexture"), 0);
  glUniform1i(program.uniform("uMask"), 1);
  glUniform1i(program.uniform("uMask2"), 2);
}

CanvasProgram* CanvasPrograms::get(std::optional<EffectKind> effect, int masks) {
  // All blurs share one shader.
  if (effect == EffectKind::HorizontalBlur || effect == EffectKind::VerticalBlur) effect = EffectKind::GaussianBlur;
  // The blurs were folded together above so that they share one key; -1 stands for no effect.
  std::pair<int, int> key{effect ? int(*effect) : -1, masks};
  auto it = programs_.find(key);
  if (it == programs_.end()) {
    std::string fragment = std::string("#version 300 es\n#define MASKS ") + std::to_string(masks) + "\n" +
                           kFragmentHead + fillFor(effect) + kMain;
    std::string label = "canvas effect " + std::to_string(key.first) + " masks " + std::to_string(masks);
    it = programs_.emplace(key, std::make_unique<CanvasProgram>(kVertex, fragment.c_str(), label)).first;
  }
  // A variant that failed to build stays in the map, so later calls return null without compiling
  // it again. The pointer remains valid while this object lives, as entries are not removed.
  return it->second->program.id() ? it->second.get() : nullptr;
}

}  // namespace engine
