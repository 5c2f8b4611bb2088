#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/render/enabled_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

EnabledList<Renderer>& Renderers() {
  static auto* list = new EnabledList<Renderer>;
  return *list;
}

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
    const void* texture = entry.texture.get();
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

std::vector<Renderer*> Renderer::All() {
  return Renderers().Items([](Renderer& renderer) -> int& { return renderer.listIndex_; });
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Engine::Material> Renderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

std::shared_ptr<Engine::Material> Renderer::Material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  if (!owned_[0]) {
    auto copy = std::make_shared<Engine::Material>(*materials_[0]);
    copy->name = materials_[0]->name + " (Instance)";
    materials_[0] = std::move(copy);
    owned_[0] = true;
  }
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
  SetSharedMaterial(std::move(material));
  owned_[0] = materials_[0] != nullptr;
}

std::vector<std::shared_ptr<Engine::Material>> Renderer::Materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!materials_[i] || owned_[i]) continue;
    auto copy = std::make_shared<Engine::Material>(*materials_[i]);
    copy->name = materials_[i]->name + " (Instance)";
    materials_[i] = std::move(copy);
    owned_[i] = true;
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), true);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  block_ = block;
  ++blockVersion_;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
  if (materialIndex < 0) return SetPropertyBlock(block);
  if (materialIndex >= 1024) throw ArgumentOutOfRangeError("no such material slot");
  if (slotBlocks_.size() <= size_t(materialIndex)) slotBlocks_.resize(size_t(materialIndex) + 1);
  slotBlocks_[size_t(materialIndex)] = block;
  ++blockVersion_;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }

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

Core::Bounds Renderer::WorldBounds() const {
  const Transform& transform = GetTransform();
  const Core::Bounds local = LocalBounds();
  const uint64_t version = transform.WorldVersion();
  if (version == boundsVersion_ && local.center == boundsFrom_.center && local.extents == boundsFrom_.extents)
    return worldBounds_;
  const Matrix4x4& m = transform.LocalToWorldMatrix();
  const Vector3 center = m.MultiplyPoint3x4(local.center);
  const Vector3 e = local.extents;
  const Vector3 extents{std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                        std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                        std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z};
  worldBounds_ = {center, extents};
  boundsFrom_ = local;
  boundsVersion_ = version;
  return worldBounds_;
}

bool Renderer::IsVisible() const { return lastDrawnFrame_ != 0 && lastDrawnFrame_ == CurrentFrameNumber(); }

void Renderer::AddMeshDraws(DrawQueue& queue, const Mesh& mesh, const Matrix4x4& matrix) const {
  const int count = std::min(mesh.SubMeshCount(), MaterialCount());
  for (int slot = 0; slot < count; ++slot) {
    const Engine::Material* material = materials_[size_t(slot)].get();
    if (!material || mesh.Triangles(slot).empty()) continue;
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
