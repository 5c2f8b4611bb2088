/*
 * Gathers helpers for scene objects, pooled list items, pointer positions, UI raycasts, particles,
 * materials and time text. Most work directly on the objects passed in and treat null as nothing
 * to do. Two pieces of state outlast a call: the list that owns the materials made here, and one
 * raycast result list that each raycast refills. The item helpers use a node's siblings as the
 * pool: hiding an item frees it, and CreateItem takes a free one before it clones.
 */
#include "ui/helpers/c_helper.h"

#include <cmath>

#include "core/text/composite_format.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/particle_system.h"
#include "engine/ui/event_system.h"
#include "util/device_util.h"

namespace {

// The materials the helper made, kept for the run: renderers hold their materials by handle only.
std::vector<std::shared_ptr<Engine::Material>>& MadeMaterials() {
  // Allocated once and never deleted, so no static destructor frees the materials at exit.
  static auto* made = new std::vector<std::shared_ptr<Engine::Material>>();
  return *made;
}

Core::Ref<Engine::Material> MakeMaterial(const std::string& shader) {
  auto material = std::make_shared<Engine::Material>(shader);
  // The list takes ownership before the local pointer goes; without it the returned handle would
  // outlive its material.
  MadeMaterials().push_back(material);
  return Core::Ref<Engine::Material>(material.get());
}

// Seconds one system plays: -1 when it loops; 0 when it does not emit.
float Length(const Engine::ParticleSystem& system) {
  if (!system.emission.enabled) return 0;
  if (system.main.loop) return -1;
  const float lifetime = system.main.startLifetime.Constant();
  // Without emission over time one lifetime is counted; otherwise the longer of duration and
  // lifetime. Delay 0.5, duration 2 and lifetime 3 give 3.5 seconds with a positive rate; with
  // rate 0 and lifetime 1 the result is 1.5.
  const float playing =
      system.emission.rateOverTime.Constant() <= 0 ? lifetime : std::max(system.main.duration, lifetime);
  return system.main.startDelay.Constant() + playing;
}

}  // namespace

// One list serves all raycasts here, so a returned reference shows the latest raycast, and a
// caller that needs the hits longer must copy them.
std::vector<Engine::RaycastResult>& CHelper::tempRaycastResults() {
  static auto* results = [] {
    auto* made = new std::vector<Engine::RaycastResult>();
    made->reserve(10);
    return made;
  }();
  return *results;
}

Engine::SceneObject& CHelper::GetOrCreateObj(const std::string& name, bool dontDestroy) {
  (void)dontDestroy;
  Engine::SceneObject* object = Engine::SceneObject::Find(name);
  if (!object) object = &Engine::SceneObject::Create(name);
  // Found and new objects alike are kept when they have no parent; a found child is returned
  // without that step.
  if (!object->GetTransform().Parent()) Engine::KeepAcrossScenes(*object);
  return *object;
}

void CHelper::SetVisible(Engine::SceneObject* object, bool show) {
  if (object) object->SetActive(show);
}

void CHelper::SetVisible(Engine::Transform* transform, bool show) {
  if (transform) transform->Owner().SetActive(show);
}

void CHelper::HideNode(std::string_view path, Engine::SceneObject* node) const {
  if (!node) return;
  if (Engine::Transform* child = node->GetTransform().Find(path)) child->Owner().SetActive(false);
}

void CHelper::HideChildrenButOne(Engine::Transform* parent, std::string_view name) {
  if (!parent) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Engine::SceneObject& child = parent->GetChild(i).Owner();
    // Children that share the name all go on, and with no match they all go off.
    child.SetActive(child.name == name);
  }
}

void CHelper::ClearChild(Engine::Transform* trans, const Engine::Transform* remind) {
  if (!trans) return;
  // Counting down keeps the indices still to visit right even if a destroyed child leaves the list
  // at once. A null `remind` spares none.
  for (int i = trans->ChildCount() - 1; i >= 0; --i) {
    Engine::Transform& child = trans->GetChild(i);
    if (&child != remind) Engine::Destroy(child.Owner());
  }
}

void CHelper::DealWithChildren(Engine::Transform* transform, const Core::ActionOf<Engine::Transform*>& action) {
  if (!transform || !action) return;
  // The action must leave the child order alone: the count is read again on each pass, so
  // detaching a child would make the walk skip the next one.
  for (int i = 0; i < transform->ChildCount(); ++i) action(&transform->GetChild(i));
}

Engine::SceneObject* CHelper::FindFreeItem(Engine::SceneObject* node, bool sameName) {
  if (!node) return nullptr;
  Engine::Transform* parent = node->GetTransform().Parent();
  if (!parent) return nullptr;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Engine::SceneObject& sibling = parent->GetChild(i).Owner();
    // The node is the template and is never handed out itself; a sibling is free when its own
    // active flag is off. Without sameName, a free sibling of another name will do.
    if (&sibling == node || sibling.ActiveSelf()) continue;
    if (sameName && sibling.name != node->name) continue;
    return &sibling;
  }
  return nullptr;
}

