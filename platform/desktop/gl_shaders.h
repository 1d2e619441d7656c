/*
 * Holds the GLSL ES 3.00 sources for sprites, for lit meshes, and for laying the finished layer of
 * meshes on the window. A vertex shader hands its results to its fragment shader by name and type,
 * so both sides of a pair must change together. Mesh pixels leave with their colour multiplied by
 * alpha, and both layer shaders pass that form on. The version directive has to stay on the very
 * first line of a source, right after the opening bracket.
 */
#pragma once

// Many players have no GPU, so whatever can be is worked out for each vertex and not for each pixel.
// Attributes are numbered in the order of the fields of SpriteVertex, MeshVertex and MeshInstance.
namespace hexpour::shaders {

inline constexpr char kSpriteVertex[] = R"(#version 300 es
uniform mat4 screenToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 edgeAndSharpness;
out vec2 uv;
out vec4 color;
flat out vec2 ramp;

void main() {
  gl_Position = screenToClip * vec4(position.xy, clamp(position.z, 0.0, 1.0), 1.0);
  uv = vertexUv;
  color = vertexColor;
  ramp = vec2(edgeAndSharpness.y, 0.5 - edgeAndSharpness.x * edgeAndSharpness.y);
})";

// Sharpness 0 marks a plain picture, whose texel is tinted as it is; otherwise only its alpha
// counts. The exact comparison holds because a flat value is not interpolated.
inline constexpr char kSpriteFragment[] = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 uv;
in vec4 color;
flat in vec2 ramp;
out vec4 result;

void main() {
  vec4 texel = textureLod(page, uv, 0.0);
  result = color * (ramp.x == 0.0 ? texel : vec4(clamp(texel.a * ramp.x + ramp.y, 0.0, 1.0)));
})";

// Each column of `rows` holds one row of the instance's transform, hence the vector on the left of
// the product. The matrix fills locations 3 to 5, so the next attribute is 6. A level top gets
// light 1, and a side that faces -z gets 1 + 0.33 * (0.25 - 0.92), about 0.78. The bevel term is 0
// for tops and sides and peaks at 1 where up * up is 0.5. The fill height is clamped so that even
// an infinite one leaves a finite number to interpolate.
inline constexpr char kMeshVertex[] = R"(#version 300 es
uniform mat4 worldToClip;
uniform vec3 viewDirection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 materialColor;
layout(location = 7) in vec2 glossAndFill;
out vec4 color;
out vec2 lightAndShine;
out float aboveFill;

const vec3 kToLight = vec3(-0.3, 0.92, -0.25);
const float kContrast = 0.33;
const float kHighlight = 0.7;

void main() {
  gl_Position = worldToClip * vec4(vec4(position, 1.0) * rows, 1.0);

  // The cofactors keep a normal true under uneven scale.
  mat3 m = mat3(rows);
  vec3 normal = normalize(meshNormal * mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])));

  // A far rim is lit like the near one: seen edge-on, its shade would be only a broken dark line.
  normal.z = -abs(normal.z);

  // Measured against a level top, which so shows exactly its own colour.
  float light = 1.0 + kContrast * (dot(normal, kToLight) - kToLight.y);

  // Only what slopes between a top and a side shines, and most where it mirrors the light.
  float up = max(normal.y, 0.0);
  float bevel = 4.0 * up * up * (1.0 - up * up);
  float mirror = max(dot(normal, normalize(kToLight - viewDirection)), 0.0);
  float shine = kHighlight * glossAndFill.x * bevel * mix(0.4, 1.0, mirror * mirror * mirror);

  color = vertexColor * materialColor;
  lightAndShine = vec2(light, shine);
  aboveFill = position.y - clamp(glossAndFill.y, -1000.0, 1000.0);
})";

// The fill is compared for each pixel, so its line stays sharp inside a triangle. At light 0.8 a
// channel at 1 keeps 0.86 of itself, while one at 0.5 keeps about 0.73. The floor of 0.58 also
// lifts undersides, which would otherwise fall to about 0.39.
inline constexpr char kMeshFragment[] = R"(#version 300 es
precision highp float;
in vec4 color;
in vec2 lightAndShine;
in float aboveFill;
out vec4 result;

const vec3 kBlueprint = vec3(0.78, 0.87, 1.0);

void main() {
  // Multisampling reads a bevel thinner than a pixel beyond its edges, where it would sparkle.
  vec2 lit = clamp(lightAndShine, vec2(0.58, 0.0), vec2(1.03, 0.7));
  vec3 base = aboveFill > 0.0 ? kBlueprint : color.rgb;
  // Shade takes most from a colour's weaker parts, so that a yellow darkens to amber and not to olive.
  vec3 light = 1.0 + (lit.x - 1.0) * (1.45 - 0.75 * base * base * base);
  result = vec4(mix(base * light, vec3(1.0), lit.y), 1.0) * color.a;
})";

// One triangle over all the window lays the layer on it, pixel for pixel, from the layer's corner on.
inline constexpr char kLayerVertex[] = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

// Pixel centres lie at halves, so 100.5 becomes 100, and with a corner at 40 texel 60 is read. A
// fetch outside the texture is undefined, so the draw has to be kept to the layer's box.
inline constexpr char kLayerFragment[] = R"(#version 300 es
precision highp float;
uniform sampler2D layer;
uniform ivec2 corner;
out vec4 result;

void main() { result = texelFetch(layer, ivec2(gl_FragCoord.xy) - corner, 0); })";

// Where the layer has one sample a pixel, a pixel on an edge takes the mean of a few along the edge, which
// gives a stair of pixels the shades of a line.
inline constexpr char kFilteredLayerFragment[] = R"(#version 300 es
precision highp float;
uniform sampler2D layer;
uniform ivec2 corner;
out vec4 result;

const float kSpan = 6.0;

// Coverage counts as much as colour: what meets nothing has an edge too.
float Luma(vec4 colour) { return dot(colour, vec4(0.3, 0.59, 0.11, 0.5)); }

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy) - corner;
  vec4 middle = texelFetch(layer, at, 0);
  float nw = Luma(texelFetch(layer, at + ivec2(-1, 1), 0)), ne = Luma(texelFetch(layer, at + ivec2(1, 1), 0));
  float sw = Luma(texelFetch(layer, at + ivec2(-1, -1), 0)), se = Luma(texelFetch(layer, at + ivec2(1, -1), 0));
  float m = Luma(middle);
  float low = min(m, min(min(nw, ne), min(sw, se))), high = max(m, max(max(nw, ne), max(sw, se)));
  if (high - low < 0.06) {
    result = middle;
    return;
  }

  // Along the edge, as long as its stairs are, but no longer than the span.
  vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float damp = max((nw + ne + sw + se) * 0.03, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damp), -kSpan, kSpan);

  vec2 texel = 1.0 / vec2(textureSize(layer, 0));
  vec2 uv = (vec2(at) + 0.5) * texel;
  vec4 inner = 0.5 * (texture(layer, uv - along * texel / 6.0) + texture(layer, uv + along * texel / 6.0));
  vec4 outer = 0.5 * inner + 0.25 * (texture(layer, uv - along * texel / 2.0) +
                                     texture(layer, uv + along * texel / 2.0));
  // A long reach that crossed another edge is not taken.
  float reach = Luma(outer);
  result = reach < low || reach > high ? inner : outer;
})";

}  // namespace hexpour::shaders
