/*
 * Runs per-character effects on UI text labels and holds the range, order and effect arithmetic
 * that the text-mesh effects use too. PreSample calls Cache, which finds or adds the label's
 * handler, draws the random orders and gives the handler its modifiers. When a mesh reaches
 * ModifyMesh, the handler passes it quad by quad to each tweener's Modify, where the quad's place
 * in the order becomes a progress, GetFactor turns that into the quad's own factor, and Apply
 * edits the corners. The handler's Length, renewed with each mesh, is how the effects notice that
 * the text has changed. One static generator feeds both the orders and the glitch offsets.
 */
#include "tween/text/per_char_effects.h"

#include "tween/text/glyma_per_char_effects.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/errors.h"
#include "engine/scene/scene_object.h"
#include "tween/engine/internal_extension.h"

namespace Zyn::Movrakit {

namespace {

// The fixed seed makes the generator's raw sequence the same in every run. All users draw from
// this one sequence, so an added or removed draw changes the results of those after it. It has no
// lock and expects callers on one thread.
std::mt19937& Generator() {
  static std::mt19937 generator(20240603u);
  return generator;
}

// Both ends are included: a list of count entries has count + 1 places to insert at, the end among
// them.
int DrawIndex(int count) { return std::uniform_int_distribution<int>(0, count)(Generator()); }

float DrawRange(float amplitude) {
  // Dropping 8 of the 32 bits leaves 24, which a float holds exactly, so unit lies in [0, 1). An
  // amplitude of 3 with unit 0.25 gives -3 + 6 * 0.25 = -1.5.
  const float unit = float(Generator()() >> 8) / float(1u << 24);
  return -amplitude + 2 * amplitude * unit;
}

Color Read(const Color32& color) { return color; }

Color32 Write(const Color& color) {
  const auto channel = [](float value) {
    return uint8_t(std::nearbyint(std::clamp(value, 0.f, 1.f) * 255));  // halves to even
  };
  return Color32{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Vector3 Centre(std::span<const Vector3, 4> quad) { return (quad[0] + quad[1] + quad[2] + quad[3]) / 4.f; }

}  // namespace

Engine::Text* MovraPerCharEffectHandler::Text() {
  if (!text_) text_ = Owner().GetComponent<Engine::Text>();
  return text_.Get();
}

// Starts from an empty list, so repeated syncs add no duplicates. Inactive tweeners and those
// aimed at another label are left out, and the animation's order becomes the order in which
// effects build on one another.
void MovraPerCharEffectHandler::SyncModifiers(TweenAnimation& animation) {
  modifiers_.clear();
  Engine::Text* text = Text();
  for (const std::shared_ptr<Tweener>& tweener : animation.TweenerList) {
    if (!tweener->Active) continue;
    auto* modifier = dynamic_cast<ITextCharacterModifier*>(tweener.get());
    if (modifier && modifier->GetTarget() == text) modifiers_.push_back(tweener);
  }
}

void MovraPerCharEffectHandler::ModifyMesh(Engine::VertexHelper& mesh) {
  const int count = mesh.CurrentVertCount();
  // With a disabled handler the mesh is emptied, not passed through unchanged.
  if (count == 0 || !IsActiveAndEnabled()) {
    mesh.Clear();
    return;
  }
  // Effects compare their own Length with this one in GetIndexAndProgress, so it has to be updated
  // before the first Modify call.
  if (count / 4 != Length) Length = count / 4;
  CharacterQuad quad;
  // Only whole quads are visited; with 10 vertices, two quads are edited and the last two vertices
  // stay as they are.
  for (int v = 0; v + 3 < count; v += 4) {
    for (int k = 0; k < 4; ++k) mesh.PopulateUIVertex(quad[size_t(k)], v + k);
    // Modify writes to the quad only after its Apply has returned, so a modifier that throws
    // leaves the quad as it received it. Later modifiers skip this quad, and the edits of earlier
    // ones are still written back below.
    try {
      for (const std::weak_ptr<Tweener>& held : modifiers_) {
        if (const std::shared_ptr<Tweener> tweener = held.lock()) {
          dynamic_cast<ITextCharacterModifier&>(*tweener).Modify(v / 4, quad);
        }
      }
    } catch (const std::exception&) {
      // One quad's failure leaves the others drawn.
    }
    for (int k = 0; k < 4; ++k) mesh.SetUIVertex(quad[size_t(k)], v + k);
  }
}

void MovraPerCharEffectHandler::SetDirty() {
  if (Engine::Text* text = Text()) text->SetAllDirty();
}

void TextPerCharEffectData::Cache(TweenAnimation* animation, Engine::Text* text) {
  if (!text) return;
  Text = text;
  CacheRuntimeRangeValue();  // with the Length of the last cache
  if (!Effect) {
    auto* handler = text->Owner().GetComponent<MovraPerCharEffectHandler>();
    Effect = handler ? handler : &text->Owner().AddComponent<MovraPerCharEffectHandler>();
  }
  // The handler learns its length from ModifyMesh, so one that was just added has no count of the
  // current mesh yet; GetIndexAndProgress catches up when the mesh arrives.
  Length = Effect->Length;
  CacheRuntimeRangeValue();
  CacheOrderList();
  if (animation) Effect->SyncModifiers(*animation);
}

// The handler may be shared with other effects on the label, so it is destroyed only when the sync
// leaves no modifier. As the sync reads the animation's list, a tweener still active there keeps
// the handler alive.
void TextPerCharEffectData::Remove(TweenAnimation* animation, Engine::Text* text) {
  if (!text) return;
  if (!Effect) Effect = text->Owner().GetComponent<MovraPerCharEffectHandler>();
  if (!Effect) return;
  if (animation) {
    Effect->SyncModifiers(*animation);
  } else {
    TweenAnimation none;
    Effect->SyncModifiers(none);
  }
  if (!Effect->HasModifiers()) Engine::Destroy(*Effect);
}

// Works out the share of the play that one character's own transition takes. In Length mode the
// value counts characters: 2 of 8 gives 0.25, and 12 of 8 is cut to 1. In Percent mode the value
// is used as it is, without a clamp.
void PerCharSettings::CacheRuntimeRangeValue() {
  if (RangeMode == TextRangeMode::Length) {
    const float slice = RangeValue / float(Length);
    // An empty label divides by zero: 0 / 0 is NaN, which clamp would let through, so it becomes
    // 0, while 3 / 0 is infinite and clamps to 1.
    RuntimeRangeValue = std::isnan(slice) ? 0.f : std::clamp(slice, 0.f, 1.f);
  } else if (RangeMode == TextRangeMode::Percent) {
    RuntimeRangeValue = RangeValue;
  }
}

// Builds a random permutation of 0 to Length - 1 by inserting each next number at a random place.
// With {1, 0} in the list, number 2 drawn to place 1 gives {1, 2, 0}. Each number occurs exactly
// once, and a length of 0 leaves the list empty.
void PerCharSettings::DrawOrder(std::vector<int>& list) const {
  list.clear();
  for (int i = 0; i < Length; ++i) list.insert(list.begin() + DrawIndex(int(list.size())), i);
}

void TextPerCharEffectData::CacheOrderList() {
  if (Effect) DrawOrder(Effect->CharacterIndexList);
  CharacterIndexList.clear();
  if (OrderMode == TextOrderMode::SelfRandom) DrawOrder(CharacterIndexList);
}

// The normal order uses no list, so it never asks for a redraw.
bool TextPerCharEffectData::NeedUpdateCharacterIndexList() const {
  if (!Effect) return false;
  switch (OrderMode) {
    case TextOrderMode::UniformRandom: return Effect->Length != int(Effect->CharacterIndexList.size());
    case TextOrderMode::SelfRandom: return Effect->Length != int(CharacterIndexList.size());
    default: return false;
  }
}

// Gives the place of quad q in the order, and that place as a progress from 0 to 1. Here the order
// decides when a quad moves, and Modify always edits quad q itself.
std::pair<int, float> TextPerCharEffectData::GetIndexAndProgress(int q) {
  // A mesh built since the last cache (the label's first one, or a new text) changes the quad count: take it, so
  // that an effect started before its label had a mesh does not keep a length of 0 for the whole play.
  if (Effect && Effect->Length != Length) {
    Length = Effect->Length;
    CacheRuntimeRangeValue();
    // The shared order is drawn once for the new length, by the first effect to see it, so that the label's
    // UniformRandom effects keep sharing one order through the rest of this mesh.
    if (int(Effect->CharacterIndexList.size()) != Length) DrawOrder(Effect->CharacterIndexList);
    // The effect's own order was drawn for the old length and is replaced even when the shared one
    // already fits.
    CharacterIndexList.clear();
    if (OrderMode == TextOrderMode::SelfRandom) DrawOrder(CharacterIndexList);
  } else if (NeedUpdateCharacterIndexList()) {
    // Reached when the count is unchanged but the list in use does not fit it, for example after
    // OrderMode was switched to SelfRandom since the last cache.
    CacheOrderList();
  }
  int index = q;
  if (OrderMode == TextOrderMode::UniformRandom) {
    index = Core::At(Require(Effect.Get()).CharacterIndexList, q);
  } else if (OrderMode == TextOrderMode::SelfRandom) {
    index = Core::At(CharacterIndexList, q);
  }
  // With a length of 5, indices 0, 2 and 4 give 0, 0.5 and 1.
  return {index, float(index) / float(Length - 1)};
}

// Turns the tween's factor t into one character's factor. Each character has a window of width r,
// and progress spreads the window starts over the remaining 1 - r, so the last window ends exactly
// at 1. With r = 0.25 and progress 0.5 the window runs from 0.375 to 0.625, and t = 0.5 evaluates
// the curve at 0.125 / 0.25 = 0.5. With r = 1 all characters move together.
float PerCharSettings::GetFactor(float progress, float t) const {
  const float r = RuntimeRangeValue;
  const float start = (1 - r) * progress;
  // These two tests also cover r = 0, where the effect becomes a step at start and the division
  // below is never reached.
  if (t <= start) return Curve.Evaluate(0);
  if (t >= start + r) return Curve.Evaluate(1);
  return Curve.Evaluate((t - start) / r);
}

void TextPerCharEffectData::SetDirty() {
  if (MovraPerCharEffectHandler* handler = Effect.Get()) handler->SetDirty();
}

void PerCharSettings::Reset() {
  RangeMode = TextRangeMode::Length;
  RangeValue = 1;
  OrderMode = TextOrderMode::Normal;
  Curve = AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
}

template <class Self, class Kind>
void PerCharTweener<Self, Kind>::PreSample() {
  Kind::PreSample();
  EffectData.Cache(this->Animation(), GetTarget());
}

template <class Self, class Kind>
void PerCharTweener<Self, Kind>::OnRemoved() {
  EffectData.Remove(this->Animation(), GetTarget());
}

template <class Self, class Kind>
void PerCharTweener<Self, Kind>::Reset() {
  Kind::Reset();
  EffectData.Reset();
  StoredValue = {};
}

template <class Self, class Kind>
void PerCharTweener<Self, Kind>::Modify(int characterIndex, CharacterQuad& vertices) {
  // This call comes first because it may take a new length and recompute the range value that
  // GetFactor reads below.
  const float progress = EffectData.GetIndexAndProgress(characterIndex).second;
  const ValueType from = this->EnableFromGetter ? this->FromGetter() : this->From;
  const ValueType to = this->EnableToGetter ? this->ToGetter() : this->To;
  // Positions and colours are copied out into separate arrays because Apply takes them as two
  // spans, a form that the text-mesh buffers can supply as well.
  std::array<Vector3, 4> positions;
  std::array<Color32, 4> colors;
  for (size_t k = 0; k < 4; ++k) positions[k] = vertices[k].position, colors[k] = vertices[k].color;
  Apply(from, to, EffectData.GetFactor(progress, this->Factor), positions, colors);
  for (size_t k = 0; k < 4; ++k) vertices[k].position = positions[k], vertices[k].color = colors[k];
}

// Replaces the vertex alpha instead of multiplying it, so a half-transparent label becomes opaque
// where the value is 1. Red, green and blue are kept.
template <class Base>
void AlphaEffect<Base>::Apply(const float& from, const float& to, float f, std::span<Vector3, 4>,
                              std::span<Color32, 4> colors) {
  const float a = from + (to - from) * f;
  for (Color32& vertex : colors) {
    Color color = Read(vertex);
    color.a = a;
    vertex = Write(color);
  }
}

template <class Base>
void ColorEffect<Base>::Apply(const Color& from, const Color& to, float f, std::span<Vector3, 4>,
                              std::span<Color32, 4> colors) {
  // Gradient mode without a gradient set falls back to the blend between from and to.
  const Color c =
      this->ColorMode == ColorMode::Gradient && this->Gradient ? this->Gradient->Evaluate(f) : Color::Lerp(from, to, f);
  for (Color32& vertex : colors) {
    const Color v = Read(vertex);
    // Alpha takes part in each mode. Multiplying by opaque white changes nothing, but Minus with
    // an opaque colour takes 1 from the alpha and leaves the vertex fully transparent.
    switch (Overlay) {
      case ColorOverlayMode::Multiply: vertex = Write(Color{v.r * c.r, v.g * c.g, v.b * c.b, v.a * c.a}); break;
      case ColorOverlayMode::Add: vertex = Write(Color{v.r + c.r, v.g + c.g, v.b + c.b, v.a + c.a}); break;
      case ColorOverlayMode::Minus: vertex = Write(Color{v.r - c.r, v.g - c.g, v.b - c.b, v.a - c.a}); break;
    }
  }
}

template <class Base>
void ColorEffect<Base>::Reset() {
  Base::Reset();
  Overlay = ColorOverlayMode::Multiply;
}

template <class Base>
void GlitchEffect<Base>::Apply(const Vector3& from, const Vector3& to, float f, std::span<Vector3, 4> positions,
                               std::span<Color32, 4>) {
  // The tweened vector is an amplitude per axis, not an offset. One random offset is drawn for the
  // whole quad, so the character jumps without losing its shape, and each call draws anew.
  const Vector3 g = from + (to - from) * f;
  const float x = DrawRange(g.x);
  const float y = DrawRange(g.y);
  const float z = DrawRange(g.z);
  for (Vector3& position : positions) position = position + Vector3{x, y, z};
}

template <class Base>
void PositionEffect<Base>::Apply(const Vector3& from, const Vector3& to, float f, std::span<Vector3, 4> positions,
                                 std::span<Color32, 4>) {
  const Vector3 d = from + (to - from) * f;
  for (Vector3& position : positions) position = position + d;
}

template <class Base>
void RotationEffect<Base>::Apply(const Vector3& from, const Vector3& to, float f, std::span<Vector3, 4> positions,
                                 std::span<Color32, 4>) {
  if (CharacterSpace != CharacterSpaceMode::Character && CharacterSpace != CharacterSpaceMode::Text) return;
  const Vector3 e = from + (to - from) * f;
  // The pivot is taken before the loop, since the loop overwrites the corners it is computed from.
  // In Text space the pivot is the origin of the mesh coordinates, so characters swing around it
  // together.
  const Vector3 c = CharacterSpace == CharacterSpaceMode::Character ? Centre(positions) : Vector3::zero;
  for (Vector3& position : positions) position = InternalExtension::Rotate(position, c, e);
}

template <class Base>
void RotationEffect<Base>::Reset() {
  Base::Reset();
  CharacterSpace = CharacterSpaceMode::Character;
}

// In Character space a corner at x = 12 around a centre of 10 goes to 10 + 2 * 0.5 = 11 at scale
// 0.5. In Text space it goes to 6, so the characters also draw closer to the origin.
template <class Base>
void ScaleEffect<Base>::Apply(const Vector3& from, const Vector3& to, float f, std::span<Vector3, 4> positions,
                              std::span<Color32, 4>) {
  const Vector3 s = from + (to - from) * f;
  if (CharacterSpace == CharacterSpaceMode::Character) {
    const Vector3 c = Centre(positions);
    for (Vector3& position : positions) position = c + Vector3::Scale(position - c, s);
  } else if (CharacterSpace == CharacterSpaceMode::Text) {
    for (Vector3& position : positions) position = Vector3::Scale(position, s);
  }
}

template <class Base>
void ScaleEffect<Base>::Reset() {
  Base::Reset();
  CharacterSpace = CharacterSpaceMode::Character;
}

// Instantiates the handler-facing base and the effect on top of it, because both have their member
// definitions in this source file. A new UI effect needs a row here to link.
#define MOVRA_PER_CHAR(Class, Effect, Base, Kind) \
  template class Base<Class, Kind>;               \
  template class Effect<Base<Class, Kind>>;
MOVRA_PER_CHAR(TweenPerCharAlpha, AlphaEffect, PerCharTweener, TweenValueFloat)
MOVRA_PER_CHAR(TweenPerCharColor, ColorEffect, PerCharTweener, TweenValueColor)
MOVRA_PER_CHAR(TweenPerCharGlitch, GlitchEffect, PerCharTweener, TweenValueVector3)
MOVRA_PER_CHAR(TweenPerCharPosition, PositionEffect, PerCharTweener, TweenValueVector3)
MOVRA_PER_CHAR(TweenPerCharRotation, RotationEffect, PerCharTweener, TweenValueVector3)
MOVRA_PER_CHAR(TweenPerCharScale, ScaleEffect, PerCharTweener, TweenValueVector3)
#undef MOVRA_PER_CHAR
// The text-mesh effects: their base is instantiated with the text-mesh handler.
template class AlphaEffect<GlymaPerCharTweener<TweenGlymaPerCharAlpha, TweenValueFloat>>;
template class ColorEffect<GlymaPerCharTweener<TweenGlymaPerCharColor, TweenValueColor>>;
template class GlitchEffect<GlymaPerCharTweener<TweenGlymaPerCharGlitch, TweenValueVector3>>;
template class PositionEffect<GlymaPerCharTweener<TweenGlymaPerCharPosition, TweenValueVector3>>;
template class RotationEffect<GlymaPerCharTweener<TweenGlymaPerCharRotation, TweenValueVector3>>;
template class ScaleEffect<GlymaPerCharTweener<TweenGlymaPerCharScale, TweenValueVector3>>;

void Describe(TypeBuilder<MovraPerCharEffectHandler>& type) {
  type.Name("MovraPerCharEffectHandler", "Zyn.Movrakit").Module("Zyn").Base<Engine::BaseMeshEffect>();
}

// Describes the four settings only; the length, range share and orders are worked out again by
// Cache.
void Describe(TypeBuilder<TextPerCharEffectData>& type) {
  type.Name("TextPerCharEffectData", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("RangeMode", &TextPerCharEffectData::RangeMode)
      .Field("RangeValue", &TextPerCharEffectData::RangeValue)
      .Field("OrderMode", &TextPerCharEffectData::OrderMode)
      .Field("Curve", &TextPerCharEffectData::Curve);
}

#define MOVRA_DESCRIBE_PER_CHAR(Class, Kind, ...)             \
  void Describe(TypeBuilder<Class>& type) {                   \
    DescribeTweener<Kind>(type, #Class);                      \
    type.Field("EffectData", &Class::EffectData) __VA_ARGS__; \
  }
MOVRA_DESCRIBE_PER_CHAR(TweenPerCharAlpha, TweenValueFloat)
MOVRA_DESCRIBE_PER_CHAR(TweenPerCharColor, TweenValueColor, .Field("Overlay", &TweenPerCharColor::Overlay))
MOVRA_DESCRIBE_PER_CHAR(TweenPerCharGlitch, TweenValueVector3)
MOVRA_DESCRIBE_PER_CHAR(TweenPerCharPosition, TweenValueVector3)
MOVRA_DESCRIBE_PER_CHAR(TweenPerCharRotation, TweenValueVector3,
                        .Field("CharacterSpace", &TweenPerCharRotation::CharacterSpace))
MOVRA_DESCRIBE_PER_CHAR(TweenPerCharScale, TweenValueVector3,
                        .Field("CharacterSpace", &TweenPerCharScale::CharacterSpace))
#undef MOVRA_DESCRIBE_PER_CHAR

}  // namespace Zyn::Movrakit
