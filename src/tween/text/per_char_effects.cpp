#include "tween/text/per_char_effects.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/errors.h"
#include "engine/scene/scene_object.h"
#include "tween/engine/internal_extension.h"

namespace Zyn::Movrakit {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(20240603u);
  return generator;
}

int DrawIndex(int count) { return std::uniform_int_distribution<int>(0, count)(Generator()); }

float DrawRange(float amplitude) {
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

Vector3 Centre(const CharacterQuad& quad) {
  return (quad[0].position + quad[1].position + quad[2].position + quad[3].position) / 4.f;
}

}  // namespace

Engine::Text* MovraPerCharEffectHandler::Text() {
  if (!text_) text_ = Owner().GetComponent<Engine::Text>();
  return text_.Get();
}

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
  if (count == 0 || !IsActiveAndEnabled()) {
    mesh.Clear();
    return;
  }
  if (count / 4 != Length) Length = count / 4;
  CharacterQuad quad;
  for (int v = 0; v + 3 < count; v += 4) {
    for (int k = 0; k < 4; ++k) mesh.PopulateUIVertex(quad[size_t(k)], v + k);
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
  CacheRuntimeRangeValue();
  if (!Effect) {
    auto* handler = text->Owner().GetComponent<MovraPerCharEffectHandler>();
    Effect = handler ? handler : &text->Owner().AddComponent<MovraPerCharEffectHandler>();
  }
  Length = Effect->Length;
  CacheRuntimeRangeValue();
  CacheOrderList();
  if (animation) Effect->SyncModifiers(*animation);
}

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

void TextPerCharEffectData::CacheRuntimeRangeValue() {
  if (!Text) return;
  if (RangeMode == TextRangeMode::Length) {
    const float slice = RangeValue / float(Length);
    RuntimeRangeValue = std::isnan(slice) ? 0.f : std::clamp(slice, 0.f, 1.f);
  } else if (RangeMode == TextRangeMode::Percent) {
    RuntimeRangeValue = RangeValue;
  }
}

void TextPerCharEffectData::CacheOrderList() {
  const auto draw = [this](std::vector<int>& list) {
    list.clear();
    for (int i = 0; i < Length; ++i) list.insert(list.begin() + DrawIndex(int(list.size())), i);
  };
  if (Effect) draw(Effect->CharacterIndexList);
  CharacterIndexList.clear();
  if (OrderMode == TextOrderMode::SelfRandom) draw(CharacterIndexList);
}

bool TextPerCharEffectData::NeedUpdateCharacterIndexList() const {
  if (!Effect) return false;
  switch (OrderMode) {
    case TextOrderMode::UniformRandom: return Effect->Length != int(Effect->CharacterIndexList.size());
    case TextOrderMode::SelfRandom: return Effect->Length != int(CharacterIndexList.size());
    default: return false;
  }
}

std::pair<int, float> TextPerCharEffectData::GetIndexAndProgress(int q) {
  if (NeedUpdateCharacterIndexList()) CacheOrderList();
  int index = q;
  if (OrderMode == TextOrderMode::UniformRandom) {
    index = Core::At(Require(Effect.Get()).CharacterIndexList, q);
  } else if (OrderMode == TextOrderMode::SelfRandom) {
    index = Core::At(CharacterIndexList, q);
  }
  return {index, float(index) / float(Length - 1)};
}

float TextPerCharEffectData::GetFactor(float progress, float t) const {
  const float r = RuntimeRangeValue;
  const float start = (1 - r) * progress;
  if (t <= start) return Curve.Evaluate(0);
  if (t >= start + r) return Curve.Evaluate(1);
  return Curve.Evaluate((t - start) / r);
}

void TextPerCharEffectData::SetDirty() {
  if (MovraPerCharEffectHandler* handler = Effect.Get()) handler->SetDirty();
}

void TextPerCharEffectData::Reset() {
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
}

template <class Self, class Kind>
void PerCharTweener<Self, Kind>::Modify(int characterIndex, CharacterQuad& vertices) {
  const float progress = EffectData.GetIndexAndProgress(characterIndex).second;
  const ValueType from = this->EnableFromGetter ? this->FromGetter() : this->From;
  const ValueType to = this->EnableToGetter ? this->ToGetter() : this->To;
  Apply(from, to, EffectData.GetFactor(progress, this->Factor), vertices);
}

