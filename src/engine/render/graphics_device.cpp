/*
 * Carries out a FramePlan with OpenGL ES 3. One shared Device holds the GL objects; Create fills
 * it, Execute draws with it, Destroy empties it. Execute uploads the instances, draws or keeps the
 * shadow map, draws the cameras' passes into a possibly multisampled target, adds the overlay and
 * resolves the result into a single-sample buffer, which ReadFrame and Present read afterwards.
 * Meshes and textures are copied to the device when first drawn and again when their version
 * changes. Their handles carry the generation of the context that made them, so handles from an
 * earlier context are recognised and dropped.
 */
#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>

#include "core/errors.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/render/world_draw_list.h"

namespace Engine {

namespace {

// Shaders. Space is the engine's left-handed world; the view matrices already turn it into the drawing API's
// convention, so clockwise triangles face the viewer.
//
// The surface shader comes in variants, compiled when first drawn: each material gets only the features it uses
// (alpha cut-out, shadows, fill lights, highlights, fog), since a driver that shades on the processor pays for every
// instruction of every pixel, and a shader that may discard loses the early depth test. The features are switched by
// the definitions that `SurfaceSource` puts before these texts.

// The scene's light as a surface receives it, shared by the per-pixel and the per-vertex variants.
constexpr const char* surfaceLighting = R"(
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uFillDir[3];
uniform vec3 uFillColor[3];
uniform int uFillCount;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uEmission;
uniform float uGloss;
uniform vec4 uFog;

vec3 Ambient(vec3 n) {
  return n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
}

vec3 FillLight(vec3 n) {
  vec3 light = vec3(0.0);
#if FILL
  for (int i = 0; i < 3; ++i) {
    if (i < uFillCount) light += uFillColor[i] * max(dot(n, uFillDir[i]), 0.0);
  }
#endif
  return light;
}

// Highlight and rim of a surface of normal `n` at `world`, `shadow` the share of sunlight that reaches it.
vec3 Sheen(vec3 n, vec3 world, float shadow) {
  vec3 view = normalize(uCameraPosition - world);
  float rim = pow(1.0 - max(dot(n, view), 0.0), 4.0) * 0.15;
  vec3 sheen = uAmbientSky * rim;
#if SPECULAR
  vec3 h = normalize(uLightDir + view);
  float spec = pow(max(dot(n, h), 0.0), mix(6.0, 96.0, uGloss)) * uGloss * shadow;
  sheen += uLightColor * spec * 0.6;
#endif
  return sheen;
}

// The share of the surface's own colour that fog leaves at `world`.
float FogFactor(vec3 world) {
#if FOG == 0
  return 1.0;
#else
  float d = length(world - uCameraPosition);
#if FOG == 1
  return clamp((uFog.z - d) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
#elif FOG == 2
  return exp(-uFog.w * d);
#else
  float e = uFog.w * d;
  return exp(-e * e);
#endif
#endif
}
)";

// Normals go through the cross products of the model's columns, which equal the inverse transpose
// times the determinant, so uneven scale is handled without dividing. With scale (2, 1, 1) the
// normal (1, 1, 0) becomes (1, 2, 0), still perpendicular to its stretched surface. A mirroring
// matrix has a negative determinant, which the last factor undoes. Water replaces the normal by
// the slopes of its wave. Lengths are tested before dividing, since a zero normal or a flattened
// matrix gives length 0.
constexpr const char* surfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uMainTexST;
uniform float uTime;
uniform vec4 uWave;
uniform float uNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
#if SHADOWS
out vec4 vShadow;
#endif
#if VERTEX_LIT
out vec3 vLight;
out vec3 vSheen;
out float vFog;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  vec3 c0 = cross(m[1], m[2]);
  vec3 c1 = cross(m[2], m[0]);
  vec3 c2 = cross(m[0], m[1]);
  vec3 n = (c0 * aNormal.x + c1 * aNormal.y + c2 * aNormal.z) * (dot(m[0], c0) < 0.0 ? -1.0 : 1.0);
#if MODE == 2
  float k = 6.2831853 / max(uWave.z, 0.01);
  float t = uTime * uWave.y;
  float a = world.x * k + t;
  float b = world.z * k * 0.7 + t * 0.8;
  world.y += sin(a) * cos(b) * uWave.x;
  float dx = k * cos(a) * cos(b) * uWave.x;
  float dz = -k * 0.7 * sin(a) * sin(b) * uWave.x;
  n = vec3(-dx, 1.0, -dz);
#endif
  vWorld = world.xyz;
  vNormal = n;
  vColor = aColor * aTint;
  vUv = aUv * uMainTexST.xy + uMainTexST.zw;
  float len = length(n);
#if SHADOWS
  vShadow = uShadowMatrix * vec4(world.xyz + (len > 0.0 ? n / len : vec3(0.0)) * uNormalOffset, 1.0);
#endif
#if VERTEX_LIT
  vec3 u = len > 0.0 ? n / len : vec3(0.0, 1.0, 0.0);
  float diffuse = clamp(dot(u, uLightDir) * 0.85 + 0.15, 0.0, 1.0);
  vLight = Ambient(u) + uLightColor * diffuse + FillLight(u);
  vSheen = Sheen(u, world.xyz, 1.0) + uEmission;
  vFog = FogFactor(world.xyz);
#endif
  gl_Position = uViewProjection * world;
}
)";

// ShadowAt treats points outside the map, or beyond its far depth, as lit. Its taps are centred on
// the point: with TAPS 4 they lie at -1.5, -0.5, 0.5 and 1.5 steps. The map's influence fades out
// as a surface turns from the sun, between ndl 0.1 and -0.2, where diffuse light is running out
// anyway; this hides self-shadowing errors at grazing angles. The normal is flipped on back faces
// so that two-sided materials are lit on the side being seen.
constexpr const char* surfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
#if SHADOWS
in vec4 vShadow;
#endif
#if VERTEX_LIT
in vec3 vLight;
in vec3 vSheen;
in float vFog;
#endif
uniform sampler2D uMainTex;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowSoftness;
uniform vec2 uShadowTexel;
uniform vec3 uFogColor;
uniform float uCutoff;
uniform vec3 uShoreColor;
uniform float uTime;
uniform vec4 uWave;
out vec4 fragColor;

#if SHADOWS
float ShadowAt(vec4 s) {
  vec3 p = s.xyz / s.w;
  if (p.x <= 0.001 || p.x >= 0.999 || p.y <= 0.001 || p.y >= 0.999 || p.z >= 1.0) return 1.0;
  float sum = 0.0;
  vec2 step = uShadowTexel * uShadowSoftness;
  for (int x = 0; x < TAPS; ++x) {
    for (int y = 0; y < TAPS; ++y) {
      sum += texture(uShadowMap, vec3(p.xy + (vec2(float(x), float(y)) - float(TAPS - 1) * 0.5) * step, p.z));
    }
  }
  return sum / float(TAPS * TAPS);
}
#endif

#if MODE == 2
// Ripples drawn per pixel, so that a flat sea of few vertices still moves: the height (-1 to 1) and its slopes.
float Ripple(out float dx, out float dz) {
  float k = 6.2831853 / max(uWave.z, 0.01);
  float t = uTime * uWave.y;
  float a = vWorld.x * k + t;
  float b = vWorld.z * k * 0.7 + t * 0.8;
  float a2 = (vWorld.x * 0.6 - vWorld.z) * k * 1.7 - t * 1.3;
  dx = k * cos(a) * cos(b) * 0.7 + k * 1.7 * 0.6 * cos(a2) * 0.3;
  dz = -k * 0.7 * sin(a) * sin(b) * 0.7 - k * 1.7 * cos(a2) * 0.3;
  return sin(a) * cos(b) * 0.7 + sin(a2) * 0.3;
}
#endif

void main() {
  vec4 albedo = texture(uMainTex, vUv) * vColor;
#if CUTOUT
  if (albedo.a < uCutoff) discard;
#endif
  vec3 color;
  float fog = 1.0;
#if MODE == 1
  color = albedo.rgb;
  fog = FogFactor(vWorld);
#elif VERTEX_LIT
  color = albedo.rgb * vLight + vSheen;
  fog = vFog;
#if MODE == 2
  // Troughs deeper, crests lighter, from the waves of the vertices alone.
  float wave = sin((vWorld.x * 0.6 - vWorld.z) * 6.2831853 / max(uWave.z, 0.01) * 1.7 - uTime * uWave.y * 1.3);
  color *= mix(0.84, 1.06, wave * 0.5 + 0.5);
  color = mix(color, uShoreColor, smoothstep(0.6, 1.0, wave) * 0.5);
#endif
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#if MODE == 2
  float dx, dz;
  float wave = Ripple(dx, dz);
  n = normalize(vec3(-dx * uWave.x, 1.0, -dz * uWave.x));
#endif
  float ndl = dot(n, uLightDir);
  // A soft wrap keeps the shaded sides of toys readable.
  float diffuse = clamp(ndl * 0.85 + 0.15, 0.0, 1.0);
  float shadow = 1.0;
#if SHADOWS
  shadow = mix(1.0, ShadowAt(vShadow), uShadowStrength * smoothstep(-0.2, 0.1, ndl));
#endif
  vec3 light = Ambient(n) + uLightColor * diffuse * shadow + FillLight(n);
  color = albedo.rgb * light + Sheen(n, vWorld, shadow) + uEmission;
#if MODE == 2
  // Troughs deeper, crests lighter and flecked with foam.
  color *= mix(0.84, 1.06, wave * 0.5 + 0.5);
  color = mix(color, uShoreColor, smoothstep(0.6, 1.0, wave) * 0.5);
#endif
  fog = FogFactor(vWorld);
#endif
#if FOG != 0
  color = mix(uFogColor, color, fog);
#endif
  fragColor = vec4(color, albedo.a);
}
)";

