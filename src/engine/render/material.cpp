/*
 * Stores shader properties, keywords and the render queue of materials. Names become integer ids
 * through a process-wide table, and MaterialProperties keeps one entry per id. Material's setters
 * write an entry and raise version_; its numeric getters fall back to DefaultOf when there is no
 * entry, which MaterialPropertyBlock's getters do not. Derive compares version_ to learn whether
 * the cached queue and alpha-test flag are stale, so new code that changes properties_ or
 * keywords_ must raise it too.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "core/errors.h"
#include "core/maths/mathf.h"
#include "core/type_builder.h"
#include "engine/render/texture.h"

namespace Engine {

namespace {

// A two-way table: `ids` gives a name's number, and `names` is indexed by that number. Place 0 is
// taken by an empty name from the start, so ids handed out begin at 1. `mutex` guards both
// containers, which must grow together.
struct PropertyNames {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names{""};
};

PropertyNames& Names() {
  // Never destroyed, so names can still be looked up while other static objects are being torn
  // down.
  static auto* names = new PropertyNames;
  return *names;
}

/// What an unset well-known property reads as.
Vector4 DefaultOf(int id) {
  static const int mode = ShaderProperty::Mode(), dst = ShaderProperty::DstBlend();
  if (id == mode || id == dst) return {};
  if (id == ShaderProperty::Color() || id == ShaderProperty::TintColor()) return {1, 1, 1, 1};
  if (id == ShaderProperty::MainTexST()) return {1, 1, 0, 0};
  if (id == ShaderProperty::Cutoff()) return {0.5f, 0, 0, 0};
  if (id == ShaderProperty::Glossiness()) return {0.15f, 0, 0, 0};
  if (id == ShaderProperty::SrcBlend()) return {1, 0, 0, 0};
  if (id == ShaderProperty::ZWrite()) return {1, 0, 0, 0};
  if (id == ShaderProperty::EmissionColor()) return {0, 0, 0, 0};
  const std::string& name = PropertyName(id);
  // Texture scale and offset pairs read as scale 1 and offset 0 for whatever texture name stands
  // before the suffix. The length test leaves out a bare "_ST".
  if (name.size() > 3 && name.ends_with("_ST")) return {1, 1, 0, 0};
  return {};
}

Color ToColor(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
Vector4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }

std::string StName(std::string_view texture) { return std::string(texture) + "_ST"; }

}  // namespace

int PropertyToId(std::string_view name) {
  PropertyNames& names = Names();
  // Search and insertion share one lock, so two threads asking for the same new name get the same
  // id. Ids follow the order of first use and may differ between runs: store names, not ids.
  std::lock_guard lock(names.mutex);
  auto found = names.ids.find(std::string(name));
  if (found != names.ids.end()) return found->second;
  const int id = static_cast<int>(names.names.size());
  names.names.emplace_back(name);
  names.ids.emplace(std::string(name), id);
  return id;
}

const std::string& PropertyName(int id) {
  PropertyNames& names = Names();
  std::lock_guard lock(names.mutex);
  // An id that was never handed out gives the empty name, not an exception.
  if (id <= 0 || id >= static_cast<int>(names.names.size())) return names.names[0];
  return names.names[size_t(id)];
}

// Defines one accessor per well-known name. The local static looks the name up on the first call;
// later calls return the kept id without taking the table's lock.
#define SWEEP_PROPERTY(Function, Text)        \
  int ShaderProperty::Function() {            \
    static const int id = PropertyToId(Text); \
    return id;                                \
  }
SWEEP_PROPERTY(Color, "_Color")
SWEEP_PROPERTY(MainTex, "_MainTex")
SWEEP_PROPERTY(MainTexST, "_MainTex_ST")
SWEEP_PROPERTY(EmissionColor, "_EmissionColor")
SWEEP_PROPERTY(Glossiness, "_Glossiness")
SWEEP_PROPERTY(Cutoff, "_Cutoff")
SWEEP_PROPERTY(Mode, "_Mode")
SWEEP_PROPERTY(SrcBlend, "_SrcBlend")
SWEEP_PROPERTY(DstBlend, "_DstBlend")
SWEEP_PROPERTY(ZWrite, "_ZWrite")
SWEEP_PROPERTY(TintColor, "_TintColor")
#undef SWEEP_PROPERTY

// Properties.

MaterialProperties::Entry& MaterialProperties::Slot(int id, Kind kind) {
  // The setters all come through here, which keeps ids unique in entries_. Setting an id again as
  // another kind changes the entry in place: a float later set as a texture still holds its old
  // `value` beside the texture.
  for (Entry& entry : entries_) {
    if (entry.id == id) {
      entry.kind = kind;
      return entry;
    }
  }
  // The reference is good only until the next entry is added, since the vector may then move its
  // contents. The setters use it at once.
  Entry& made = entries_.emplace_back();
  made.id = id;
  made.kind = kind;
  return made;
}

void MaterialProperties::SetFloat(int id, float value) { Slot(id, Kind::Float).value = {value, 0, 0, 0}; }
void MaterialProperties::SetColor(int id, const Color& value) { Slot(id, Kind::Color).value = ToVector(value); }
void MaterialProperties::SetVector(int id, const Vector4& value) { Slot(id, Kind::Vector).value = value; }
void MaterialProperties::SetTexture(int id, Ref<Engine::Texture> texture) { Slot(id, Kind::Texture).texture = texture; }

const MaterialProperties::Entry* MaterialProperties::Find(int id) const {
  for (const Entry& entry : entries_)
    if (entry.id == id) return &entry;
  return nullptr;
}

// Material.

Material::Material(std::string shaderName) : shader(std::move(shaderName)), colorId_(ShaderProperty::Color()) {}

// Members are listed by hand, so a new one that should travel with a copy must be added here.
// version_ and the values Derive caches are left out.
Material::Material(const Material& other)
    : Asset(other),
      shader(other.shader),
      renderQueue(other.renderQueue),
      enableInstancing(other.enableInstancing),
      colorId_(other.colorId_),
      properties_(other.properties_),
      keywords_(other.keywords_) {}

Material::~Material() = default;

bool Material::HasProperty(std::string_view name) const { return properties_.Has(PropertyToId(name)); }

void Material::SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
void Material::SetFloat(int id, float value) {
  properties_.SetFloat(id, value);
  ++version_;
}
float Material::GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
// The entry's kind is not checked: a property stored as a colour reads as its red component.
float Material::GetFloat(int id) const {
  const auto* entry = properties_.Find(id);
  return entry ? entry->value.x : DefaultOf(id).x;
}
int Material::GetInt(std::string_view name) const {
  const float value = GetFloat(name);
  // NaN, infinities and values near or beyond the range of int read as 0, since converting them
  // would not give a meaningful int. Others round to the nearest, halves away from zero: 2.5 gives
  // 3 and -2.5 gives -3.
  if (!std::isfinite(value) || std::abs(value) > 2e9f) return 0;
  return static_cast<int>(std::lround(value));
}

void Material::SetColor(std::string_view name, const Color& value) { SetColor(PropertyToId(name), value); }
void Material::SetColor(int id, const Color& value) {
  properties_.SetColor(id, value);
  ++version_;
}
Color Material::GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
Color Material::GetColor(int id) const {
  const auto* entry = properties_.Find(id);
  return ToColor(entry ? entry->value : DefaultOf(id));
}

void Material::SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyToId(name), value); }
void Material::SetVector(int id, const Vector4& value) {
  properties_.SetVector(id, value);
  ++version_;
}
Vector4 Material::GetVector(std::string_view name) const { return GetVector(PropertyToId(name)); }
Vector4 Material::GetVector(int id) const {
  const auto* entry = properties_.Find(id);
  return entry ? entry->value : DefaultOf(id);
}

void Material::SetTexture(std::string_view name, Ref<Engine::Texture> texture) {
  properties_.SetTexture(PropertyToId(name), texture);
  ++version_;
}
Ref<Engine::Texture> Material::GetTexture(std::string_view name) const {
  const auto* entry = properties_.Find(PropertyToId(name));
  return entry ? entry->texture : Ref<Engine::Texture>();
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  // Scale (x, y) and offset (z, w) share one vector, so the half not being set has to be read
  // first. On a texture with neither set, an offset of (0.5, 0) stores (1, 1, 0.5, 0), with the
  // scale coming from DefaultOf.
  Vector4 st = GetVector(StName(name));
  SetVector(StName(name), {st.x, st.y, offset.x, offset.y});
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
  const Vector4 st = GetVector(StName(name));
  return {st.z, st.w};
}
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  Vector4 st = GetVector(StName(name));
  SetVector(StName(name), {scale.x, scale.y, st.z, st.w});
}
Vector2 Material::GetTextureScale(std::string_view name) const {
  const Vector4 st = GetVector(StName(name));
  return {st.x, st.y};
}

void Material::EnableKeyword(std::string_view keyword) {
  // Keeps each keyword in the list once, which lets DisableKeyword stop after a single erase. An
  // unchanged list also leaves version_ alone, so Derive has nothing to redo.
  if (IsKeywordEnabled(keyword)) return;
  keywords_.emplace_back(keyword);
  ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
  auto found = std::find(keywords_.begin(), keywords_.end(), keyword);
  if (found == keywords_.end()) return;
  keywords_.erase(found);
  ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::SetRenderingMode(RenderingMode mode) {
  SetFloat(ShaderProperty::Mode(), float(int(mode)));
  struct Row {
    int source, destination, zWrite;
    bool test, blend, premultiply;
    int queue;
  };
  // Indexed by the mode's number, so the order of rows must follow RenderingMode. A queue of -1
  // leaves the choice to Derive.
  static constexpr Row rows[] = {
      {1, 0, 1, false, false, false, -1},
      {1, 0, 1, true, false, false, 2450},
      {5, 10, 0, false, true, false, 3000},
      {1, 10, 0, false, false, true, 3000},
  };
  // A mode past the table keeps its number in the "_Mode" property, while blending, keywords and
  // queue stay as they were.
  if (int(mode) > 3) return;
  const Row& row = rows[int(mode)];
  SetFloat(ShaderProperty::SrcBlend(), float(row.source));
  SetFloat(ShaderProperty::DstBlend(), float(row.destination));
  SetFloat(ShaderProperty::ZWrite(), float(row.zWrite));
  // Each keyword is switched off as well as on, so nothing of the previous mode lingers. Going
  // from mode 2 to 0 drops "_ALPHABLEND_ON", and with renderQueue back at -1 a "Standard" material
  // returns to queue 2000.
  row.test ? EnableKeyword("_ALPHATEST_ON") : DisableKeyword("_ALPHATEST_ON");
  row.blend ? EnableKeyword("_ALPHABLEND_ON") : DisableKeyword("_ALPHABLEND_ON");
  row.premultiply ? EnableKeyword("_ALPHAPREMULTIPLY_ON") : DisableKeyword("_ALPHAPREMULTIPLY_ON");
  renderQueue = row.queue;
}

// Takes over the shader, properties and keywords as a whole: properties that only this material
// had are gone afterwards. renderQueue and enableInstancing keep their values.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  shader = other.shader;
  properties_ = other.properties_;
  keywords_ = other.keywords_;
  ++version_;
}

void Material::Lerp(const Material& start, const Material& end, float t) {
  // Clamped here because the blend below uses LerpUnclamped, which would overshoot: t = 1.5 counts
  // as 1.
  t = Mathf::Clamp01(t);
  auto blend = [&](const MaterialProperties& from, const MaterialProperties& to, bool fromStart) {
    for (const auto& entry : from.Entries()) {
      // Vectors and textures are passed over, so this material keeps its own.
      if (entry.kind != MaterialProperties::Kind::Float && entry.kind != MaterialProperties::Kind::Color) continue;
      const auto* other = to.Find(entry.id);
      if (!fromStart && other) continue;  // done in the first pass
      Vector4 value = entry.value;
      // Blends only when both sides hold the same kind: floats 0.2 and 0.6 at t = 0.25 give 0.3. A
      // property found on one side only is taken whole, whatever t is; if the kinds differ, the
      // start's value is used.
      if (other && other->kind == entry.kind) value = Vector4::LerpUnclamped(entry.value, other->value, t);
      entry.kind == MaterialProperties::Kind::Float ? properties_.SetFloat(entry.id, value.x)
                                                    : properties_.SetColor(entry.id, ToColor(value));
    }
  };
  // The first pass covers everything in `start`, the second only what `end` has in addition.
  // Without that split a shared property would be blended again in the opposite direction.
  blend(start.Properties(), end.Properties(), true);
  blend(end.Properties(), start.Properties(), false);
  // The lambda writes to properties_ directly, past the setters that count changes, so the version
  // is raised once here.
  ++version_;
}

void Material::Derive() const {
  // renderQueue and `shader` are public fields that can change without raising version_, so the
  // values last used are compared as well.
  if (derivedVersion_ == version_ && derivedFor_ == renderQueue && derivedShader_ == shader) return;
  derivedVersion_ = version_;
  derivedFor_ = renderQueue;
  derivedShader_ = shader;
  alphaTested_ = IsKeywordEnabled("_ALPHATEST_ON");
  // An explicit queue wins over the rules below, which go by shader name and mode.
  if (renderQueue >= 0) {
    queue_ = renderQueue;
  } else if (shader.starts_with("Particles/") || shader.starts_with("Sprites/")) {
    queue_ = 3000;
  } else if (shader == "Standard" && GetFloat(ShaderProperty::Mode()) >= 2) {
    queue_ = 3000;
  } else {
    queue_ = 2000;
  }
}

int Material::EffectiveQueue() const {
  Derive();
  return queue_;
}

bool Material::AlphaTested() const {
  Derive();
  return alphaTested_;
}

// Property blocks.

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  // Unset properties read as 0 here, not as the material default: "_Cutoff" gives 0 from an empty
  // block but 0.5 from an empty Material.
  const auto* entry = properties_.Find(PropertyToId(name));
  return entry ? entry->value.x : 0.f;
}
int MaterialPropertyBlock::GetInt(std::string_view name) const {
  const float value = GetFloat(name);
  if (!std::isfinite(value) || std::abs(value) > 2e9f) return 0;
  return static_cast<int>(std::lround(value));
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
  const auto* entry = properties_.Find(PropertyToId(name));
  return entry ? ToColor(entry->value) : Color{};
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  const auto* entry = properties_.Find(PropertyToId(name));
  return entry ? entry->value : Vector4{};
}
Ref<Engine::Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  const auto* entry = properties_.Find(PropertyToId(name));
  return entry ? entry->texture : Ref<Engine::Texture>();
}

// Lists only what has been set as a float; defaults, vectors and textures do not appear. Keys are
// names because ids depend on the order of first use.
std::map<std::string, float> Material::Floats() const {
  std::map<std::string, float> values;
  for (const auto& entry : properties_.Entries()) {
    if (entry.kind == MaterialProperties::Kind::Float) values.emplace(PropertyName(entry.id), entry.value.x);
  }
  return values;
}

// Merges: a property missing from `values` keeps its present value. SetColors works the same way.
void Material::SetFloats(const std::map<std::string, float>& values) {
  for (const auto& [name, value] : values) SetFloat(name, value);
}

std::map<std::string, Color> Material::Colors() const {
  std::map<std::string, Color> values;
  for (const auto& entry : properties_.Entries()) {
    if (entry.kind == MaterialProperties::Kind::Color) values.emplace(PropertyName(entry.id), ToColor(entry.value));
  }
  return values;
}

void Material::SetColors(const std::map<std::string, Color>& values) {
  for (const auto& [name, value] : values) SetColor(name, value);
}

// `floats` and `colors` carry the properties as maps by name, so a shader-specific property needs
// no registration of its own. Keywords and the cached queue are not registered.
void Describe(TypeBuilder<Material>& type) {
  type.Name("Material", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Field("shader", &Material::shader)
      .Field("renderQueue", &Material::renderQueue)
      .Field("enableInstancing", &Material::enableInstancing)
      .Property("color", &Material::MainColor, &Material::SetMainColor)
      .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
      .Property("mainTextureOffset", &Material::MainTextureOffset, &Material::SetMainTextureOffset)
      .Property("mainTextureScale", &Material::MainTextureScale, &Material::SetMainTextureScale)
      .Property("floats", &Material::Floats, &Material::SetFloats)
      .Property("colors", &Material::Colors, &Material::SetColors);
}

}  // namespace Engine
