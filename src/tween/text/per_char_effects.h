#pragma once

// Per-character effects on UI text labels. Each character (every quad of four vertices the label's mesh holds, in mesh
// order) runs the tweener's `Curve` over a slice of the tweener's time; the slices start one after another, in text
// order or in a random order, so that the first starts at 0 and the last ends at 1. The tweeners write nothing when
// sampled: they mark the label dirty, and the label's one `MovraPerCharEffectHandler` (added on first use) hands
// every quad of each rebuilt mesh to the active effects of the animation that cached last, in tweener order.

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/mesh_effect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "tween/engine/fluent.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

enum class TextRangeMode : int32_t { Length = 0, Percent = 1 };
REFLECT_ENUM(TextRangeMode, Length, Percent);
enum class TextOrderMode : int32_t { Normal = 0, UniformRandom = 1, SelfRandom = 2 };
REFLECT_ENUM(TextOrderMode, Normal, UniformRandom, SelfRandom);
enum class CharacterSpaceMode : int32_t { Character = 0, Text = 1 };
REFLECT_ENUM(CharacterSpaceMode, Character, Text);
enum class ColorOverlayMode : int32_t { Multiply = 0, Add = 1, Minus = 2 };
REFLECT_ENUM(ColorOverlayMode, Multiply, Add, Minus);

using CharacterQuad = std::array<Engine::UIVertex, 4>;

/// What the handler calls for each quad.
class ITextCharacterModifier {
 public:
  virtual ~ITextCharacterModifier() = default;
  virtual Engine::Text* GetTarget() const = 0;
  /// Edits the quad of character `characterIndex` (in mesh order) in place.
  virtual void Modify(int characterIndex, CharacterQuad& vertices) = 0;
};

class MovraPerCharEffectHandler : public Engine::BaseMeshEffect {
 public:
  /// The quads of the last mesh build; 0 before the first.
  int Length = 0;
  /// The random order shared by the label's UniformRandom effects.
  std::vector<int> CharacterIndexList;

  /// The label on this object (looked up once).
  Engine::Text* Text();
  /// The active modifiers of `animation` that work on this label, in tweener order.
  void SyncModifiers(TweenAnimation& animation);
  bool HasModifiers() const { return !modifiers_.empty(); }
  /// With no vertices, or while this handler is not active and enabled, the label draws nothing. An error in one
  /// quad's modifiers is dropped: the quad keeps the edits made before it.
  void ModifyMesh(Engine::VertexHelper& mesh) override;
  /// Has the label rebuild its mesh.
  void SetDirty();
  REFLECT(MovraPerCharEffectHandler);

 private:
  std::vector<std::weak_ptr<Tweener>> modifiers_;
  Ref<Engine::Text> text_;
};

/// The per-character settings of one effect (saved) and its state on the label (runtime).
class TextPerCharEffectData {
 public:
  TextRangeMode RangeMode = TextRangeMode::Length;
  /// Length mode: characters per slice (the slice is RangeValue / Length); Percent mode: the slice itself.
  float RangeValue = 1;
  TextOrderMode OrderMode = TextOrderMode::Normal;
  /// One character's factor over its slice.
  AnimationCurve Curve;

  int Length = 0;
  float RuntimeRangeValue = 0;
  Ref<Engine::Text> Text;
  Ref<MovraPerCharEffectHandler> Effect;
  std::vector<int> CharacterIndexList;

  void Cache(TweenAnimation* animation, Engine::Text* text);
  void Remove(TweenAnimation* animation, Engine::Text* text);
  void CacheRuntimeRangeValue();
  void CacheOrderList();
  bool NeedUpdateCharacterIndexList() const;
  /// The character's place in the order and its share 0..1 of the run.
  std::pair<int, float> GetIndexAndProgress(int handlerCharacterIndex);
  float GetFactor(float progress, float normalizedTime) const;
  void SetDirty();
  /// Length mode, RangeValue 1, Normal order, a flat-ended curve from (0, 0) to (1, 1).
  void Reset();
  REFLECT(TextPerCharEffectData);
};

/// What the six effects share: the data, a stored value, the hooks. `Apply` is the effect on one quad.
template <class Self, class Kind>
class PerCharTweener : public Fluent<Self, Kind, Engine::Text>, public ITextCharacterModifier {
 public:
  using ValueType = typename Kind::ValueType;
  TextPerCharEffectData EffectData;
  ValueType StoredValue{};

  bool SupportSetCurrentValue() const override { return false; }
  bool SupportIndependentAxis() const override { return false; }
  void PreSample() override;
  /// Writes nothing: marks the label dirty, so that its next rebuild shows the new factor.
  void Sample(float) override { EffectData.SetDirty(); }
  void SetDirty() override { EffectData.SetDirty(); }
  void OnRemoved() override;
  void Reset() override;
  ValueType Value() const override { return StoredValue; }
  void SetValue(const ValueType& value) override { StoredValue = value; }
  Engine::Text* GetTarget() const override { return dynamic_cast<Engine::Text*>(this->TargetObject()); }
  void Modify(int characterIndex, CharacterQuad& vertices) override;

 protected:
  virtual void Apply(const ValueType& from, const ValueType& to, float factor, CharacterQuad& vertices) = 0;
};

class TweenPerCharAlpha final : public PerCharTweener<TweenPerCharAlpha, TweenValueFloat> {
  void Apply(const float& from, const float& to, float factor, CharacterQuad& vertices) override;
  REFLECT(TweenPerCharAlpha);
};

class TweenPerCharColor final : public PerCharTweener<TweenPerCharColor, TweenValueColor> {
 public:
  ColorOverlayMode Overlay = ColorOverlayMode::Multiply;
  void Reset() override;
  REFLECT(TweenPerCharColor);

 private:
  void Apply(const Color& from, const Color& to, float factor, CharacterQuad& vertices) override;
};

/// One random offset within ±the value per axis, drawn anew at every mesh build.
class TweenPerCharGlitch final : public PerCharTweener<TweenPerCharGlitch, TweenValueVector3> {
  void Apply(const Vector3& from, const Vector3& to, float factor, CharacterQuad& vertices) override;
  REFLECT(TweenPerCharGlitch);
};

class TweenPerCharPosition final : public PerCharTweener<TweenPerCharPosition, TweenValueVector3> {
  void Apply(const Vector3& from, const Vector3& to, float factor, CharacterQuad& vertices) override;
  REFLECT(TweenPerCharPosition);
};

/// Euler angles about the quad's centre (Character) or the label's origin (Text).
class TweenPerCharRotation final : public PerCharTweener<TweenPerCharRotation, TweenValueVector3> {
 public:
  CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;
  void Reset() override;
  REFLECT(TweenPerCharRotation);

 private:
  void Apply(const Vector3& from, const Vector3& to, float factor, CharacterQuad& vertices) override;
};

/// Per-axis scale about the quad's centre (Character) or the label's origin (Text).
class TweenPerCharScale final : public PerCharTweener<TweenPerCharScale, TweenValueVector3> {
 public:
  CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;
  void Reset() override;
  REFLECT(TweenPerCharScale);

 private:
  void Apply(const Vector3& from, const Vector3& to, float factor, CharacterQuad& vertices) override;
};

}  // namespace Zyn::Movrakit
