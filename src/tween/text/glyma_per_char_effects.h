#pragma once

// Per-character effects on text-mesh labels: the six effects of per_char_effects.h over a text-mesh label. The
// label's `MovraGlymaPerCharEffectHandler` regenerates the label's mesh every frame, walks each mesh buffer quad by
// quad (walk index c, progress c / quads of the buffer), lets each modifier edit the quad its order assigns to c in
// the buffer itself, and uploads positions or colours only when some modifier changed them. Length is the first
// buffer's capacity in quads; while the order lists are out of step with it (the label grew), frames are skipped until
// the next play caches again.

#include <span>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/text_mesh_label.h"
#include "tween/text/per_char_effects.h"

namespace Zyn::Movrakit {

class IGlymaCharacterModifier {
 public:
  virtual ~IGlymaCharacterModifier() = default;
  virtual Engine::TextMeshLabel* GetTarget() const = 0;
  virtual bool ChangeGeometry() const = 0;
  virtual bool ChangeColor() const = 0;
  /// Edits, in one whole buffer, the quad that the order assigns to walk index `characterIndex`.
  virtual void ModifyGeometry(int characterIndex, std::vector<Vector3>& vertices, float progress) = 0;
  virtual void ModifyColor(int characterIndex, std::vector<Color32>& colors, float progress) = 0;
};

class MovraGlymaPerCharEffectHandler : public Engine::Behaviour {
 public:
  /// The animation of the last `SyncModifiers`.
  TweenAnimation* Animation = nullptr;
  bool ChangeGeometry = false;
  bool ChangeColor = false;
  /// The random order shared by the label's UniformRandom effects.
  std::vector<int> CharacterIndexList;

  Engine::TextMeshLabel* Text();
  /// The first mesh buffer's capacity in quads; 0 without one.
  int Length();
  void SyncModifiers(TweenAnimation& animation);
  bool HasModifiers() const { return !modifiers_.empty(); }
  /// The per-frame step; an error in one walk index is dropped.
  void OnFrame() override;
  REFLECT(MovraGlymaPerCharEffectHandler);

 private:
  std::vector<std::weak_ptr<Tweener>> modifiers_;
  Ref<Engine::TextMeshLabel> text_;
};

class GlymaPerCharEffectData : public PerCharSettings {
 public:
  Ref<Engine::TextMeshLabel> Text;
  Ref<MovraGlymaPerCharEffectHandler> Effect;

  void Cache(TweenAnimation* animation, Engine::TextMeshLabel* text);
  void Remove(TweenAnimation* animation, Engine::TextMeshLabel* text);
  void CacheOrderList();
  /// The quad to edit for walk index c; IndexOutOfRangeError past the order.
  int GetStartIndex(int handlerCharacterIndex) const;
  REFLECT(GlymaPerCharEffectData);
};

template <class Self, class Kind>
class GlymaPerCharTweener : public Fluent<Self, Kind, Engine::TextMeshLabel>, public IGlymaCharacterModifier {
 public:
  using ValueType = typename Kind::ValueType;
  GlymaPerCharEffectData EffectData;
  ValueType StoredValue{};

  bool SupportSetCurrentValue() const override { return false; }
  bool SupportIndependentAxis() const override { return false; }
  void PreSample() override;
  /// Writes nothing: the handler applies the factor every frame.
  void Sample(float) override {}
  void OnRemoved() override;
  void Reset() override;
  ValueType Value() const override { return StoredValue; }
  void SetValue(const ValueType& value) override { StoredValue = value; }
  Engine::TextMeshLabel* GetTarget() const override {
    return dynamic_cast<Engine::TextMeshLabel*>(this->TargetObject());
  }
  void ModifyGeometry(int characterIndex, std::vector<Vector3>& vertices, float progress) override;
  void ModifyColor(int characterIndex, std::vector<Color32>& colors, float progress) override;

  virtual void Apply(const ValueType& from, const ValueType& to, float factor, std::span<Vector3, 4> positions,
                     std::span<Color32, 4> colors) = 0;

 private:
  float FactorAt(float progress) const { return EffectData.GetFactor(progress, this->Factor); }
};

#define MOVRA_GLYMA_PER_CHAR(Class, Effect, Kind)                       \
  class Class final : public Effect<GlymaPerCharTweener<Class, Kind>> { \
    REFLECT(Class);                                                     \
  };
MOVRA_GLYMA_PER_CHAR(TweenGlymaPerCharAlpha, AlphaEffect, TweenValueFloat)
MOVRA_GLYMA_PER_CHAR(TweenGlymaPerCharColor, ColorEffect, TweenValueColor)
MOVRA_GLYMA_PER_CHAR(TweenGlymaPerCharGlitch, GlitchEffect, TweenValueVector3)
MOVRA_GLYMA_PER_CHAR(TweenGlymaPerCharPosition, PositionEffect, TweenValueVector3)
MOVRA_GLYMA_PER_CHAR(TweenGlymaPerCharRotation, RotationEffect, TweenValueVector3)
MOVRA_GLYMA_PER_CHAR(TweenGlymaPerCharScale, ScaleEffect, TweenValueVector3)
#undef MOVRA_GLYMA_PER_CHAR

}  // namespace Zyn::Movrakit
