#pragma once

// Materials: a shader name and named properties (colours, floats, vectors, textures) and keywords that the shader
// reads. Materials are shared: every renderer that holds one draws the change. A renderer's `Material()` gives it a
// copy of its own; a property block changes what one renderer draws without touching any material.
//
// Shaders and the properties they read:
//   "Standard"              lit, shadowed, fogged: _Color, _MainTex (+ _MainTex_ST), _EmissionColor, _Glossiness,
//                           _Cutoff with _ALPHATEST_ON; _Mode (see SetRenderingMode) for fading and transparency
//   "Unlit"                 _Color, _MainTex; not lit, fogged
//   "Water"                 lit like Standard, with moving waves: _Color, _WaveHeight, _WaveSpeed, _ShoreColor
//   "Particles/Alpha"       _Color (also _TintColor), _MainTex; blended over, vertex colours; queue 3000
//   "Particles/Additive"    the same, added
//   "Sprites/Default"       _Color, _MainTex; blended, vertex colours; queue 3000
//   "Skybox/Gradient"       _TopColor, _HorizonColor, _BottomColor, _Exponent (the camera's sky)
// Unknown shader names draw as "Standard".
//
// Property names are case-sensitive. Reading a property that was never set gives the shader's default for the
// well-known names above (white for _Color, black for _EmissionColor, ...) and zero otherwise. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/vector2.h"
#include "core/maths/vector4.h"
#include "core/object.h"
#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/fwd.h"

namespace Engine {

class Texture;

/// A property name turned into a number once; the same name always gives the same number.
int PropertyToId(std::string_view name);
const std::string& PropertyName(int id);

/// Named values in insertion order, shared by materials and property blocks.
class MaterialProperties {
 public:
  enum class Kind : uint8_t { Float, Color, Vector, Texture };
  struct Entry {
    int id = 0;
    Kind kind = Kind::Float;
    Vector4 value;
    Ref<Engine::Texture> texture;
  };

  void SetFloat(int id, float value);
  void SetColor(int id, const Color& value);
  void SetVector(int id, const Vector4& value);
  void SetTexture(int id, Ref<Engine::Texture> texture);
  const Entry* Find(int id) const;
  bool Has(int id) const { return Find(id) != nullptr; }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  Entry& Slot(int id, Kind kind);
  std::vector<Entry> entries_;
};

/// How a Standard material blends: stored in "_Mode" with the blend state that goes with it.
enum class RenderingMode : uint8_t { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

class Material : public Asset {
 public:
  explicit Material(std::string shader = "Standard");
  /// A copy: the same shader, properties, keywords and queue, with an identity of its own.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;
  ~Material() override;

  /// The shader's name (see the top of this file).
  std::string shader;
  /// The drawing order: below 2500 opaque (front to back, batched), from 2500 on blended (back to front). -1 takes
  /// the shader's own (2000, or 3000 for particles and sprites; a transparent Standard material's is 3000).
  int renderQueue = -1;
  /// Lets renderers with this material and the same mesh be drawn in one call.
  bool enableInstancing = true;

  bool HasProperty(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  /// Integers are stored as floats, as the shaders read them.
  void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
  int GetInt(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  void SetColor(int id, const Color& value);
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const;
  void SetVector(std::string_view name, const Vector4& value);
  void SetVector(int id, const Vector4& value);
  Vector4 GetVector(std::string_view name) const;
  Vector4 GetVector(int id) const;
  void SetTexture(std::string_view name, Ref<Engine::Texture> texture);
  Ref<Engine::Texture> GetTexture(std::string_view name) const;
  /// Tiling and offset live in the vector "<name>_ST" (x, y tiling; z, w offset), (1, 1, 0, 0) by default.
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);
  Vector2 GetTextureScale(std::string_view name) const;

  /// "_Color", "_MainTex" and its offset and scale.
  Color MainColor() const { return GetColor(colorId_); }
  void SetMainColor(const Color& color) { SetColor(colorId_, color); }
  Ref<Engine::Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Ref<Engine::Texture> texture) { SetTexture("_MainTex", texture); }
  Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
  Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }
  /// The float and colour properties set so far, by name. Setting adds or changes each named one and leaves the
  /// others; content writes them as `floats: {_WaveHeight: 0.2}` and `colors: {_ShoreColor: "#DDFFFF"}`.
  std::map<std::string, float> Floats() const;
  void SetFloats(const std::map<std::string, float>& values);
  std::map<std::string, Color> Colors() const;
  void SetColors(const std::map<std::string, Color>& values);

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }

  /// Sets "_Mode", the blend factors "_SrcBlend" and "_DstBlend" (0 zero, 1 one, 5 source alpha, 10 one minus
  /// source alpha), "_ZWrite", the keywords _ALPHATEST_ON, _ALPHABLEND_ON and _ALPHAPREMULTIPLY_ON and the queue.
  void SetRenderingMode(RenderingMode mode);

  /// Takes the shader, every property and keyword of `other`.
  void CopyPropertiesFromMaterial(const Material& other);
  /// Every colour and float property blended from `start` to `end` by `t` (clamped to 0..1); a property found in only
  /// one of them is taken from that one.
  void Lerp(const Material& start, const Material& end, float t);

  /// The queue in effect: renderQueue, or the shader's own when it is -1.
  int EffectiveQueue() const;
  /// Whether _ALPHATEST_ON is enabled (cached, for the renderer's batches).
  bool AlphaTested() const;
  /// Counts changes, for the renderer's batches.
  uint64_t Version() const { return version_; }
  const MaterialProperties& Properties() const { return properties_; }

  REFLECT(Material);

 private:
  int colorId_;
  MaterialProperties properties_;
  std::vector<std::string> keywords_;
  uint64_t version_ = 1;
  // What the renderer asks of every draw, worked out once per change.
  void Derive() const;
  mutable uint64_t derivedVersion_ = 0;
  mutable int derivedFor_ = -2;  // the renderQueue the cache was made for
  mutable std::string derivedShader_;
  mutable int queue_ = 2000;
  mutable bool alphaTested_ = false;
};

/// Values that override a renderer's materials for that renderer alone, without copying them. A renderer keeps a
/// copy of the block it is given (see Renderer::SetPropertyBlock).
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { properties_.SetFloat(PropertyToId(name), value); }
  void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
  void SetColor(std::string_view name, const Color& value) { properties_.SetColor(PropertyToId(name), value); }
  void SetVector(std::string_view name, const Vector4& value) { properties_.SetVector(PropertyToId(name), value); }
  void SetTexture(std::string_view name, Ref<Engine::Texture> texture) {
    properties_.SetTexture(PropertyToId(name), texture);
  }
  /// Zero (transparent black, zero vector, null) when the block does not hold the property.
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  Ref<Engine::Texture> GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return properties_.Has(PropertyToId(name)); }
  bool IsEmpty() const { return properties_.Empty(); }
  void Clear() { properties_.Clear(); }
  const MaterialProperties& Properties() const { return properties_; }

 private:
  MaterialProperties properties_;
};

/// Well-known property numbers.
namespace ShaderProperty {
int Color();
int MainTex();
int MainTexST();
int EmissionColor();
int Glossiness();
int Cutoff();
int Mode();
int SrcBlend();
int DstBlend();
int ZWrite();
int TintColor();
}  // namespace ShaderProperty

}  // namespace Engine