// The attribute locations match those of the surface shader, so DrawBatch can draw a mesh from the
// same vertex array in both passes. Normal, colour and tint are simply not read here.
constexpr const char* shadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec4 uMainTexST;
out vec2 vUv;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vUv = aUv * uMainTexST.xy + uMainTexST.zw;
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// Casters that are not cut out write depth alone, so the depth test runs before the (empty) shader.
constexpr const char* shadowFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
out vec4 fragColor;
void main() {
  fragColor = vec4(1.0);
}
)";

// Tests the alpha of the texture alone; vertex colour and instance tint do not take part. A shader
// with discard makes the depth write depend on its result, which is why uncut casters have a
// program of their own.
constexpr const char* shadowCutoutFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform float uCutoff;
out vec4 fragColor;
void main() {
  if (texture(uMainTex, vUv).a < uCutoff) discard;
  fragColor = vec4(1.0);
}
)";

// A single triangle reaching to 3 covers the whole clip square, with its corners taken from
// gl_VertexID, so no vertex buffer is needed. With z equal to w the depth is 1, the far plane:
// under a less-or-equal test the sky fills just the pixels where nothing nearer was drawn.
constexpr const char* skyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
  vNdc = corners[gl_VertexID];
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and the far plane and takes the direction between the two,
// which works for perspective and orthographic cameras alike. Below the horizon the factor 3 makes
// the bottom colour complete at y = -1/3. The sun adds a glow around its direction, nothing when
// its colour is black.
constexpr const char* skyFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uExponent;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float y = dir.y;
  vec3 c = y > 0.0 ? mix(uHorizon, uTop, pow(y, uExponent)) : mix(uHorizon, uBottom, pow(min(-y * 3.0, 1.0), 0.7));
  c += uSunColor * pow(max(dot(dir, uSunDir), 0.0), 48.0) * 0.35;
  fragColor = vec4(c, 1.0);
}
)";

// Vertices arrive already placed, in world units for contact shadows and the world list and in
// pixels for the overlay; uMatrix alone makes the difference between them.
constexpr const char* flatVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uMatrix;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The grey weights sum to 1, so white stays white and the brightness is kept while the hue goes.
// Alpha is left as it was.
constexpr const char* flatFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uGrey;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  if (uGrey == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
  fragColor = c;
}
)";

// The interleaved vertex as the buffers hold it: position at byte 0, normal at 12, colour at 24,
// texture coordinates at 28. SetupVertexAttributes repeats these offsets as plain numbers, so a
// change of layout has to be made in both places.
struct Vertex {
  float position[3];
  float normal[3];
  uint8_t color[4];
  float uv[2];
};
// 12 + 12 + 4 + 8 bytes: padding would break the hand-written attribute offsets.
static_assert(sizeof(Vertex) == 36);

// One instance in the instance buffer: the matrix's four columns of 16 bytes, then the tint at
// byte 64. SetupInstanceAttributes relies on these places.
struct InstanceData {
  float matrix[16];
  float tint[4];
};
static_assert(sizeof(InstanceData) == 80);

/// What a variant of the surface shader does.
struct SurfaceFeatures {
  int mode = 0;  // 0 lit, 1 flat colour, 2 water
  bool cutout = false;
  bool shadows = false;
  int taps = 4;  // shadow filter taps along each side
  bool vertexLit = false;
  bool fill = false;
  bool specular = false;
  int fog = 0;  // 0 none, else the fog mode

  // Packs the features into separate bits, so two variants share a key exactly when they agree in
  // all of them. Lit with shadows and 4 taps gives 8 + 64 = 72. Mode has two bits and taps four,
  // so taps must stay below 16 or they would spill into the vertexLit bit. Fog sits last with the
  // remaining bits.
  uint32_t Key() const {
    return uint32_t(mode) | uint32_t(cutout) << 2 | uint32_t(shadows) << 3 | uint32_t(taps) << 4 |
           uint32_t(vertexLit) << 8 | uint32_t(fill) << 9 | uint32_t(specular) << 10 | uint32_t(fog) << 11;
  }
};

// A compiled variant and where its uniforms are. A uniform that the variant does not use has
// location -1, which glUniform calls ignore; the setters can therefore write them all without
// asking which features are on.
struct SurfaceProgram {
  GLuint id = 0;
  GLint viewProjection, shadowMatrix, mainTexST, time, wave, normalOffset, mainTex, shadowMap, lightDir, lightColor,
      fillDir, fillColor, fillCount, ambientSky, ambientEquator, ambientGround, shadowStrength, shadowSoftness,
      shadowTexel, cameraPosition, fog, fogColor, emission, gloss, cutoff, shoreColor;
  /// The camera pass whose uniforms the program holds.
  uint64_t pass = 0;
};

// Shared by the plain and the cut-out caster programs. The plain one has no texture or cutoff
// uniform, so those locations are -1 there and writing them does nothing.
struct ShadowProgram {
  GLuint id = 0;
  GLint viewProjection, mainTexST, mainTex, cutoff;
};

// The sky's program; DrawSky sets all of these at each use, so nothing is remembered between
// passes.
struct SkyProgram {
  GLuint id = 0;
  GLint inverseViewProjection, top, horizon, bottom, exponent, sunDir, sunColor;
};

// The program of contact shadows, world list and overlay. Each of the three sets the matrix and
// the grey switch itself, because the values left by the previous user remain in the program.
struct FlatProgram {
  GLuint id = 0;
  GLint matrix, texture, grey;
};

// A mesh's GL objects. It lives in Device::meshes at the mesh's handle minus one, which leaves
// handle 0 to mean that there is no copy. `used` tells live slots from released ones waiting in
// freeMeshes.
struct MeshCopy {
  GLuint vao = 0, vertices = 0, indices = 0;
  std::vector<std::pair<int, int>> subMeshes;  // first index, index count
  bool used = false;
};

// The whole state of the renderer between calls. Default values mean that nothing has been made,
// which is what Destroy goes back to by assigning a fresh Device.
struct Device {
  bool alive = false;
  // Raised by each Create that gets past its version check, and carried over by Destroy. Handles
  // remember the value they were made under; a different one means that their GL names belong to a
  // context that is gone.
  uint32_t generation = 0;
  // The most samples a pixel this context is asked to use: the wish given to Create, held within
  // the driver's limit. A plan without smoothEdges uses 1 instead.
  int samples = 1;
  // Compiled variants by SurfaceFeatures::Key. Nothing is evicted before Destroy. References to
  // the values survive later insertions, so UseSurface may hand one out.
  std::unordered_map<uint32_t, SurfaceProgram> surfaces;
  ShadowProgram shadow, shadowCutout;
  // The camera pass being drawn, whose uniforms each surface program gets on its first batch in it.
  uint64_t passNumber = 0;
  // Borrowed from the plan that Execute is drawing, set by BeginSurfaces. They are not cleared
  // afterwards, so they mean something only while Execute runs.
  const CameraPass* pass = nullptr;
  const FramePlan* plan = nullptr;
  SkyProgram sky;
  FlatProgram flat;
  // A vertex array without attributes, for the sky: its vertices come from gl_VertexID, yet the
  // draw still has a vertex array bound.
  GLuint emptyVao = 0;
  GLuint instanceBuffer = 0;
  // In bytes, not instances; UploadInstances compares it with the size of the plan's list.
  size_t instanceCapacity = 0;
  GLuint immediateVao = 0, immediateVertices = 0, immediateIndices = 0;
  // The target that the scene and the overlay are drawn into. Despite the names its storage has
  // one sample a pixel when smoothing is off.
  GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
  // The finished frame with one sample a pixel. It outlives Execute, so ReadFrame and Present can
  // use it until the next frame or a change of size.
  GLuint resolveFbo = 0, resolveColor = 0;
  // What the targets were made for; EnsureTargets remakes them when any of the three differs.
  int targetWidth = 0, targetHeight = 0, targetSamples = 0;
  GLuint shadowFbo = 0, shadowMap = 0;
  int shadowSize = 0;
  // What the shadow map holds: the signature of the casters and the fit it was drawn with.
  uint64_t shadowSignature = 0;
  // False until a map has been drawn, so that a first plan whose signature happens to equal the
  // initial 0 is still drawn.
  bool shadowHeld = false;
  GLuint contactTexture = 0;
  // Slots are reused but the list does not shrink. Growing it moves the elements, so a MeshCopy
  // pointer holds only until the next mesh is prepared.
  std::vector<MeshCopy> meshes;
  std::vector<uint32_t> freeMeshes;
  // Size of the last frame drawn, which is also the area of the resolve buffer that holds a
  // picture.
  int frameWidth = 0, frameHeight = 0;
  bool frameDrawn = false;
  // Room for converting mesh vertices, kept so that refreshing a mesh need not allocate once it
  // has been large enough.
  std::vector<Vertex> scratch;
  // The immediate buffers' room, and the lists they are filled from, kept from frame to frame.
  size_t immediateVertexBytes = 0, immediateIndexBytes = 0;
  std::vector<Vertex> immediate;
  std::vector<uint32_t> immediateIndexList;
};