Engine::SceneObject* CHelper::CreateItem(Engine::SceneObject* node, bool sameName, bool sameScale) {
  if (!node) return nullptr;
  // A node without a parent has no siblings to reuse, so each call clones it.
  Engine::SceneObject* item = FindFreeItem(node, sameName);
  Engine::Transform* parent = node->GetTransform().Parent();
  if (!item) item = &Engine::Instantiate(*node, parent);
  if (item->GetTransform().Parent() != parent) item->GetTransform().SetParent(parent, false);
  // A reused item still has the scale and place of its last use, so both are reset. Activation
  // comes last, when the item is already in place.
  item->GetTransform().SetLocalScale(sameScale ? node->GetTransform().LocalScale() : Core::Vector3::one);
  item->GetTransform().SetLocalPosition(Core::Vector3::zero);
  item->SetActive(true);
  return item;
}

Engine::SceneObject* CHelper::CreateItem(Engine::Component* node, bool sameName) {
  return node ? CreateItem(&node->Owner(), sameName, false) : nullptr;
}

Engine::SceneObject* CHelper::CreateScaleItem(Engine::Transform* node, bool sameName) {
  Engine::SceneObject* item = CreateItem(node, sameName);
  if (item) {
    // The node's x scale is used for all three axes: (2, 3, 1) gives (2, 2, 2). An item exists
    // only if the node did, so the node needs no test here.
    const float scale = node->LocalScale().x;
    item->GetTransform().SetLocalScale({scale, scale, scale});
  }
  return item;
}

void CHelper::HideItem(Engine::Transform* trans, bool hideSelf) {
  if (!trans) return;
  Engine::Transform* parent = trans->Parent();
  // Without a parent there are no siblings, and only the object itself can be hidden.
  if (!parent) {
    if (hideSelf) trans->Owner().SetActive(false);
    return;
  }
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Engine::Transform& child = parent->GetChild(i);
    if (&child != trans || hideSelf) child.Owner().SetActive(false);
  }
}

void CHelper::HideItem(Engine::SceneObject* node, bool hideSelf) {
  if (node) HideItem(&node->GetTransform(), hideSelf);
}

Engine::Transform* CHelper::HideOneItem(Engine::Transform* trans) {
  if (!trans || !trans->Parent()) return nullptr;
  Engine::Transform* parent = trans->Parent();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Engine::Transform& child = parent->GetChild(i);
    // The first active child in order is hidden, which may be `trans` itself; repeated calls work
    // through the row and end with null.
    if (!child.Owner().ActiveSelf()) continue;
    child.Owner().SetActive(false);
    return &child;
  }
  return nullptr;
}

Core::Vector3 CHelper::MouseToWorld(Core::Vector3 screenPos) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return {};
  const Core::Vector3 pointer = Engine::Input::MousePosition();
  // Only the depth of screenPos is used; x and y come from the pointer.
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPos.z});
}

Core::Vector3 CHelper::GetMouseWorldPos(const Engine::SceneObject& item) {
  return GetMouseWorldPos(item.GetTransform().Position());
}

// The position goes to screen space to get its depth, and the pointer is projected back at that
// depth, so a dragged object keeps its depth from the camera.
Core::Vector3 CHelper::GetMouseWorldPos(Core::Vector3 pos) { return MouseToWorld(GetScreenPos(pos)); }

// Here z is the world z of the point (0, 0, z), not a distance from the camera.
Core::Vector3 CHelper::GetMouseWorldPos(float z) { return GetMouseWorldPos(Core::Vector3{0, 0, z}); }

Core::Vector3 CHelper::GetScreenPos(Core::Vector3 worldPos) {
  const Engine::Camera* camera = Engine::Camera::Main();
  return camera ? camera->WorldToScreenPoint(worldPos) : Core::Vector3{};
}

bool CHelper::Raycast(Core::Vector2 screenPosition) {
  static Engine::PointerEventData* pointer = new Engine::PointerEventData();
  std::vector<Engine::RaycastResult>& results = tempRaycastResults();
  // Cleared before the event system is looked up, so a failed raycast leaves an empty list, not
  // the previous hits. A true result says that the raycast ran, not that it hit something.
  results.clear();
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  if (!events) return false;
  pointer->position = screenPosition;
  events->RaycastAll(*pointer, results);
  return true;
}

std::vector<Engine::RaycastResult>& CHelper::RaycastGui(Core::Vector2 screenPosition, Engine::LayerMask guiLayers) {
  std::vector<Engine::RaycastResult>& results = tempRaycastResults();
  if (!Raycast(screenPosition)) return results;
  // Walking backwards lets entries be erased without skipping others. Layer 5 is bit 32, so a mask
  // of 32 keeps only hits on that layer; hits whose object is gone are dropped too.
  for (size_t i = results.size(); i-- > 0;) {
    const Engine::SceneObject* object = results[i].gameObject.Get();
    if (!object || (guiLayers.value & (1 << object->Layer())) == 0) {
      results.erase(results.begin() + std::ptrdiff_t(i));
    }
  }
  return results;
}

