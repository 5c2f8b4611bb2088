/*
 * Applies per-character effects to text-mesh labels by editing the label's mesh buffers in place.
 * When a tweener is about to play, PreSample calls Cache, which finds or adds the label's single
 * handler, measures the label, draws the random orders and hands the handler its list of
 * modifiers. From then on OnFrame drives the work: it calls each tweener's ModifyGeometry or
 * ModifyColor, which pick a quad and pass it to the effect's Apply. The handler and the effects
 * share the handler's CharacterIndexList, whose size also tells OnFrame whether the cached state
 * still fits the mesh. Removing a tweener syncs the list again and destroys a handler left without
 * modifiers.
 */
#include "tween/text/glyma_per_char_effects.h"

#include <array>

#include "core/errors.h"
#include "engine/scene/scene_object.h"

namespace Zyn::Movrakit {

// The label is looked up on first use and kept; while none is found, each call searches again.
Engine::TextMeshLabel* MovraGlymaPerCharEffectHandler::Text() {
  if (!text_) text_ = Owner().GetComponent<Engine::TextMeshLabel>();
  return text_.Get();
}

// Four vertices make one quad, so a first buffer of 32 vertices gives a length of 8.
int MovraGlymaPerCharEffectHandler::Length() {
  Engine::TextMeshLabel* text = Text();
  if (!text) return 0;
  const auto& buffers = text->TextInfo().meshInfo;
  return buffers.empty() ? 0 : int(buffers.front().vertices.size() / 4);
}

// Rebuilds the list from scratch, so that several effects caching in the same play do not enter a
// tweener twice. Syncing with another animation replaces the former one's modifiers. The list
// keeps the order of TweenerList, and effects on the same quad build on one another in that order.
// Weak pointers keep the handler from prolonging a tweener's life.
void MovraGlymaPerCharEffectHandler::SyncModifiers(TweenAnimation& animation) {
  Animation = &animation;
  modifiers_.clear();
  Engine::TextMeshLabel* text = Text();
  for (const std::shared_ptr<Tweener>& tweener : animation.TweenerList) {
    if (!tweener->Active) continue;
    auto* modifier = dynamic_cast<IGlymaCharacterModifier*>(tweener.get());
    if (modifier && modifier->GetTarget() == text) modifiers_.push_back(tweener);
  }
}

void MovraGlymaPerCharEffectHandler::OnFrame() {
  Engine::TextMeshLabel* text = Text();
  if (!text) return;
  if (Length() != int(CharacterIndexList.size())) return;
  // The modifiers edit the buffers in place, so each frame has to start from a fresh mesh;
  // otherwise a position offset would add up frame after frame.
  text->ForceMeshUpdate(true, false);
  ChangeGeometry = false;
  ChangeColor = false;
  auto& buffers = text->TextInfo().meshInfo;
  for (Engine::TextMeshInfo& buffer : buffers) {
    const size_t n = buffer.vertices.size();
    int c = 0;
    for (size_t off = 0; off < n; off += 4, ++c) {
      // Progress follows the walk index, not the quad that the order picks. With 8 quads, walk
      // index 2 gives 8 / 32 = 0.25 and the last one 28 / 32 = 0.875, so 1 is never reached. Both
      // c and the progress start over in each buffer.
      const float progress = float(off) / float(n);
      // The try block spans the whole modifier loop: after a throw the remaining modifiers skip
      // this index, while edits already made by earlier ones stay in the buffer.
      try {
        for (const std::weak_ptr<Tweener>& held : modifiers_) {
          const std::shared_ptr<Tweener> tweener = held.lock();
          if (!tweener) continue;
          // The reference cast succeeds because SyncModifiers stores only tweeners that passed the
          // same cast.
          auto& modifier = dynamic_cast<IGlymaCharacterModifier&>(*tweener);
          if (modifier.ChangeGeometry()) {
            modifier.ModifyGeometry(c, buffer.vertices, progress);
            ChangeGeometry = true;
          }
          if (modifier.ChangeColor()) {
            modifier.ModifyColor(c, buffer.colors32, progress);
            ChangeColor = true;
          }
        }
      } catch (const std::exception&) {
        // One index's failure leaves the others drawn.
      }
    }
  }
  if (ChangeGeometry) {
    for (size_t i = 0; i < buffers.size(); ++i) text->UpdateGeometry(int(i));
    ChangeGeometry = false;
  }
  if (ChangeColor) {
    text->UpdateVertexData();
    ChangeColor = false;
  }
}

// The order of steps matters: Length has to be set before the range value, which may divide by it,
// and before the orders, which hold Length entries. Each effect that caches redraws the shared
// order, so the label's UniformRandom effects all use the last one drawn.
void GlymaPerCharEffectData::Cache(TweenAnimation* animation, Engine::TextMeshLabel* text) {
  if (!text) return;
  Text = text;
  if (!Effect) {
    auto* handler = text->Owner().GetComponent<MovraGlymaPerCharEffectHandler>();
    Effect = handler ? handler : &text->Owner().AddComponent<MovraGlymaPerCharEffectHandler>();
  }
  Length = Effect->Length();
  CacheRuntimeRangeValue();
  CacheOrderList();
  if (animation) Effect->SyncModifiers(*animation);
}

// A tweener that is still active and listed in the animation is picked up again by the sync, so it
// must be out of the list or inactive for the handler to let go of it. Without an animation, an
// empty one is used, which clears the list.
void GlymaPerCharEffectData::Remove(TweenAnimation* animation, Engine::TextMeshLabel* text) {
  if (!text) return;
  if (!Effect) Effect = text->Owner().GetComponent<MovraGlymaPerCharEffectHandler>();
  if (!Effect) return;
  TweenAnimation none;
  Effect->SyncModifiers(animation ? *animation : none);
  if (!Effect->HasModifiers()) Engine::Destroy(*Effect);
}

void GlymaPerCharEffectData::CacheOrderList() {
  // Drawn in every order mode, even Normal, because OnFrame compares this list's size with the
  // label's length and skips the frame when they differ.
  if (Effect) DrawOrder(Effect->CharacterIndexList);
  CharacterIndexList.clear();
  if (OrderMode == TextOrderMode::SelfRandom) DrawOrder(CharacterIndexList);
}

// With a drawn order of {2, 0, 1}, walk index 0 edits quad 2. The normal order returns c unchecked
// and leaves the bounds to QuadAt.
int GlymaPerCharEffectData::GetStartIndex(int c) const {
  switch (OrderMode) {
    case TextOrderMode::UniformRandom: return Core::At(Require(Effect.Get()).CharacterIndexList, c);
    case TextOrderMode::SelfRandom: return Core::At(CharacterIndexList, c);
    default: return c;
  }
}

template <class Self, class Kind>
void GlymaPerCharTweener<Self, Kind>::PreSample() {
  Kind::PreSample();
  EffectData.Cache(this->Animation(), GetTarget());
}

template <class Self, class Kind>
void GlymaPerCharTweener<Self, Kind>::OnRemoved() {
  EffectData.Remove(this->Animation(), GetTarget());
}

// Restores the settings only; the handler reference and the drawn orders stay until the next
// Cache.
template <class Self, class Kind>
void GlymaPerCharTweener<Self, Kind>::Reset() {
  Kind::Reset();
  EffectData.Reset();
  StoredValue = {};
}

namespace {
// The quad of four starting at vertex 4 × start; IndexOutOfRangeError past the buffer.
template <class T>
std::span<T, 4> QuadAt(std::vector<T>& list, int start) {
  // The sign is tested first, since a negative start would wrap to a huge size_t. With 8 vertices,
  // start 1 needs 1 * 4 + 4 = 8 and passes, while start 2 needs 12 and throws.
  if (start < 0 || size_t(start) * 4 + 4 > list.size()) throw IndexOutOfRangeError("no such quad in the buffer");
  return std::span<T, 4>(list.data() + size_t(start) * 4, 4);
}
}  // namespace

// Enabled getters are asked again for every quad, so a moving end value is followed during the
// play.
template <class Self, class Kind>
void GlymaPerCharTweener<Self, Kind>::ModifyGeometry(int c, std::vector<Vector3>& vertices, float progress) {
  // Apply takes positions and colours together; this spare array stands in for the half that is
  // not edited here.
  std::array<Color32, 4> unused;
  Apply(this->EnableFromGetter ? this->FromGetter() : this->From, this->EnableToGetter ? this->ToGetter() : this->To,
        FactorAt(progress), QuadAt(vertices, EffectData.GetStartIndex(c)), unused);
}

template <class Self, class Kind>
void GlymaPerCharTweener<Self, Kind>::ModifyColor(int c, std::vector<Color32>& colors, float progress) {
  std::array<Vector3, 4> unused;
  Apply(this->EnableFromGetter ? this->FromGetter() : this->From, this->EnableToGetter ? this->ToGetter() : this->To,
        FactorAt(progress), unused, QuadAt(colors, EffectData.GetStartIndex(c)));
}

// The member templates are defined in this source file, so other sources can link to them only
// through these instantiations. A new effect class needs a line here and one for its effect base
// in per_char_effects.cpp.
template class GlymaPerCharTweener<TweenGlymaPerCharAlpha, TweenValueFloat>;
template class GlymaPerCharTweener<TweenGlymaPerCharColor, TweenValueColor>;
template class GlymaPerCharTweener<TweenGlymaPerCharGlitch, TweenValueVector3>;
template class GlymaPerCharTweener<TweenGlymaPerCharPosition, TweenValueVector3>;
template class GlymaPerCharTweener<TweenGlymaPerCharRotation, TweenValueVector3>;
template class GlymaPerCharTweener<TweenGlymaPerCharScale, TweenValueVector3>;

void Describe(TypeBuilder<MovraGlymaPerCharEffectHandler>& type) {
  type.Name("MovraGlymaPerCharEffectHandler", "Zyn.Movrakit").Module("Zyn").Base<Engine::Behaviour>();
}

// Only the settings are described. The label, handler, length and orders are runtime state that
// Cache fills in.
void Describe(TypeBuilder<GlymaPerCharEffectData>& type) {
  type.Name("GlymaPerCharEffectData", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("RangeMode", &GlymaPerCharEffectData::RangeMode)
      .Field("RangeValue", &GlymaPerCharEffectData::RangeValue)
      .Field("OrderMode", &GlymaPerCharEffectData::OrderMode)
      .Field("Curve", &GlymaPerCharEffectData::Curve);
}

// The variadic tail chains extra Field calls after EffectData and is empty for effects without
// settings of their own.
#define MOVRA_DESCRIBE_PER_CHAR(Class, Kind, ...)             \
  void Describe(TypeBuilder<Class>& type) {                   \
    DescribeTweener<Kind>(type, #Class);                      \
    type.Field("EffectData", &Class::EffectData) __VA_ARGS__; \
  }
MOVRA_DESCRIBE_PER_CHAR(TweenGlymaPerCharAlpha, TweenValueFloat)
MOVRA_DESCRIBE_PER_CHAR(TweenGlymaPerCharColor, TweenValueColor, .Field("Overlay", &TweenGlymaPerCharColor::Overlay))
MOVRA_DESCRIBE_PER_CHAR(TweenGlymaPerCharGlitch, TweenValueVector3)
MOVRA_DESCRIBE_PER_CHAR(TweenGlymaPerCharPosition, TweenValueVector3)
MOVRA_DESCRIBE_PER_CHAR(TweenGlymaPerCharRotation, TweenValueVector3,
                        .Field("CharacterSpace", &TweenGlymaPerCharRotation::CharacterSpace))
MOVRA_DESCRIBE_PER_CHAR(TweenGlymaPerCharScale, TweenValueVector3,
                        .Field("CharacterSpace", &TweenGlymaPerCharScale::CharacterSpace))
#undef MOVRA_DESCRIBE_PER_CHAR

}  // namespace Zyn::Movrakit