// Counts the processor time of the calling thread, not the time that passes: waiting for the
// driver or the display adds nothing. 2 seconds and 500000 nanoseconds give 2000.5.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

// Made on first use and never deleted, so no destructor runs at program exit, and meshes or
// textures released late still find a Device to ask.
Device& TheDevice() {
  static auto* device = new Device;
  return *device;
}

// Returns a shader that the caller owns, or throws with the driver's log. The failed shader is
// deleted before the throw.
GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed and filled to one byte less than its size, so the text ends properly even if the
    // driver writes no log.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
    glDeleteShader(shader);
    std::string text = log;
    // The log often has several lines; joined, it fits an error message of one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    throw InvalidOperationError("the graphics driver cannot compile a shader: " + text);
  }
  return shader;
}

// Builds a program from two complete sources and gives its ownership to the caller. Failure in
// either stage or in the linking throws.
GLuint Link(const char* vertex, const char* fragment) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here and goes away with its program, so the
  // program's id is the one thing left to keep.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log - 1, nullptr, log);
    glDeleteProgram(program);
    throw InvalidOperationError(std::string("the graphics driver cannot link a shader: ") + log);
  }
  return program;
}

// Points attributes 4 to 8 at the instance that begins `offset` bytes into the instance buffer.
// The mesh's vertex array and the instance buffer must be bound first, as the pointers are
// recorded from both.
void SetupInstanceAttributes(size_t offset) {
  for (int column = 0; column < 4; ++column) {
    // A mat4 does not fit one attribute, so each column takes its own: locations 4 to 7 at bytes
    // 0, 16, 32 and 48 of the instance.
    glEnableVertexAttribArray(GLuint(4 + column));
    glVertexAttribPointer(GLuint(4 + column), 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(offset + size_t(column) * 16));
    // Divisor 1 moves the attribute on once per instance; with the default 0 it would move on with
    // each vertex.
    glVertexAttribDivisor(GLuint(4 + column), 1);
  }
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), reinterpret_cast<const void*>(offset + 64));
  glVertexAttribDivisor(8, 1);
}

// Records the layout of Vertex in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER at this moment. Both must be bound before the call.
void SetupVertexAttributes() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(12));
  glEnableVertexAttribArray(2);
  // Normalised, so the bytes 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(24));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(28));
}

/// The device copy of a mesh, made or refreshed as needed; null for a mesh without triangles.
MeshCopy* Prepare(const Mesh& mesh, uint32_t& handle, uint64_t& version, uint32_t& generation) {
  // The three references are the mesh's own bookkeeping, updated here in place. Two steps follow:
  // make the GL objects if there is no valid handle, then upload the data if the copy's version is
  // behind. An unchanged mesh costs two comparisons and no GL call.
  Device& device = TheDevice();
  // A handle from an earlier context names a slot that was cleared with it, and which may since
  // belong to another mesh. It is forgotten, not released.
  if (handle != 0 && generation != device.generation) handle = 0;
  if (handle == 0) {
    // A released slot is taken first, so drawing and destroying meshes in turn does not lengthen
    // the list.
    if (!device.freeMeshes.empty()) {
      handle = device.freeMeshes.back();
      device.freeMeshes.pop_back();
    } else {
      device.meshes.emplace_back();
      // The size after adding is the new index plus one, which is the handle: the first mesh gets
      // 1 and is found at index 0.
      handle = uint32_t(device.meshes.size());
    }
    MeshCopy& made = device.meshes[handle - 1];
    made = MeshCopy{};
    made.used = true;
    glGenVertexArrays(1, &made.vao);
    glGenBuffers(1, &made.vertices);
    glGenBuffers(1, &made.indices);
    // The vertex array records the index buffer binding and the attribute pointers, so both have
    // to be made while it is bound; DrawBatch then needs only to bind it again.
    glBindVertexArray(made.vao);
    glBindBuffer(GL_ARRAY_BUFFER, made.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indices);
    SetupVertexAttributes();
    glBindVertexArray(0);
    generation = device.generation;
    // Marks the copy as out of date, so that the upload below runs for a mesh whose Version() is
    // not 0.
    version = 0;
  }
  MeshCopy& copy = device.meshes[handle - 1];
  if (version != mesh.Version()) {
    const auto& positions = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& colors = mesh.Colors();
    const auto& uv = mesh.Uv();
    device.scratch.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      Vertex& v = device.scratch[i];
      v.position[0] = positions[i].x;
      v.position[1] = positions[i].y;
      v.position[2] = positions[i].z;
      // A list whose length differs from that of the positions cannot be matched to them and is
      // replaced as a whole by a default: normal up, colour white, texture coordinate zero.
      const Vector3 n = normals.size() == positions.size() ? normals[i] : Vector3::up;
      v.normal[0] = n.x;
      v.normal[1] = n.y;
      v.normal[2] = n.z;
      const Color32 c = colors.size() == positions.size() ? colors[i] : Color32{255, 255, 255, 255};
      v.color[0] = c.r;
      v.color[1] = c.g;
      v.color[2] = c.b;
      v.color[3] = c.a;
      const Vector2 t = uv.size() == positions.size() ? uv[i] : Vector2{};
      v.uv[0] = t.x;
      v.uv[1] = t.y;
    }
    std::vector<uint32_t> indices;
    copy.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
      const auto& triangles = mesh.Triangles(s);
      // Sub-meshes lie one after another in a single index buffer. Lists of 6 and 3 indices are
      // recorded as (0, 6) and (6, 3). The start must be taken before the insert, which changes
      // the size.
      copy.subMeshes.emplace_back(int(indices.size()), int(triangles.size()));
      indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // Binding an index buffer changes whichever vertex array is bound. With none bound, this
    // upload cannot redirect the indices of the mesh or list drawn before.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(device.scratch.size() * sizeof(Vertex)), device.scratch.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Set last, after the data has been handed over, so later draws skip the upload until the
    // mesh's version changes.
    version = mesh.Version();
  }
  return &copy;
}

}  // namespace

// The device's access to the private copies of meshes and textures.
class DeviceAccess {
 public:
  // Lends Prepare the mesh's private device fields. They are written although the mesh is const:
  // the copy on the device is a cache and not part of the mesh's value.
  static MeshCopy* MeshOf(const Mesh& mesh) {
    return Prepare(mesh, mesh.deviceHandle_, mesh.deviceVersion_, mesh.deviceGeneration_);
  }
  // Binds the texture to `unit`, making or refreshing its copy on the way. Null stands for plain
  // white, which leaves the colours it multiplies unchanged. The unit stays the active one
  // afterwards.
  static void BindTexture(const Texture* texture, GLenum unit) {
    Device& device = TheDevice();
    const Texture& t = texture ? *texture : Texture::White();
    glActiveTexture(unit);
    // The same rule as for meshes: a name from an earlier context means nothing in this one, or
    // may even name another texture.
    if (t.deviceHandle_ != 0 && t.deviceGeneration_ != device.generation) t.deviceHandle_ = 0;
    const bool made = t.deviceHandle_ == 0;
    if (made) {
      GLuint name = 0;
      glGenTextures(1, &name);
      t.deviceHandle_ = name;
      t.deviceGeneration_ = device.generation;
      t.deviceVersion_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, t.deviceHandle_);
    if (t.deviceVersion_ != t.Version()) {
      // GL expects rows to start at multiples of 4 bytes unless told otherwise. An Alpha8 texture
      // 5 pixels wide has rows of 5 bytes, which would then be read as 8.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      if (t.Format() == TextureFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t.Width(), t.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, t.Data().data());
        // One channel is stored, and the swizzle makes it read as (1, 1, 1, a). The shaders can
        // treat it like any coloured texture, with white tinted by the vertex colour.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
      } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.Data().data());
      }
      // The smaller levels are derived from the image just uploaded, so they have to be made again
      // after each upload.
      if (t.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
      t.deviceVersion_ = t.Version();
    }
    // Filter and wrap are set at each bind, outside the version test, so a change to filterMode or
    // wrapMode takes effect without a new upload. A mipmap filter is chosen just for textures that
    // have mipmaps; sampling others with one would read as an incomplete texture.
    const bool mip = t.HasMipmaps();
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (t.filterMode) {
      case FilterMode::Point:
        minFilter = mip ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        magFilter = GL_NEAREST;
        break;
      case FilterMode::Bilinear: minFilter = mip ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; break;
      case FilterMode::Trilinear: minFilter = mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR; break;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    const GLint wrap = t.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
};