template class PerCharTweener<TweenPerCharAlpha, TweenValueFloat>;
template class PerCharTweener<TweenPerCharColor, TweenValueColor>;
template class PerCharTweener<TweenPerCharGlitch, TweenValueVector3>;
template class PerCharTweener<TweenPerCharPosition, TweenValueVector3>;
template class PerCharTweener<TweenPerCharRotation, TweenValueVector3>;
template class PerCharTweener<TweenPerCharScale, TweenValueVector3>;

void TweenPerCharAlpha::Apply(const float& from, const float& to, float f, CharacterQuad& vertices) {
  const float a = from + (to - from) * f;
  for (Engine::UIVertex& vertex : vertices) {
    Color color = Read(vertex.color);
    color.a = a;
    vertex.color = Write(color);
  }
}

void TweenPerCharColor::Apply(const Color& from, const Color& to, float f, CharacterQuad& vertices) {
  const Color c = ColorMode == ColorMode::Gradient && Gradient ? Gradient->Evaluate(f) : Color::Lerp(from, to, f);
  for (Engine::UIVertex& vertex : vertices) {
    const Color v = Read(vertex.color);
    switch (Overlay) {
      case ColorOverlayMode::Multiply: vertex.color = Write(Color{v.r * c.r, v.g * c.g, v.b * c.b, v.a * c.a}); break;
      case ColorOverlayMode::Add: vertex.color = Write(Color{v.r + c.r, v.g + c.g, v.b + c.b, v.a + c.a}); break;
      case ColorOverlayMode::Minus: vertex.color = Write(Color{v.r - c.r, v.g - c.g, v.b - c.b, v.a - c.a}); break;
    }
  }
}

void TweenPerCharColor::Reset() {
  PerCharTweener::Reset();
  Overlay = ColorOverlayMode::Multiply;
}

void TweenPerCharGlitch::Apply(const Vector3& from, const Vector3& to, float f, CharacterQuad& vertices) {
  const Vector3 g = from + (to - from) * f;
  const float x = DrawRange(g.x);
  const float y = DrawRange(g.y);
  const float z = DrawRange(g.z);
  for (Engine::UIVertex& vertex : vertices) vertex.position = vertex.position + Vector3{x, y, z};
}

void TweenPerCharPosition::Apply(const Vector3& from, const Vector3& to, float f, CharacterQuad& vertices) {
  const Vector3 d = from + (to - from) * f;
  for (Engine::UIVertex& vertex : vertices) vertex.position = vertex.position + d;
}

void TweenPerCharRotation::Apply(const Vector3& from, const Vector3& to, float f, CharacterQuad& vertices) {
  if (CharacterSpace != CharacterSpaceMode::Character && CharacterSpace != CharacterSpaceMode::Text) return;
  const Vector3 e = from + (to - from) * f;
  const Vector3 c = CharacterSpace == CharacterSpaceMode::Character ? Centre(vertices) : Vector3::zero;
  for (Engine::UIVertex& vertex : vertices) vertex.position = InternalExtension::Rotate(vertex.position, c, e);
}

void TweenPerCharRotation::Reset() {
  PerCharTweener::Reset();
  CharacterSpace = CharacterSpaceMode::Character;
}

void TweenPerCharScale::Apply(const Vector3& from, const Vector3& to, float f, CharacterQuad& vertices) {
  const Vector3 s = from + (to - from) * f;
  if (CharacterSpace == CharacterSpaceMode::Character) {
    const Vector3 c = Centre(vertices);
    for (Engine::UIVertex& vertex : vertices) vertex.position = c + Vector3::Scale(vertex.position - c, s);
  } else if (CharacterSpace == CharacterSpaceMode::Text) {
    for (Engine::UIVertex& vertex : vertices) vertex.position = Vector3::Scale(vertex.position, s);
  }
}

void TweenPerCharScale::Reset() {
  PerCharTweener::Reset();
  CharacterSpace = CharacterSpaceMode::Character;
}

void Describe(TypeBuilder<MovraPerCharEffectHandler>& type) {
  type.Name("MovraPerCharEffectHandler", "Zyn.Movrakit").Module("Zyn").Base<Engine::BaseMeshEffect>();
}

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
