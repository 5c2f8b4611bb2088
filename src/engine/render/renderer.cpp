/*
 * Keeps each renderer's materials, property blocks and cached world box, and turns meshes into
 * queued draws. OnEnable and OnDisable maintain one shared list, which Live() reads. AddMeshDraws
 * takes each slot's material through MaterialAt, which prefers the renderer's own copy, and
 * chooses the block for that slot. A block's colour travels as the item's tint; its other
 * properties travel as overrides with a hash key.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/render/enabled_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// Allocated once and never deleted, so a renderer destroyed during static destruction can still
// remove itself.
EnabledList<Renderer>& Renderers() {
  static auto* list = new EnabledList<Renderer>;
  return *list;
}

// Folds each entry's id, value and texture address into one key, in entry order. Colour is left
// out because it travels in the tint, so blocks that differ only in the value of "_Color" get
// equal keys.
uint64_t HashOf(const MaterialProperties& properties) {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  for (const auto& entry : properties.Entries()) {
    if (entry.id == ShaderProperty::Color()) continue;
    mix(&entry.id, sizeof entry.id);
    mix(&entry.value, sizeof entry.value);
    const void* texture = entry.texture.Get();
    mix(&texture, sizeof texture);
  }
  return hash;
}

bool HasOverrides(const MaterialProperties& properties) {
  for (const auto& entry : properties.Entries())
    if (entry.id != ShaderProperty::Color()) return true;
  return false;
}

}  // namespace

uint64_t CurrentFrameNumber();

Renderer::Renderer() = default;
Renderer::~Renderer() { Renderers().Remove(listIndex_); }

void Renderer::OnEnable() { Renderers().Add(this, listIndex_); }
void Renderer::OnDisable() { Renderers().Remove(listIndex_); }

std::vector<Renderer*> Renderer::All() { return Live(); }

// The callback gives the list access to listIndex_ by reference, so it can correct the index of a
// renderer it moves. All() copies the result, so its callers may enable or disable renderers while
// iterating.
const std::vector<Renderer*>& Renderer::Live() {
  return Renderers().Items([](Renderer& renderer) -> int& { return renderer.listIndex_; });
}

bool Renderer::drawFlat = false;

std::vector<Ref<Engine::Material>> Renderer::SharedMaterials() const {
  std::vector<Ref<Engine::Material>> list;
  for (const Slot& slot : materials_) list.push_back(slot.own ? Ref<Engine::Material>(slot.own.get()) : slot.shared);
  return list;
}

// Rebuilding the slots releases the copies made by Material() and Materials().
void Renderer::SetSharedMaterials(std::vector<Ref<Engine::Material>> materials) {
  materials_.clear();
  for (const auto& material : materials) materials_.push_back({material, nullptr});
}

Ref<Engine::Material> Renderer::SharedMaterial() const {
  if (materials_.empty()) return {};
  const Slot& slot = materials_.front();
  return slot.own ? Ref<Engine::Material>(slot.own.get()) : slot.shared;
}

void Renderer::SetSharedMaterial(Ref<Engine::Material> material) {
  if (materials_.empty()) {
    materials_.push_back({material, nullptr});
  } else {
    materials_[0] = {material, nullptr};
  }
}

namespace {

std::shared_ptr<Material> CopyOf(const Material& source) {
  auto copy = std::make_shared<Material>(source);
  copy->name = source.name + " (Instance)";
  return copy;
}

}  // namespace

Ref<Engine::Material> Renderer::Material() {
  if (materials_.empty()) return {};
  Slot& slot = materials_.front();
  if (!slot.own) {
    const Engine::Material* shared = slot.shared.Get();
    if (!shared) return {};
    slot.own = CopyOf(*shared);
  }
  return Ref<Engine::Material>(slot.own.get());
}

// A slot whose shared material is gone gets no copy and stays in the list as null, so positions
// still match the slots.
std::vector<Ref<Engine::Material>> Renderer::Materials() {
  for (Slot& slot : materials_)
    if (!slot.own && slot.shared.Get()) slot.own = CopyOf(*slot.shared.Get());
  return SharedMaterials();
}

const Engine::Material* Renderer::MaterialAt(int index) const {
  if (index < 0 || size_t(index) >= materials_.size()) return nullptr;
  const Slot& slot = materials_[size_t(index)];
  return slot.own ? slot.own.get() : slot.shared.Get();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  block_ = block;
  ++blockVersion_;
}

// A negative index sets the block for the whole renderer. Setting index 2 first grows the list to
// three; blocks 0 and 1 stay empty, so those slots still draw with block_. The limit bounds that
// growth.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
  if (materialIndex < 0) return SetPropertyBlock(block);
  if (materialIndex >= 1024) throw ArgumentOutOfRangeError("no such material slot");
  if (slotBlocks_.size() <= size_t(materialIndex)) slotBlocks_.resize(size_t(materialIndex) + 1);
  slotBlocks_[size_t(materialIndex)] = block;
  ++blockVersion_;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }

// Reads the slot's own block only: without one, `block` comes back empty even if block_ is set.
void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
  if (materialIndex >= 0 && size_t(materialIndex) < slotBlocks_.size()) {
    block = slotBlocks_[size_t(materialIndex)];
  } else {
    block.Clear();
  }
}

bool Renderer::HasPropertyBlock() const {
  if (!block_.IsEmpty()) return true;
  for (const auto& block : slotBlocks_)
    if (!block.IsEmpty()) return true;
  return false;
}

Core::Bounds Renderer::LocalBounds() const { return {}; }

// Reuses the cached box while the transform's version and the local box are unchanged. Both are
// compared, since the geometry can change while the object stays still.
Core::Bounds Renderer::WorldBounds() const {
  const Transform& transform = GetTransform();
  const Core::Bounds local = LocalBounds();
  const uint64_t version = transform.WorldVersion();
  if (version == boundsVersion_ && local.center == boundsFrom_.center && local.extents == boundsFrom_.extents)
    return worldBounds_;
  const Matrix4x4& m = transform.LocalToWorldMatrix();
  const Vector3 center = m.MultiplyPoint3x4(local.center);
  const Vector3 e = local.extents;
  // Absolute values add up what each local axis contributes, so the axis-aligned box still
  // encloses the rotated one. A quarter turn about z takes extents (2, 1, 0) to (1, 2, 0).
  const Vector3 extents{std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                        std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                        std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z};
  worldBounds_ = {center, extents};
  boundsFrom_ = local;
  boundsVersion_ = version;
  return worldBounds_;
}

// 0 means never drawn, so it must not match a frame number.
bool Renderer::IsVisible() const { return lastDrawnFrame_ != 0 && lastDrawnFrame_ == CurrentFrameNumber(); }

// Pairs submeshes with material slots by index: three submeshes and two materials give at most two
// draws. The items hold plain pointers to the mesh, material and block properties, which must stay
// alive until the queue has been used.
void Renderer::AddMeshDraws(DrawQueue& queue, const Mesh& mesh, const Matrix4x4& matrix) const {
  const int count = std::min(mesh.SubMeshCount(), MaterialCount());
  for (int slot = 0; slot < count; ++slot) {
    const Engine::Material* material = MaterialAt(slot);
    if (!material || mesh.Triangles(slot).empty()) continue;
    // A non-empty slot block replaces block_ entirely; the two are not merged, so a colour set
    // only in block_ is then ignored.
    const MaterialPropertyBlock* block = &block_;
    if (size_t(slot) < slotBlocks_.size() && !slotBlocks_[size_t(slot)].IsEmpty()) block = &slotBlocks_[size_t(slot)];
    DrawItem item;
    item.mesh = &mesh;
    item.subMesh = slot;
    item.material = material;
    item.matrix = matrix;
    const auto* color = block->Properties().Find(ShaderProperty::Color());
    item.tint = color ? Color{color->value.x, color->value.y, color->value.z, color->value.w} : material->MainColor();
    if (HasOverrides(block->Properties())) {
      item.overrides = &block->Properties();
      item.overridesKey = HashOf(block->Properties());
    }
    item.castShadows = shadowCastingMode != ShadowCastingMode::Off;
    item.shadowsOnly = shadowCastingMode == ShadowCastingMode::ShadowsOnly;
    item.receiveShadows = receiveShadows;
    item.sortingOrder = sortingOrder;
    queue.Add(item);
  }
}

void Describe(TypeBuilder<Renderer>& type) {
  type.Name("Renderer", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
      .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
      .Field("shadowCastingMode", &Renderer::shadowCastingMode)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace Engine