namespace {

// Sends 16 floats starting at m00 without transposing, so the matrix must store its elements
// contiguously, column by column. All these overloads write to the program in use.
void Uniform(GLint location, const Matrix4x4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, &m.m00); }
void Uniform(GLint location, const Vector3& v) { glUniform3f(location, v.x, v.y, v.z); }
// Sends red, green and blue; the alpha is dropped, as the uniforms set through this are vec3.
void Uniform(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

// Turns the number that a material stores in _SrcBlend or _DstBlend into the GL factor. 1 and
// values not listed here give GL_ONE.
GLenum BlendFactor(int value) {
  switch (value) {
    case 0: return GL_ZERO;
    case 2: return GL_DST_COLOR;
    case 3: return GL_SRC_COLOR;
    case 4: return GL_ONE_MINUS_DST_COLOR;
    case 5: return GL_SRC_ALPHA;
    case 6: return GL_ONE_MINUS_SRC_COLOR;
    case 7: return GL_DST_ALPHA;
    case 8: return GL_ONE_MINUS_DST_ALPHA;
    case 9: return GL_SRC_ALPHA_SATURATE;
    case 10: return GL_ONE_MINUS_SRC_ALPHA;
    default: return GL_ONE;
  }
}

/// A property of the batch: the block's value when it has one, else the material's.
Vector4 Read(const Material& material, const MaterialProperties* overrides, int id) {
  // Single numbers are read through this too: the callers take the x of the result.
  if (overrides) {
    if (const auto* entry = overrides->Find(id)) return entry->value;
  }
  return material.GetVector(id);
}

// An entry in the block that has no texture does not hide the material's. The result may be null,
// which BindTexture turns into white.
const Texture* ReadTexture(const Material& material, const MaterialProperties* overrides, int id) {
  if (overrides) {
    if (const auto* entry = overrides->Find(id); entry && entry->texture.Get()) return entry->texture.Get();
  }
  const auto* entry = material.Properties().Find(id);
  return entry ? entry->texture.Get() : nullptr;
}

// Picks the MODE of the surface shader from the shader's name: 1 for unlit, particle, sprite and
// interface shaders, 2 for water, and 0, lit, for any other name.
int ModeOf(const Material& material) {
  if (material.shader == "Unlit" || material.shader.starts_with("Particles/") ||
      material.shader.starts_with("Sprites/") || material.shader.starts_with("UI/"))
    return 1;
  if (material.shader == "Water") return 2;
  return 0;
}

// The property names looked up once and kept as numbers, so that drawing a batch compares no
// strings for them.
struct Ids {
  int mainTex = PropertyToId("_MainTex");
  int mainTexST = PropertyToId("_MainTex_ST");
  int emission = PropertyToId("_EmissionColor");
  int gloss = PropertyToId("_Glossiness");
  int cutoff = PropertyToId("_Cutoff");
  int src = PropertyToId("_SrcBlend");
  int dst = PropertyToId("_DstBlend");
  int zWrite = PropertyToId("_ZWrite");
  int cull = PropertyToId("_Cull");
  int waveHeight = PropertyToId("_WaveHeight");
  int waveSpeed = PropertyToId("_WaveSpeed");
  int waveLength = PropertyToId("_WaveLength");
  int shore = PropertyToId("_ShoreColor");
  int top = PropertyToId("_TopColor");
  int horizon = PropertyToId("_HorizonColor");
  int bottom = PropertyToId("_BottomColor");
  int exponent = PropertyToId("_Exponent");
};

// Built on the first call, not at program start, so it does not depend on the order in which other
// static data is set up.
const Ids& TheIds() {
  static const Ids ids;
  return ids;
}

// UploadInstances copies the plan's list into the buffer byte for byte. If Instance gained a field
// or changed its order, this stops the build instead of drawing garbage.
static_assert(sizeof(Instance) == sizeof(InstanceData) && offsetof(Instance, tint) == offsetof(InstanceData, tint));

// Puts all instances of the frame into one buffer; batches then refer to ranges of it by
// firstInstance. Has to run before the shadow pass, which draws from it as the cameras do.
void UploadInstances(const std::vector<Instance>& instances) {
  Device& device = TheDevice();
  // Counts at least one instance, so the buffer gets storage even when the first plan is empty.
  const size_t bytes = std::max<size_t>(instances.size(), 1) * sizeof(InstanceData);
  glBindBuffer(GL_ARRAY_BUFFER, device.instanceBuffer);
  if (bytes > device.instanceCapacity) {
    // Doubling keeps reallocation rare: with room for 1000 instances, or 80000 bytes, a frame of
    // 1001 makes room for 2000. The old contents may be lost here, as the whole list is written
    // next.
    device.instanceCapacity = std::max(bytes, device.instanceCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(device.instanceCapacity), nullptr, GL_DYNAMIC_DRAW);
  }
  // The plan's instances have the layout of the buffer's.
  if (!instances.empty())
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(instances.size() * sizeof(InstanceData)), instances.data());
}

// Draws one batch with the program, textures and state that the caller has already set.
void DrawBatch(const Batch& batch) {
  MeshCopy* copy = DeviceAccess::MeshOf(*batch.mesh);
  // A batch that names a sub-mesh the mesh does not have is skipped. The cast turns a negative
  // number into a huge one, so that is caught as well.
  if (!copy || size_t(batch.subMesh) >= copy->subMeshes.size()) return;
  const auto [first, count] = copy->subMeshes[size_t(batch.subMesh)];
  if (count == 0) return;
  glBindVertexArray(copy->vao);
  // The pointers set next are taken from the buffer bound now, and Prepare may have left the
  // mesh's vertex buffer bound.
  glBindBuffer(GL_ARRAY_BUFFER, TheDevice().instanceBuffer);
  // OpenGL ES 3.0 has no draw call that starts at a later instance, so the attribute pointers are
  // moved instead: firstInstance 10 starts at byte 800.
  SetupInstanceAttributes(size_t(batch.firstInstance) * sizeof(InstanceData));
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(size_t(first) * sizeof(uint32_t)), batch.instanceCount);
}

/// The frame's targets at this size, with `samples` a pixel (one: no smoothing of edges).
void EnsureTargets(int width, int height, int samples) {
  // Does nothing while size and sample count stay the same. Otherwise all targets are deleted and
  // made anew, which discards the last frame's picture.
  Device& device = TheDevice();
  if (device.targetWidth == width && device.targetHeight == height && device.targetSamples == samples && device.msaaFbo)
    return;
  if (device.msaaFbo) {
    glDeleteFramebuffers(1, &device.msaaFbo);
    glDeleteRenderbuffers(1, &device.msaaColor);
    glDeleteRenderbuffers(1, &device.msaaDepth);
    glDeleteFramebuffers(1, &device.resolveFbo);
    glDeleteRenderbuffers(1, &device.resolveColor);
  }
  glGenFramebuffers(1, &device.msaaFbo);
  glGenRenderbuffers(1, &device.msaaColor);
  glGenRenderbuffers(1, &device.msaaDepth);
  glBindFramebuffer(GL_FRAMEBUFFER, device.msaaFbo);
  glBindRenderbuffer(GL_RENDERBUFFER, device.msaaColor);
  // Zero asks GL for ordinary storage without multisampling, so one path serves both cases. Colour
  // and depth must be given the same count or the framebuffer would be incomplete.
  const GLsizei stored = samples > 1 ? samples : 0;
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, stored, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, device.msaaColor);
  glBindRenderbuffer(GL_RENDERBUFFER, device.msaaDepth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, stored, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, device.msaaDepth);
  glGenFramebuffers(1, &device.resolveFbo);
  glGenRenderbuffers(1, &device.resolveColor);
  // A multisampled buffer can be neither read by glReadPixels nor scaled by a blit, hence this
  // second buffer for the finished picture.
  glBindFramebuffer(GL_FRAMEBUFFER, device.resolveFbo);
  glBindRenderbuffer(GL_RENDERBUFFER, device.resolveColor);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, device.resolveColor);
  device.targetWidth = width;
  device.targetSamples = samples;
  device.targetHeight = height;
}