bool CHelper::PointOverGui(Core::Vector2 screenPosition, Engine::LayerMask guiLayers) {
  // A zero mask would reject every hit, so it stands for the default GuiLayers.
  if (guiLayers.value == 0) guiLayers = GuiLayers;
  return !RaycastGui(screenPosition, guiLayers).empty();
}

bool CHelper::RaycastItem(Core::Vector2 screenPosition, std::string_view name) {
  if (!Raycast(screenPosition)) return false;
  const std::vector<Engine::RaycastResult>& results = tempRaycastResults();
  for (size_t i = results.size(); i-- > 0;) {
    const Engine::SceneObject* object = results[i].gameObject.Get();
    // Any hit with this name counts, on whatever layer and also beneath others.
    if (object && object->name == name) return true;
  }
  return false;
}

float CHelper::ParticleSystemLength(const Engine::Transform* transform) {
  if (!transform) return 0;
  float longest = 0;
  for (const Engine::ParticleSystem* system : transform->Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
    const float length = Length(*system);
    // One looping system makes the whole effect endless, so the remaining lengths no longer
    // matter.
    if (length < 0) return -1;
    longest = std::max(longest, length);
  }
  return longest;
}

float CHelper::AllParticleSystemLength(const Engine::Transform* transform) {
  if (!transform) return 0;
  const auto* own = transform->Owner().GetComponent<Engine::ParticleSystem>();
  const float ownLength = own ? Length(*own) : 0;
  return std::max(ownLength, ParticleSystemLength(transform));
}

void CHelper::PlayParticleSystem(const Engine::Transform* transform) {
  if (!transform) return;
  if (auto* own = transform->Owner().GetComponent<Engine::ParticleSystem>()) own->Play(false);
  for (Engine::ParticleSystem* system : transform->Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
    system->Play(false);
  }
}

Core::Ref<Engine::Material> CHelper::AddMaterial(Engine::Renderer* renderer, const std::string& shader,
                                                 int materialIndex) {
  if (!renderer) return {};
  Core::Ref<Engine::Material> material = MakeMaterial(shader);
  std::vector<Core::Ref<Engine::Material>> list = renderer->SharedMaterials();
  // With two materials, index 1 inserts between them, while 0 and 3 append; an existing first
  // material therefore keeps slot 0. The edited copy takes effect only when it is set back on the
  // renderer.
  if (materialIndex < 1 || size_t(materialIndex) > list.size()) {
    list.push_back(material);
  } else {
    list.insert(list.begin() + materialIndex, material);
  }
  renderer->SetSharedMaterials(std::move(list));
  return material;
}

Core::Ref<Engine::Material> CHelper::ReplaceMaterial(Engine::Renderer* renderer, const std::string& shader,
                                                     int materialIndex) {
  if (!renderer) return {};
  std::vector<Core::Ref<Engine::Material>> list = renderer->SharedMaterials();
  // Tested before the material is made, because each one made stays in the kept list for the run.
  if (materialIndex < 0 || size_t(materialIndex) >= list.size()) return {};
  Core::Ref<Engine::Material> material = MakeMaterial(shader);
  list[size_t(materialIndex)] = material;
  renderer->SetSharedMaterials(std::move(list));
  return material;
}

std::shared_ptr<Engine::Texture> CHelper::ByteToTex2d(const std::vector<uint8_t>& bytes, int w, int h) {
  // Sizes below 1 are raised to 1 before the texture is created.
  auto texture = std::make_shared<Engine::Texture>(std::max(w, 1), std::max(h, 1));
  Engine::LoadImageInto(*texture, bytes);
  return texture;
}

std::shared_ptr<Engine::Sprite> CHelper::Texture2DToSprite(const Core::Ref<Engine::Texture>& texture) const {
  if (!texture) return nullptr;
  return Engine::Sprite::Create(texture, Core::Rect{0, 0, float(texture->Width()), float(texture->Height())},
                                {0.5f, 0.5f});
}

bool CHelper::IsAndroid() const { return Zyn::Util::DeviceUtil::IsAndroid(); }

void CHelper::Vibration() {
  // With VibrationPlugin set the device call is left out and the callback takes over; without a
  // callback nothing happens.
  if (!VibrationPlugin) {
    Zyn::Util::DeviceUtil::Vibrate();
  } else if (VibrationCallback) {
    VibrationCallback();
  }
}

std::string CHelper::FormatTime(float seconds) {
  // Halves go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(double(seconds));
  // Converting a NaN, an infinity or a value beyond int is undefined, so those count as 0 seconds.
  const int total = std::isfinite(rounded) && std::abs(rounded) < 2147483647.0 ? int(rounded) : 0;
  // Whole days are dropped: 90061 seconds, a day and 1:01:01, reads 01:01:01. Rounding comes
  // before the split, so 59.6 seconds reads 00:01:00.
  const int hours = (total / 3600) % 24;
  const int minutes = (total / 60) % 60;
  const int secs = total % 60;
  if (hours >= 1) return Core::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, secs);
  if (minutes > 0) return Core::Format("00:{0:D2}:{1:D2}", minutes, secs);
  return Core::Format("00:00:{0:D2}", secs);
}
