#pragma once

// Per-character effects on UI text labels. Each character (every quad of four vertices the label's mesh holds, in mesh
// order) runs the tweener's `Curve` over a slice of the tweener's time; the slices start one after another, in text
// order or in a random order, so that the first starts at 0 and the last ends at 1. The tweeners write nothing when
// sampled: they mark the label dirty, and the label's one `MovraPerCharEffectHandler` (added on first use) hands
// every quad of each rebuilt mesh to the active effects of the animation that cached last, in tweener order.

#include <array>
#include <memory>
#include <span>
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

/// The per-character settings of one effect (saved) and the state both label kinds keep (runtime).
class PerCharSettings {
 public:
  TextRangeMode RangeMode = TextRangeMode::Length;
  /// Length mode: characters per slice (the slice is RangeValue / Length); Percent mode: the slice itself.
  float RangeValue = 1;
  TextOrderMode OrderMode = TextOrderMode::Normal;
  /// One character's factor over its slice.
  AnimationCurve Curve;

  int Length = 0;
  float RuntimeRangeValue = 0;
  std::vector<int> CharacterIndexList;

  /// The slice r: RangeValue / Length clamped to 0..1 (Length mode), or RangeValue (Percent mode).
  void CacheRuntimeRangeValue();
  /// The factor of a character whose slice starts at (1 - r) × progress, at the tweener's factor t.
  float GetFactor(float progress, float normalizedTime) const;
  /// Length mode, RangeValue 1, Normal order, a flat-ended curve from (0, 0) to (1, 1).
  void Reset();
  /// A uniformly random order of 0..Length - 1.
  void DrawOrder(std::vector<int>& list) const;
};

/// The per-character data of one effect on a UI text label.
class TextPerCharEffectData : public PerCharSettings {
 public:
  Ref<Engine::Text> Text;
  Ref<MovraPerCharEffectHandler> Effect;

  void Cache(TweenAnimation* animation, Engine::Text* text);
  void Remove(TweenAnimation* animation, Engine::Text* text);
  /// The handler's order and the own one (for SelfRandom) drawn again.
  void CacheOrderList();
  bool NeedUpdateCharacterIndexList() const;
  /// The character's place in the order and its share 0..1 of the run. A handler Length that differs from the cached
  /// one is taken first, with the slice and the orders made again for it.
  std::pair<int, float> GetIndexAndProgress(int handlerCharacterIndex);
  void SetDirty();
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

  // The effect (see PerCharEffects below): what it edits, and the edit of one quad at a factor.
  virtual bool ChangeGeometry() const = 0;
  virtual bool ChangeColor() const = 0;
  virtual void Apply(const ValueType& from, const ValueType& to, float factor, std::span<Vector3, 4> positions,
                     std::span<Color32, 4> colors) = 0;
};

// The six effects, each written once over either label's base (`Base` gives ValueType and the value layer).
template <class Base>
class AlphaEffect : public Base {
 public:
  bool ChangeGeometry() const override { return false; }
  bool ChangeColor() const override { return true; }
  /// The alpha between From and To (not clamped); red, green and blue kept.
  void Apply(const float& from, const float& to, float factor, std::span<Vector3, 4> positions,
             std::span<Color32, 4> colors) override;
};

template <class Base>
class ColorEffect : public Base {
 public:
  ColorOverlayMode Overlay = ColorOverlayMode::Multiply;
  bool ChangeGeometry() const override { return false; }
  bool ChangeColor() const override { return true; }
  /// The gradient at the factor in Gradient mode, else From to To clamped; combined per channel, alpha included.
  void Apply(const Color& from, const Color& to, float factor, std::span<Vector3, 4> positions,
             std::span<Color32, 4> colors) override;
  void Reset() override;
};

/// One random offset within ±the value per axis, drawn anew at every call.
template <class Base>
class GlitchEffect : public Base {
 public:
  bool ChangeGeometry() const override { return true; }
  bool ChangeColor() const override { return false; }
  void Apply(const Vector3& from, const Vector3& to, float factor, std::span<Vector3, 4> positions,
             std::span<Color32, 4> colors) override;
};

template <class Base>
class PositionEffect : public Base {
 public:
  bool ChangeGeometry() const override { return true; }
  bool ChangeColor() const override { return false; }
  void Apply(const Vector3& from, const Vector3& to, float factor, std::span<Vector3, 4> positions,
             std::span<Color32, 4> colors) override;
};

/// Euler angles about the quad's centre (Character) or the label's origin (Text).
template <class Base>
class RotationEffect : public Base {
 public:
  CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;
  bool ChangeGeometry() const override { return true; }
  bool ChangeColor() const override { return false; }
  void Apply(const Vector3& from, const Vector3& to, float factor, std::span<Vector3, 4> positions,
             std::span<Color32, 4> colors) override;
  void Reset() override;
};

/// Per-axis scale about the quad's centre (Character) or the label's origin (Text).
template <class Base>
class ScaleEffect : public Base {
 public:
  CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;
  bool ChangeGeometry() const override { return true; }
  bool ChangeColor() const override { return false; }
  void Apply(const Vector3& from, const Vector3& to, float factor, std::span<Vector3, 4> positions,
             std::span<Color32, 4> colors) override;
  void Reset() override;
};

#define MOVRA_PER_CHAR(Class, Effect, Base, Kind)        \
  class Class final : public Effect<Base<Class, Kind>> { \
    REFLECT(Class);                                      \
  };
MOVRA_PER_CHAR(TweenPerCharAlpha, AlphaEffect, PerCharTweener, TweenValueFloat)
MOVRA_PER_CHAR(TweenPerCharColor, ColorEffect, PerCharTweener, TweenValueColor)
MOVRA_PER_CHAR(TweenPerCharGlitch, GlitchEffect, PerCharTweener, TweenValueVector3)
MOVRA_PER_CHAR(TweenPerCharPosition, PositionEffect, PerCharTweener, TweenValueVector3)
MOVRA_PER_CHAR(TweenPerCharRotation, RotationEffect, PerCharTweener, TweenValueVector3)
MOVRA_PER_CHAR(TweenPerCharScale, ScaleEffect, PerCharTweener, TweenValueVector3)
#undef MOVRA_PER_CHAR

}  // namespace Zyn::Movrakit
