/*
 * Animates material values in three ways. Some tweeners read and write a named property directly
 * on a target material. Others go through TweenMaterialData, which picks a renderer's material
 * slot and, by its Mode, writes to a property block, to the renderer's Materials() or to its
 * SharedMaterials(). The last two blend between a Start and an End material and remember the blend
 * factor. In TweenMaterialData the getters pass through Usable and Read, and the setters through
 * Store, which handles the slot checks and the choice of destination.
 */
#include "tween/library/material_tweeners.h"

#include "core/errors.h"

namespace Zyn::Movrakit {

void TweenMaterialData::Cache(Engine::Renderer* renderer) {
  // The block is loaded here only when the renderer changes; Store fetches it again before each
  // write in Property mode.
  if (Renderer.Get() == renderer) return;
  Renderer = renderer;
  if (renderer && Mode == TweenMaterialMode::Property && Index >= 0) renderer->GetPropertyBlock(block_, Index);
}

// Tells whether there is a slot to work on. When it is false the getters return zeros and the
// setters do nothing. An Index past the last slot still passes here and makes Read, Write and
// Store throw.
bool TweenMaterialData::Usable() const {
  return Renderer.Get() && Index >= 0 &&
         (Mode == TweenMaterialMode::Property || Mode == TweenMaterialMode::Instance ||
          Mode == TweenMaterialMode::Shared);
}

// Finds the material the getters read. Instance and Shared use the same accessors as Write, so a
// read looks at the material a write would change. The result may be null for an empty slot, which
// the getters turn into zeros. Call it only after Usable, since the renderer is dereferenced and a
// negative Index is not checked.
const Engine::Material* TweenMaterialData::Read() const {
  Engine::Renderer& renderer = *Renderer;
  if (Index >= renderer.MaterialCount())
    throw IndexOutOfRangeError("the renderer has no material slot " + std::to_string(Index));
  switch (Mode) {
    case TweenMaterialMode::Instance: return renderer.Materials()[size_t(Index)].Get();
    case TweenMaterialMode::Shared: return renderer.SharedMaterials()[size_t(Index)].Get();
    default:
      // What the slot draws, read without giving the renderer copies of its own.
      return renderer.MaterialAt(Index);
  }
}

// Serves the Instance and Shared modes only; Store handles Property itself. The returned pointer
// does not own the material, so use it at once, as Store does, and do not keep it.
Engine::Material* TweenMaterialData::Write() {
  Engine::Renderer& renderer = *Renderer;
  if (Index >= renderer.MaterialCount())
    throw IndexOutOfRangeError("the renderer has no material slot " + std::to_string(Index));
  Ref<Engine::Material> material = Mode == TweenMaterialMode::Instance ? renderer.Materials()[size_t(Index)]
                                                                       : renderer.SharedMaterials()[size_t(Index)];
  return &*material;
}

// Runs apply on the destination that Mode selects. Both branches are compiled for every caller, so
// apply must accept a property block as well as a material; that is why the setters pass lambdas
// taking auto&, and why both types need setters of the same names.
template <class Apply>
void TweenMaterialData::Store(Apply&& apply) {
  if (!Usable()) return;
  if (Mode == TweenMaterialMode::Property) {
    Engine::Renderer& renderer = *Renderer;
    // Property mode does not go through Write, so it needs its own check of the slot.
    if (Index >= renderer.MaterialCount())
      throw IndexOutOfRangeError("the renderer has no material slot " + std::to_string(Index));
    // Fetch, change and put back, in this order: the block then carries the slot's other overrides
    // along, and only the tweened property differs.
    renderer.GetPropertyBlock(block_, Index);
    apply(block_);
    renderer.SetPropertyBlock(block_, Index);
  } else {
    apply(*Write());
  }
}

float TweenMaterialData::GetFloat() const {
  if (!Usable()) return 0;
  const Engine::Material* material = Read();
  return material ? material->GetFloat(Property) : 0;
}

Color TweenMaterialData::GetColor() const {
  if (!Usable()) return Color{0, 0, 0, 0};
  const Engine::Material* material = Read();
  return material ? material->GetColor(Property) : Color{0, 0, 0, 0};
}

Vector4 TweenMaterialData::GetVector() const {
  if (!Usable()) return Vector4{0, 0, 0, 0};
  const Engine::Material* material = Read();
  return material ? material->GetVector(Property) : Vector4{0, 0, 0, 0};
}

void TweenMaterialData::SetFloat(float value) {
  Store([&](auto& to) { to.SetFloat(Property, value); });
}

void TweenMaterialData::SetColor(const Color& value) {
  Store([&](auto& to) { to.SetColor(Property, value); });
}

void TweenMaterialData::SetVector(const Vector4& value) {
  Store([&](auto& to) { to.SetVector(Property, value); });
}

void TweenMaterialData::Reset() {
  Mode = TweenMaterialMode::Property;
  // No slot is chosen, so Usable stays false and the data does nothing until Index is set to 0 or
  // more.
  Index = -1;
  Property.clear();
  block_.Clear();
}

float TweenMaterialFloat::Value() const { return Target().GetFloat(Property); }
void TweenMaterialFloat::SetValue(const float& value) { Target().SetFloat(Property, value); }

float TweenMaterialAlpha::Value() const { return Target().GetColor(Property).a; }
void TweenMaterialAlpha::SetValue(const float& value) {
  // The colour is read afresh on each write, so changes made meanwhile to red, green and blue
  // survive. Writing 0.5 over (0.2, 0.4, 0.6, 1) stores (0.2, 0.4, 0.6, 0.5).
  Color color = Target().GetColor(Property);
  color.a = value;
  Target().SetColor(Property, color);
}

Color TweenMaterialColor::Value() const { return Target().GetColor(Property); }
void TweenMaterialColor::SetValue(const Color& value) { Target().SetColor(Property, value); }

Vector4 TweenMaterialVector4::Value() const { return Target().GetVector(Property); }
void TweenMaterialVector4::SetValue(const Vector4& value) { Target().SetVector(Property, value); }

Vector2 TweenMaterialOffset::Value() const { return Target().GetTextureOffset(Property); }
void TweenMaterialOffset::SetValue(const Vector2& value) { Target().SetTextureOffset(Property, value); }

Vector2 TweenMaterialTilling::Value() const { return Target().GetTextureScale(Property); }
void TweenMaterialTilling::SetValue(const Vector2& value) { Target().SetTextureScale(Property, value); }

float TweenMaterialPropertyFloat::Value() const { return Data().GetFloat(); }
void TweenMaterialPropertyFloat::SetValue(const float& value) { Data().SetFloat(value); }

float TweenMaterialPropertyAlpha::Value() const { return Data().GetColor().a; }
void TweenMaterialPropertyAlpha::SetValue(const float& value) {
  TweenMaterialData& data = Data();
  // Without a usable slot this gives a zero colour, but the SetColor below is then dropped as
  // well, so that zero is not written anywhere.
  Color color = data.GetColor();
  color.a = value;
  data.SetColor(color);
}

Color TweenMaterialPropertyColor::Value() const { return Data().GetColor(); }
void TweenMaterialPropertyColor::SetValue(const Color& value) { Data().SetColor(value); }

Vector4 TweenMaterialPropertyVector4::Value() const { return Data().GetVector(); }
void TweenMaterialPropertyVector4::SetValue(const Vector4& value) { Data().SetVector(value); }

Vector4 TweenMaterialPropertyTexture::Value() const { return Data().GetVector(); }
void TweenMaterialPropertyTexture::SetValue(const Vector4& value) { Data().SetVector(value); }
void TweenMaterialPropertyTexture::Reset() {
  RendererMaterialTweener::Reset();
  // Set after the base Reset so that these defaults win. The first two components stay at 1 while
  // the last two run from 0 to 1, which makes a linear run pass {1, 1, 0.5, 0.5} half-way.
  From = Vector4{1, 1, 0, 0};
  To = Vector4{1, 1, 1, 1};
}

void TweenMaterial::SetValue(const float& value) {
  // A blended material does not tell which factor produced it, so the factor is kept here.
  StoredValue = value;
  // Start and End must both be set before the first write, because Reset leaves them null.
  Target().Lerp(*Start, *End, value);
}

void TweenMaterial::Reset() {
  TweenValueFloat::Reset();
  StoredValue = 0;
  Start = nullptr;
  End = nullptr;
}

void TweenMaterialProperties::SetValue(const float& value) {
  StoredValue = value;
  Engine::Renderer& renderer = Target();
  // Unlike TweenMaterialData, which ignores a negative Index, this throws for the -1 that Reset
  // leaves, so a slot must be chosen before the first write.
  if (MaterialIndex < 0 || MaterialIndex >= renderer.MaterialCount()) {
    throw IndexOutOfRangeError("the renderer has no material slot " + std::to_string(MaterialIndex));
  }
  renderer.Materials()[size_t(MaterialIndex)]->Lerp(*Start, *End, value);
}

void TweenMaterialProperties::Reset() {
  TweenValueFloat::Reset();
  StoredValue = 0;
  MaterialIndex = -1;
  Start = nullptr;
  End = nullptr;
}

// Not a tweener, so it names its type and module itself rather than through DescribeTweener. Only
// the settings are described; the renderer and the block are filled in at run time by Cache.
void Describe(TypeBuilder<TweenMaterialData>& type) {
  type.Name("TweenMaterialData", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("Mode", &TweenMaterialData::Mode)
      .Field("Index", &TweenMaterialData::Index)
      .Field("Property", &TweenMaterialData::Property);
}

// Serves the tweeners that hold Property themselves; those working on a renderer's slot describe
// MaterialData instead, which brings its own Property.
#define MOVRA_NAMED(Class, Kind)              \
  void Describe(TypeBuilder<Class>& type) {   \
    DescribeTweener<Kind>(type, #Class);      \
    type.Field("Property", &Class::Property); \
  }
MOVRA_NAMED(TweenMaterialFloat, TweenValueFloat)
MOVRA_NAMED(TweenMaterialAlpha, TweenValueFloat)
MOVRA_NAMED(TweenMaterialColor, TweenValueColor)
MOVRA_NAMED(TweenMaterialVector4, TweenValueVector4)
MOVRA_NAMED(TweenMaterialOffset, TweenValueVector2)
MOVRA_NAMED(TweenMaterialTilling, TweenValueVector2)
#define MOVRA_SLOT(Class, Kind)                       \
  void Describe(TypeBuilder<Class>& type) {           \
    DescribeTweener<Kind>(type, #Class);              \
    type.Field("MaterialData", &Class::MaterialData); \
  }
MOVRA_SLOT(TweenMaterialPropertyFloat, TweenValueFloat)
MOVRA_SLOT(TweenMaterialPropertyAlpha, TweenValueFloat)
MOVRA_SLOT(TweenMaterialPropertyColor, TweenValueColor)
MOVRA_SLOT(TweenMaterialPropertyVector4, TweenValueVector4)
MOVRA_SLOT(TweenMaterialPropertyTexture, TweenValueVector4)
#undef MOVRA_SLOT
#undef MOVRA_NAMED

void Describe(TypeBuilder<TweenMaterial>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenMaterial");
  type.Field("Start", &TweenMaterial::Start).Field("End", &TweenMaterial::End);
}

void Describe(TypeBuilder<TweenMaterialProperties>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenMaterialProperties");
  type.Field("MaterialIndex", &TweenMaterialProperties::MaterialIndex)
      .Field("Start", &TweenMaterialProperties::Start)
      .Field("End", &TweenMaterialProperties::End);
}

}  // namespace Zyn::Movrakit