// Makes the square depth texture and its framebuffer, replacing one of another size. The contents
// of a new map are undefined until DrawShadows clears it.
void EnsureShadowMap(int size) {
  Device& device = TheDevice();
  if (device.shadowSize == size && device.shadowFbo) return;
  if (device.shadowFbo) {
    glDeleteFramebuffers(1, &device.shadowFbo);
    glDeleteTextures(1, &device.shadowMap);
  }
  glGenTextures(1, &device.shadowMap);
  glBindTexture(GL_TEXTURE_2D, device.shadowMap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes the texture a comparing one, as sampler2DShadow demands: a lookup answers how far the
  // reference depth is less than or equal to the stored depth, 1 meaning lit. With linear
  // filtering, the driver can blend neighbouring answers.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &device.shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, device.shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, device.shadowMap, 0);
  // The framebuffer has no colour attachment, so colour output is switched off. The setting
  // belongs to the framebuffer and need not be repeated.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  device.shadowSize = size;
}

/// Draws the shadow map, unless it already holds what the plan's casters would draw; whether it drew.
bool DrawShadows(const FramePlan& plan) {
  Device& device = TheDevice();
  const Ids& ids = TheIds();
  // Has to be found out before EnsureShadowMap, which brings the size up to date. A map just
  // remade is empty, so an equal signature must not keep it.
  const bool remade = device.shadowSize != plan.shadowResolution || !device.shadowFbo;
  EnsureShadowMap(plan.shadowResolution);
  if (!remade && device.shadowHeld && device.shadowSignature == plan.shadowSignature) return false;
  device.shadowSignature = plan.shadowSignature;
  device.shadowHeld = true;
  glBindFramebuffer(GL_FRAMEBUFFER, device.shadowFbo);
  glViewport(0, 0, device.shadowSize, device.shadowSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Both sides cast, so open meshes and planes throw shadows whichever way they face.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more on slopes, so that surfaces do not shadow
  // themselves. A negative bias counts as zero.
  glPolygonOffset(1.5f, 2.0f * std::max(plan.shadowBias, 0.f));
  GLuint current = 0;
  for (const Batch& batch : plan.shadowBatches) {
    // A batch's material is set just for casters that need the cut-out test; null means the plain
    // depth program, whatever the surface looks like.
    const ShadowProgram& program = batch.material ? device.shadowCutout : device.shadow;
    // Uniforms stay with their program, so they are sent when the program changes and not for each
    // batch. Batches sorted by kind therefore switch least.
    if (program.id != current) {
      current = program.id;
      glUseProgram(program.id);
      Uniform(program.viewProjection, plan.shadowViewProjection);
      glUniform1i(program.mainTex, 0);
      glUniform4f(program.mainTexST, 1, 1, 0, 0);
    }
    if (batch.material) {
      const Vector4 st = batch.material->GetVector(ids.mainTexST);
      glUniform4f(program.mainTexST, st.x, st.y, st.z, st.w);
      glUniform1f(program.cutoff, batch.material->GetFloat(ids.cutoff));
      // Null for the property block: the shadow pass takes the material's own texture, scale and
      // cutoff.
      DeviceAccess::BindTexture(ReadTexture(*batch.material, nullptr, ids.mainTex), GL_TEXTURE0);
    }
    DrawBatch(batch);
  }
  // The offset is context state and would otherwise shift the scene's depths as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
  return true;
}

// Fills what the opaque surfaces left uncovered, so it is drawn after them, and before blended
// ones, which have to mix with it.
void DrawSky(const CameraPass& pass, const FramePlan& plan) {
  Device& device = TheDevice();
  const Ids& ids = TheIds();
  glUseProgram(device.sky.id);
  Uniform(device.sky.inverseViewProjection, (pass.projection * pass.view).Inverse());
  // The default gradient. A sky material replaces the parts it defines one by one, so one that
  // sets just a top colour keeps the other two.
  Color top{0.30f, 0.62f, 0.95f, 1}, horizon{0.78f, 0.92f, 1.0f, 1}, bottom{0.55f, 0.80f, 0.88f, 1};
  float exponent = 0.6f;
  if (pass.sky) {
    const auto pick = [&](int id, Color fallback) {
      return pass.sky->Properties().Has(id) ? pass.sky->GetColor(id) : fallback;
    };
    top = pick(ids.top, top);
    horizon = pick(ids.horizon, horizon);
    bottom = pick(ids.bottom, bottom);
    // Held above zero: with exponent 0 the power would be 1 everywhere and the gradient above the
    // horizon would vanish into the top colour.
    if (pass.sky->Properties().Has(ids.exponent)) exponent = std::max(pass.sky->GetFloat(ids.exponent), 0.01f);
  }
  Uniform(device.sky.top, top);
  Uniform(device.sky.horizon, horizon);
  Uniform(device.sky.bottom, bottom);
  glUniform1f(device.sky.exponent, exponent);
  // Without a sun the direction still has to be a unit vector, while the black colour removes its
  // glow.
  Uniform(device.sky.sunDir, plan.hasSun ? plan.sun.towardLight : Vector3::up);
  Uniform(device.sky.sunColor, plan.hasSun ? plan.sun.color : Color::black);
  // The sky lies at the far plane and is tested but not written, so the depth buffer keeps its
  // cleared value for whatever is drawn later.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(device.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// Gives a surface program the uniforms of the camera pass being drawn.
void SetPassUniforms(const SurfaceProgram& p, const CameraPass& pass, const FramePlan& plan) {
  // The program must be in use before this call, as uniforms go to the current one. Uniforms that
  // belong to a batch, such as emission or cutoff, are left to DrawSurfaces.
  Uniform(p.viewProjection, pass.projection * pass.view);
  // Depth 0..1 and texture coordinates 0..1 from the clip cube.
  const Matrix4x4 bias{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
  Uniform(p.shadowMatrix, bias * plan.shadowViewProjection);
  // A float loses fine steps as it grows. Kept below 3600 seconds it still resolves about a
  // quarter of a millisecond, so the waves move smoothly however long the program has run.
  glUniform1f(p.time, float(std::fmod(plan.time, 3600.0)));
  // Texture unit 0 holds the material's texture, unit 1 the shadow map. BeginSurfaces and
  // DrawSurfaces bind to the same numbers.
  glUniform1i(p.mainTex, 0);
  glUniform1i(p.shadowMap, 1);
  Uniform(p.lightDir, plan.hasSun ? plan.sun.towardLight : Vector3::up);
  Uniform(p.lightColor, plan.hasSun ? plan.sun.color : Color::black);
  // Zeroed for all three lights, so unused entries are defined when the whole arrays are sent.
  // Lights beyond the third are ignored, here and in the count.
  float fillDir[9] = {}, fillColor[9] = {};
  for (size_t i = 0; i < plan.fill.size() && i < 3; ++i) {
    fillDir[i * 3] = plan.fill[i].towardLight.x;
    fillDir[i * 3 + 1] = plan.fill[i].towardLight.y;
    fillDir[i * 3 + 2] = plan.fill[i].towardLight.z;
    fillColor[i * 3] = plan.fill[i].color.r;
    fillColor[i * 3 + 1] = plan.fill[i].color.g;
    fillColor[i * 3 + 2] = plan.fill[i].color.b;
  }
  glUniform3fv(p.fillDir, 3, fillDir);
  glUniform3fv(p.fillColor, 3, fillColor);
  glUniform1i(p.fillCount, int(std::min<size_t>(plan.fill.size(), 3)));
  const float k = RenderSettings::ambientIntensity;
  // The shader blends three colours by the height of the normal. In flat mode all three are equal,
  // so the blend gives the same colour in every direction.
  if (RenderSettings::ambientMode == AmbientMode::Flat) {
    Uniform(p.ambientSky, RenderSettings::ambientLight * k);
    Uniform(p.ambientEquator, RenderSettings::ambientLight * k);
    Uniform(p.ambientGround, RenderSettings::ambientLight * k);
  } else {
    Uniform(p.ambientSky, RenderSettings::ambientLight * k);
    Uniform(p.ambientEquator, RenderSettings::ambientEquatorColor * k);
    Uniform(p.ambientGround, RenderSettings::ambientGroundColor * k);
  }
  // Width of one shadow texel in texture coordinates, the unit of the filter's steps. The softness
  // of 1.25 spreads them: 4 taps then reach 1.875 texels to either side.
  const float texel = plan.shadows ? 1.f / float(plan.shadowResolution) : 0.f;
  glUniform2f(p.shadowTexel, texel, texel);
  glUniform1f(p.shadowSoftness, 1.25f);
  // The normal offset is a fraction of a shadow texel's width in world units.
  const float texelWorld =
      plan.shadows ? 2.f / (std::abs(plan.shadowViewProjection.m00) * float(plan.shadowResolution)) : 0.f;
  // Moves the point looked up in the shadow map along its normal, not the vertex that is drawn. A
  // negative bias counts as zero.
  glUniform1f(p.normalOffset, texelWorld * std::max(plan.shadowNormalBias, 0.f));
  Uniform(p.cameraPosition, pass.position);
  const float fogMode = RenderSettings::fog ? float(int(RenderSettings::fogMode)) : 0.f;
  // The fog functions read start, end and density from y, z and w. The choice of formula is
  // compiled in through the FOG definition, which DrawSurfaces takes from the same settings.
  glUniform4f(p.fog, fogMode, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
              RenderSettings::fogDensity);
  Uniform(p.fogColor, RenderSettings::fogColor);
}

/// Starts a camera pass's surfaces: every program gets the pass's uniforms when first used in it.
void BeginSurfaces(const CameraPass& pass, const FramePlan& plan) {
  Device& device = TheDevice();
  // A new number makes the stored `pass` of all programs differ, so each is refreshed by
  // UseSurface when it is next needed. Programs that the pass does not use cost nothing.
  device.passNumber += 1;
  device.pass = &pass;
  device.plan = &plan;
  // The map stays on unit 1 for the whole pass, since batches bind their textures to unit 0.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, device.shadowMap);
}

// Puts together one stage of a variant: version, definitions, precision, the shared lighting, then
// the stage's own text. Both stages must be given the same features, or their inputs and outputs
// would not match.
std::string SurfaceSource(const SurfaceFeatures& f, const char* body) {
  // GLSL demands the version on the very first line, which is why the shader texts of the surfaces
  // do not carry one themselves.
  std::string source = "#version 300 es\n";
  const auto define = [&](const char* name, int value) {
    source += "#define ";
    source += name;
    source += ' ';
    source += std::to_string(value);
    source += '\n';
  };
  define("MODE", f.mode);
  // The booleans become 0 or 1. All names are defined in every variant, so the texts test them
  // with #if on the value and not with #ifdef.
  define("CUTOUT", f.cutout);
  define("SHADOWS", f.shadows);
  define("TAPS", f.taps);
  define("VERTEX_LIT", f.vertexLit);
  define("FILL", f.fill);
  define("SPECULAR", f.specular);
  define("FOG", f.fog);
  source += "precision highp float;\nprecision highp int;\n";
  source += surfaceLighting;
  source += body;
  return source;
}

// Compiles and links one variant, which can take noticeable time, and looks up its uniforms.
// `pass` starts at 0, a number that BeginSurfaces never gives out first, so the pass uniforms are
// sent on first use.
SurfaceProgram MakeSurface(const SurfaceFeatures& features) {
  SurfaceProgram s;
  s.id = Link(SurfaceSource(features, surfaceVertex).c_str(), SurfaceSource(features, surfaceFragment).c_str());
  // Gives -1 for a name that the linked program does not use, for example uShadowMap in a variant
  // without shadows.
  auto at = [&](const char* name) { return glGetUniformLocation(s.id, name); };
  s.viewProjection = at("uViewProjection");
  s.shadowMatrix = at("uShadowMatrix");
  s.mainTexST = at("uMainTexST");
  s.time = at("uTime");
  s.wave = at("uWave");
  s.normalOffset = at("uNormalOffset");
  s.mainTex = at("uMainTex");
  s.shadowMap = at("uShadowMap");
  s.lightDir = at("uLightDir");
  s.lightColor = at("uLightColor");
  s.fillDir = at("uFillDir");
  s.fillColor = at("uFillColor");
  s.fillCount = at("uFillCount");
  s.ambientSky = at("uAmbientSky");
  s.ambientEquator = at("uAmbientEquator");
  s.ambientGround = at("uAmbientGround");
  s.shadowStrength = at("uShadowStrength");
  s.shadowSoftness = at("uShadowSoftness");
  s.shadowTexel = at("uShadowTexel");
  s.cameraPosition = at("uCameraPosition");
  s.fog = at("uFog");
  s.fogColor = at("uFogColor");
  s.emission = at("uEmission");
  s.gloss = at("uGloss");
  s.cutoff = at("uCutoff");
  s.shoreColor = at("uShoreColor");
  return s;
}

/// The variant with these features, compiled on first use, made current with the pass's uniforms.
const SurfaceProgram& UseSurface(const SurfaceFeatures& features) {
  // The returned reference points into the map. The program is left in use, so the caller can set
  // the batch's uniforms straight away.
  Device& device = TheDevice();
  const uint32_t key = features.Key();
  auto found = device.surfaces.find(key);
  if (found == device.surfaces.end()) found = device.surfaces.emplace(key, MakeSurface(features)).first;
  SurfaceProgram& p = found->second;
  glUseProgram(p.id);
  // Several batches of one pass with the same variant send the camera, light and fog uniforms
  // once.
  if (p.pass != device.passNumber && device.pass && device.plan) {
    SetPassUniforms(p, *device.pass, *device.plan);
    p.pass = device.passNumber;
  }
  return p;
}

// Draws the batches in the order given. That order matters for blended ones, which mix with what
// is already there. The caller must have called BeginSurfaces for the pass; all state that varies
// between batches is set again for each.
void DrawSurfaces(const std::vector<Batch>& batches, const FramePlan& plan, bool blended) {
  const Ids& ids = TheIds();
  for (const Batch& batch : batches) {
    const Material& material = *batch.material;
    const MaterialProperties* o = batch.overrides;
    const int mode = ModeOf(material);
    const bool tested = material.IsKeywordEnabled("_ALPHATEST_ON");
    const float gloss = std::clamp(Read(material, o, ids.gloss).x, 0.f, 1.f);
    SurfaceFeatures features;
    // A flat plan treats all surfaces as unlit, whatever their shader, and the features below that
    // depend on light then fall away.
    features.mode = plan.flat ? 1 : mode;
    // Blended surfaces get the discard too, so that their invisible pixels are dropped before
    // blending and any depth write.
    features.cutout = tested || blended;
    features.vertexLit = plan.vertexLit && features.mode != 1;
    // A surface lit at its vertices takes no shadow: its sunlight is already summed into one
    // colour that the map could not dim separately.
    features.shadows = plan.shadows && batch.receiveShadows && features.mode != 1 && !features.vertexLit;
    // One fixed number when there are no shadows to filter; otherwise the plan's setting would
    // split identical shaders into several variants.
    features.taps = features.shadows ? plan.shadowTaps : 1;
    features.fill = !plan.fill.empty() && features.mode != 1;
    // The highlight is scaled by the gloss, so at 0 it would add nothing and its code is left out.
    features.specular = gloss > 0 && features.mode != 1;
    features.fog = RenderSettings::fog ? int(RenderSettings::fogMode) : 0;
    const SurfaceProgram& p = UseSurface(features);
    const Vector4 st = Read(material, o, ids.mainTexST);
    glUniform4f(p.mainTexST, st.x, st.y, st.z, st.w);
    const Vector4 emission = Read(material, o, ids.emission);
    glUniform3f(p.emission, emission.x, emission.y, emission.z);
    glUniform1f(p.gloss, gloss);
    // For blended surfaces 0.002 lies between alpha 0 and the smallest step of a byte, 1/255 or
    // about 0.0039, so just the fully clear texels go. The -1 lets everything pass.
    glUniform1f(p.cutoff, tested ? Read(material, o, ids.cutoff).x : (blended ? 0.002f : -1.f));
    glUniform1f(p.shadowStrength, features.shadows ? plan.shadowStrength : 0.f);
    // Asks for the material's own mode, not the flat plan's. In a flat variant these uniforms do
    // not exist and the calls have no effect.
    if (mode == 2) {
      // The material decides whether its value or the default counts; a property block's value is
      // read just where the material has the property too. Defaults are a height of 0.12, a speed
      // of 1.2 and a length of 6.
      const float height = material.Properties().Has(ids.waveHeight) ? Read(material, o, ids.waveHeight).x : 0.12f;
      const float speed = material.Properties().Has(ids.waveSpeed) ? Read(material, o, ids.waveSpeed).x : 1.2f;
      const float length = material.Properties().Has(ids.waveLength) ? Read(material, o, ids.waveLength).x : 6.f;
      glUniform4f(p.wave, height, speed, length, 0);
      const Vector4 shore = material.Properties().Has(ids.shore) ? Read(material, o, ids.shore) : Vector4{1, 1, 1, 1};
      glUniform3f(p.shoreColor, shore.x, shore.y, shore.z);
    }
    DeviceAccess::BindTexture(ReadTexture(material, o, ids.mainTex), GL_TEXTURE0);

    // Blend, depth and culling state.
    if (blended) {
      glEnable(GL_BLEND);
      // Codes of BlendFactor: 5 and 10 are ordinary transparency, and destination 1 adds the
      // colour to what is there. The material's own factors, when it has them, win over both.
      int source = 5, destination = 10;
      if (material.shader == "Particles/Additive") destination = 1;
      if (material.Properties().Has(ids.src)) source = int(std::lround(material.GetFloat(ids.src)));
      if (material.Properties().Has(ids.dst)) destination = int(std::lround(material.GetFloat(ids.dst)));
      // Alpha is combined by its own rule whatever the colour does, as coverage building up: 0.5
      // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
      glBlendFuncSeparate(BlendFactor(source), BlendFactor(destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Blended surfaces are tested against depth but do not write it unless the material asks, so
      // one does not hide another drawn after it.
      const bool write = material.Properties().Has(ids.zWrite) && material.GetFloat(ids.zWrite) > 0.5f;
      glDepthMask(write ? GL_TRUE : GL_FALSE);
    } else {
      glDisable(GL_BLEND);
      // Needed even though opaque is the usual case: an earlier blended batch or the sky may have
      // switched depth writing off.
      glDepthMask(GL_TRUE);
    }
    // 0 draws both sides, 1 hides front faces, other values hide back faces. Particles, sprites
    // and interface shaders show both sides by default; the rest, "Unlit" included, hide their
    // backs.
    int cull = mode == 1 && material.shader != "Unlit" ? 0 : 2;
    if (material.Properties().Has(ids.cull)) cull = int(std::lround(material.GetFloat(ids.cull)));
    if (cull == 0) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
    }
    DrawBatch(batch);
  }
}

/// Draws triangles of the flat program from a list of vertices made for the moment.
/// The buffers keep their room and grow by doubling, so that a frame like the last one allocates nothing.
void DrawImmediate(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  // Uploads the lists and leaves their vertex array bound; the draw calls themselves are the
  // caller's. It overwrites what the last call uploaded, so a caller has to finish drawing before
  // the next one uploads.
  Device& device = TheDevice();
  const auto fill = [](GLenum target, GLuint buffer, size_t& room, const void* data, size_t bytes) {
    glBindBuffer(target, buffer);
    if (bytes > room) {
      // From room for 1000 bytes, a need of 1100 makes 2000, while a need of 5000 makes 5000 at
      // once.
      room = std::max(bytes, room * 2);
      glBufferData(target, GLsizeiptr(room), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, GLsizeiptr(bytes), data);
  };
  // Comes first, because the index buffer bound below is recorded in the bound vertex array.
  glBindVertexArray(device.immediateVao);
  fill(GL_ARRAY_BUFFER, device.immediateVertices, device.immediateVertexBytes, vertices.data(),
       vertices.size() * sizeof(Vertex));
  fill(GL_ELEMENT_ARRAY_BUFFER, device.immediateIndices, device.immediateIndexBytes, indices.data(),
       indices.size() * sizeof(uint32_t));
}

// The flat program does not read the normal; it is filled in to keep the one vertex layout for all
// buffers.
Vertex FlatVertex(Vector3 position, Vector2 uv, Color32 color) {
  return {{position.x, position.y, position.z}, {0, 0, 1}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}};
}

/// The soft discs of the contact shadows, darkest at the middle, on the ground of the pass's camera.
void DrawContactShadows(const CameraPass& pass, const FramePlan& plan) {
  if (plan.contactShadows.empty()) return;
  Device& device = TheDevice();
  std::vector<Vertex>& vertices = device.immediate;
  std::vector<uint32_t>& indices = device.immediateIndexList;
  vertices.clear();
  indices.clear();
  for (const ContactShadow& shadow : plan.contactShadows) {
    // Black with the darkness as its alpha, so 0.5 becomes 128; values outside 0 to 1 are clamped
    // first, as they would wrap around in a byte.
    const Color32 color{0, 0, 0, uint8_t(std::lround(std::clamp(shadow.darkness, 0.f, 1.f) * 255))};
    const auto base = uint32_t(vertices.size());
    for (int corner = 0; corner < 4; ++corner) {
      // The two bits of `corner` choose the signs: 0 is (-1, -1), 1 is (1, -1), 2 is (-1, 1) and 3
      // is (1, 1). The triangles 0-2-1 and 1-2-3 share the diagonal between corners 1 and 2.
      const float u = (corner & 1) ? 1.f : -1.f, v = (corner & 2) ? 1.f : -1.f;
      const Vector3 at = shadow.center + shadow.axisX * u + shadow.axisZ * v;
      vertices.push_back(FlatVertex(at, {u * 0.5f + 0.5f, v * 0.5f + 0.5f}, color));
    }
    for (uint32_t index : {0u, 2u, 1u, 1u, 2u, 3u}) indices.push_back(base + index);
  }
  DrawImmediate(vertices, indices);
  glUseProgram(device.flat.id);
  Uniform(device.flat.matrix, pass.projection * pass.view);
  glUniform1i(device.flat.texture, 0);
  glUniform1i(device.flat.grey, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, device.contactTexture);
  glEnable(GL_BLEND);
  // The factors for alpha, zero and one, leave the target's alpha as it was: a shadow darkens the
  // ground but adds no coverage.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // Tested but not written, so overlapping discs both darken the ground and later surfaces are
  // compared with the real ground.
  glDepthMask(GL_FALSE);
  // Lying on the ground, the discs win the depth test against it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.f, -4.f);
  glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Depth writing is on again for what follows; the blending stays on, and the sky and the
  // surfaces set that themselves.
  glDepthMask(GL_TRUE);
}

/// A disc that fades from its middle to its rim, as the alpha of a white texture.
GLuint MakeContactTexture() {
  // Alpha is (1 - r * r) squared, with r the distance of the texel's centre from the middle, 1 at
  // the rim. At r = 0.5 that is 0.5625, stored as 143. Both the value and its slope reach zero at
  // the rim, so no edge shows, and the corners, held at r = 1, stay clear.
  constexpr int side = 64;
  std::vector<uint8_t> alpha(size_t(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float dx = (float(x) + 0.5f) / side * 2 - 1, dy = (float(y) + 0.5f) / side * 2 - 1;
      const float r = std::min(1.f, std::sqrt(dx * dx + dy * dy));
      const float fade = 1 - r * r;
      alpha[size_t(y) * side + size_t(x)] = uint8_t(std::lround(fade * fade * 255));
    }
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
  // Read as (1, 1, 1, a), as Alpha8 textures are, so the vertex colour gives the disc its black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

// Draws the world list into the pass's camera, after the blended surfaces. The list is converted
// and uploaded again for each camera, since the buffers are shared with the contact shadows.
void DrawWorld(const CameraPass& pass, const WorldDrawList& list) {
  if (list.Empty()) return;
  Device& device = TheDevice();
  std::vector<Vertex>& vertices = device.immediate;
  vertices.clear();
  for (const WorldVertex& v : list.Vertices()) vertices.push_back(FlatVertex(v.position, v.uv, v.color));
  DrawImmediate(vertices, list.Indices());
  glUseProgram(device.flat.id);
  Uniform(device.flat.matrix, pass.projection * pass.view);
  glUniform1i(device.flat.texture, 0);
  glUniform1i(device.flat.grey, 0);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  // Stays off after this function; Execute switches it on again before the next camera's depth is
  // cleared.
  glDepthMask(GL_FALSE);
  for (const WorldCommand& command : list.Commands()) {
    // Commands run in list order, and one without the depth test shows through everything drawn
    // before it.
    command.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    DeviceAccess::BindTexture(command.texture, GL_TEXTURE0);
    glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(command.firstIndex) * sizeof(uint32_t)));
  }
  // The last command may have left the test off, so the usual state is put back.
  glEnable(GL_DEPTH_TEST);
}

// Draws the interface over the finished cameras, in list order and without depth, so later
// commands cover earlier ones. The viewport is set to the whole view, as the last camera may have
// used just a part of it.
void DrawOverlay(const CanvasDrawList& list, int width, int height) {
  if (list.Empty()) return;
  Device& device = TheDevice();
  std::vector<Vertex>& vertices = device.immediate;
  vertices.clear();
  for (const CanvasVertex& v : list.Vertices())
    vertices.push_back(FlatVertex({v.position.x, v.position.y, 0}, v.uv, v.color));
  DrawImmediate(vertices, list.Indices());
  glUseProgram(device.flat.id);
  // Lets vertex positions be given in pixels with the origin at the bottom left: x from 0 to width
  // and y from 0 to height fill the view.
  Uniform(device.flat.matrix, Matrix4x4::Ortho(0, float(width), 0, float(height), -1, 1));
  glUniform1i(device.flat.texture, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const CanvasCommand& command : list.Commands()) {
    if (command.clipped) {
      // Rounds outward to whole pixels, so a partly covered pixel is kept: x = 10.4 with width 5
      // ends at 15.4 and becomes 10 to 16, a width of 6. The sizes are held at zero or more, as
      // glScissor rejects negative ones.
      const int x = int(std::floor(command.clip.x)), y = int(std::floor(command.clip.y));
      const int w = std::max(0, int(std::ceil(command.clip.x + command.clip.width)) - x);
      const int h = std::max(0, int(std::ceil(command.clip.y + command.clip.height)) - y);
      glEnable(GL_SCISSOR_TEST);
      glScissor(x, y, w, h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glUniform1i(device.flat.grey, command.effect == CanvasEffect::Grey ? 1 : 0);
    DeviceAccess::BindTexture(command.texture, GL_TEXTURE0);
    glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(command.firstIndex) * sizeof(uint32_t)));
  }
  // Scissoring also limits clears and blits, so a clip left on would cut the resolve at the end of
  // Execute.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// Needs a current GL context. A second call while the device is alive changes nothing, not even
// the sample count. If the driver is too old or a shader fails, it throws.
void GraphicsDevice::Create(int samples) {
  Device& device = TheDevice();
  if (device.alive) return;
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string(version).find("OpenGL ES 3") == std::string::npos)
    throw InvalidOperationError(std::string("OpenGL ES 3 is needed; the driver offers ") +
                                (version ? version : "nothing"));
  // Makes handles from an earlier context count as stale before anything new is created.
  device.generation += 1;
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // At least 1 and at most what the driver supports, so a wish for 8 on a driver that offers 4
  // gives 4.
  device.samples = std::clamp(samples, 1, std::max(1, int(most)));

  // The plain lit variant now, so that a driver that cannot draw says so at once; the others when first drawn.
  auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
  device.surfaces.emplace(SurfaceFeatures{}.Key(), MakeSurface(SurfaceFeatures{}));
  const auto shadowProgram = [&](const char* fragment) {
    ShadowProgram made;
    made.id = Link(shadowVertex, fragment);
    made.viewProjection = at(made.id, "uViewProjection");
    made.mainTexST = at(made.id, "uMainTexST");
    made.mainTex = at(made.id, "uMainTex");
    made.cutoff = at(made.id, "uCutoff");
    return made;
  };
  device.shadow = shadowProgram(shadowFragment);
  device.shadowCutout = shadowProgram(shadowCutoutFragment);

  device.sky.id = Link(skyVertex, skyFragment);
  device.sky.inverseViewProjection = at(device.sky.id, "uInverseViewProjection");
  device.sky.top = at(device.sky.id, "uTop");
  device.sky.horizon = at(device.sky.id, "uHorizon");
  device.sky.bottom = at(device.sky.id, "uBottom");
  device.sky.exponent = at(device.sky.id, "uExponent");
  device.sky.sunDir = at(device.sky.id, "uSunDir");
  device.sky.sunColor = at(device.sky.id, "uSunColor");

  device.flat.id = Link(flatVertex, flatFragment);
  device.flat.matrix = at(device.flat.id, "uMatrix");
  device.flat.texture = at(device.flat.id, "uTexture");
  device.flat.grey = at(device.flat.id, "uGrey");

  device.contactTexture = MakeContactTexture();
  glGenVertexArrays(1, &device.emptyVao);
  glGenBuffers(1, &device.instanceBuffer);
  glGenVertexArrays(1, &device.immediateVao);
  glGenBuffers(1, &device.immediateVertices);
  glGenBuffers(1, &device.immediateIndices);
  // The shared vertex array records its layout and index buffer once. The buffers get their
  // storage later, in DrawImmediate, and keep their names when it grows.
  glBindVertexArray(device.immediateVao);
  glBindBuffer(GL_ARRAY_BUFFER, device.immediateVertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.immediateIndices);
  SetupVertexAttributes();
  glVertexAttrib4f(8, 1, 1, 1, 1);
  glBindVertexArray(0);
  // Clockwise triangles face the viewer in this left-handed world.
  glFrontFace(GL_CW);
  // Set last: if a step above throws, the device counts as not alive, and Execute, ReadFrame and
  // Present do nothing.
  device.alive = true;
}

// Must run while the context is still current, as it deletes GL objects. Does nothing if the
// device is not alive.
void GraphicsDevice::Destroy() {
  Device& device = TheDevice();
  if (!device.alive) return;
  for (MeshCopy& copy : device.meshes) {
    // Released slots hold no GL objects any more.
    if (!copy.used) continue;
    glDeleteVertexArrays(1, &copy.vao);
    glDeleteBuffers(1, &copy.vertices);
    glDeleteBuffers(1, &copy.indices);
  }
  device.meshes.clear();
  device.freeMeshes.clear();
  for (const auto& [key, program] : device.surfaces) glDeleteProgram(program.id);
  glDeleteProgram(device.shadow.id);
  glDeleteProgram(device.shadowCutout.id);
  glDeleteProgram(device.sky.id);
  glDeleteProgram(device.flat.id);
  // Saved across the reset. If it began again at 0, the next context would repeat an old number
  // and take stale handles for its own.
  const uint32_t generation = device.generation;
  // The context goes with the window; what it held needs no deleting one by one.
  device = Device{};
  device.generation = generation;
}

bool GraphicsDevice::Alive() { return TheDevice().alive; }

// Draws the whole frame off screen; nothing appears until Present. Returns without touching the
// last frame if the device is not alive or the view is empty.
void GraphicsDevice::Execute(const FramePlan& plan, FrameStats& stats) {
  Device& device = TheDevice();
  if (!device.alive || plan.width < 1 || plan.height < 1) return;
  double mark = ThreadMilliseconds();
  // Adds the time since the last lap to one of the counters and starts the next, so the parts
  // follow each other without gaps. It adds and does not assign, so the caller has to pass
  // counters that start at zero.
  const auto lap = [&mark](double& into) {
    const double now = ThreadMilliseconds();
    into += now - mark;
    mark = now;
  };
  EnsureTargets(plan.width, plan.height, plan.smoothEdges ? device.samples : 1);
  UploadInstances(plan.instances);
  if (plan.shadows) {
    stats.shadowMapDrawn = DrawShadows(plan);
    stats.shadowMapKept = !stats.shadowMapDrawn;
  } else {
    // BeginSurfaces binds the shadow map for each camera, so a small one is kept even when no
    // shadows are drawn.
    EnsureShadowMap(512);
  }
  lap(stats.shadowMs);

  glBindFramebuffer(GL_FRAMEBUFFER, device.msaaFbo);
  glViewport(0, 0, plan.width, plan.height);
  // A clear obeys the scissor and the depth mask, so both are opened first; otherwise parts of the
  // last frame or its depths could remain.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (size_t index = 0; index < plan.cameras.size(); ++index) {
    const CameraPass& pass = plan.cameras[index];
    const RectInt& v = pass.viewport;
    // A camera without area is skipped with all its batches.
    if (v.width <= 0 || v.height <= 0) continue;
    glViewport(v.x, v.y, v.width, v.height);
    // glClear ignores the viewport, so the scissor is what keeps a camera from wiping out the
    // others' parts of the view.
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.x, v.y, v.width, v.height);
    glDepthMask(GL_TRUE);
    if (pass.clear == CameraClearFlags::SolidColor) {
      glClearColor(pass.background.r, pass.background.g, pass.background.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clear != CameraClearFlags::Nothing) {
      // Colour is kept: the sky will cover it, or the camera draws over what earlier ones left.
      // With Nothing the depths stay too, so this camera's surfaces can be hidden by an earlier
      // camera's.
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    BeginSurfaces(pass, plan);
    // The order of these steps counts. Opaque surfaces lay down the depths, contact shadows darken
    // the ground among them, the sky fills the gaps, and what is transparent comes last to mix
    // with all of it.
    DrawSurfaces(pass.opaque, plan, false);
    if (int(index) == plan.contactPass) DrawContactShadows(pass, plan);
    if (pass.clear == CameraClearFlags::Skybox) DrawSky(pass, plan);
    // Begins the blended surfaces as a pass of their own: the shadow map is bound again and
    // programs take their uniforms afresh.
    BeginSurfaces(pass, plan);
    DrawSurfaces(pass.blended, plan, true);
    if (plan.world) DrawWorld(pass, *plan.world);
  }
  lap(stats.sceneMs);
  if (plan.overlay) DrawOverlay(*plan.overlay, plan.width, plan.height);

  // Averages the samples into the resolve buffer. GL requires equal rectangles for a multisampled
  // source, so scaling has to wait for Present.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, device.msaaFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, device.resolveFbo);
  glBlitFramebuffer(0, 0, plan.width, plan.height, 0, 0, plan.width, plan.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindVertexArray(0);
  device.frameWidth = plan.width;
  device.frameHeight = plan.height;
  device.frameDrawn = true;
  // Covers the resolve as well as the overlay itself.
  lap(stats.overlayMs);
}

// Waits until the driver has carried out all calls so far, for callers that want to time the real
// drawing.
void GraphicsDevice::Finish() {
  if (TheDevice().alive) glFinish();
}

std::string GraphicsDevice::RendererName() {
  if (!TheDevice().alive) return {};
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

// Gives the last frame as RGBA bytes, top row first. Without a frame the result is empty, though
// width and height are still set. Reading makes the program wait for the driver to finish drawing.
std::vector<uint8_t> GraphicsDevice::ReadFrame(int& width, int& height) {
  Device& device = TheDevice();
  width = device.frameWidth;
  height = device.frameHeight;
  if (!device.alive || !device.frameDrawn) return {};
  std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, device.resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<uint8_t> topDown(bottomUp.size());
  const size_t row = size_t(width) * 4;
  // GL returns the bottom row first, so the rows are copied in reverse: with a height of 3, row 0
  // comes from row 2.
  for (int y = 0; y < height; ++y) std::memcpy(&topDown[size_t(y) * row], &bottomUp[size_t(height - 1 - y) * row], row);
  // The frame is opaque whatever the blending left in its alpha.
  for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
  return topDown;
}

// Copies the last frame to the window, stretched to `view`, whose origin is the bottom left as GL
// counts. The rest of the drawable stays black. It can be called repeatedly for one frame, since
// the resolve buffer is just read. Swapping the window's buffers is left to the caller.
void GraphicsDevice::Present(const RectInt& view, int drawableWidth, int drawableHeight) {
  Device& device = TheDevice();
  if (!device.alive || !device.frameDrawn) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth, drawableHeight);
  // Both the clear and the blit below would be cut by a scissor left on.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, device.resolveFbo);
  glBlitFramebuffer(0, 0, device.frameWidth, device.frameHeight, view.x, view.y, view.x + view.width,
                    view.y + view.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// `made` is the generation the handle was created under. After the context has been replaced, the
// same number may name another texture, so a handle from an earlier generation is ignored; its
// texture went with the old context.
void GraphicsDevice::ReleaseTexture(uint32_t handle, uint32_t made) {
  Device& device = TheDevice();
  if (handle == 0 || !device.alive || made != device.generation) return;
  GLuint name = handle;
  glDeleteTextures(1, &name);
}

// Frees the copy's GL objects and offers its slot to the next new mesh. The caller has to forget
// the handle, as it may soon stand for a different mesh.
void GraphicsDevice::ReleaseMesh(uint32_t handle, uint32_t made) {
  Device& device = TheDevice();
  if (handle == 0 || !device.alive || made != device.generation || handle > device.meshes.size()) return;
  MeshCopy& copy = device.meshes[handle - 1];
  // A second release of the same handle stops here; otherwise the slot would be on the free list
  // twice and two meshes would share it.
  if (!copy.used) return;
  glDeleteVertexArrays(1, &copy.vao);
  glDeleteBuffers(1, &copy.vertices);
  glDeleteBuffers(1, &copy.indices);
  copy = MeshCopy{};
  device.freeMeshes.push_back(handle);
}

// Starts at 0 before any context and stays the same through Destroy, so a holder of a handle can
// compare it at any time.
uint32_t GraphicsDevice::Generation() { return TheDevice().generation; }

}  // namespace Engine
