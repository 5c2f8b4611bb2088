#pragma once

// The UI code's general helpers on scene objects, the screen and time: component lookup by child path, lists built
// from a template child, visibility of children, pointer and UI raycasts, particle effects, materials and textures,
// platform tests and the duration format of countdown labels.
//
// Template items: a list on screen is a parent with one template child and copies of it as siblings; a hidden sibling
// is shown again before a new copy is made. The raycasts share one result list and one pointer record, overwritten
// by each call. Null arguments are ignored or give null. Main thread only.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/delegate.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_data.h"

class CHelper {
 public:
  // Static state, made on first use.
  static inline bool VibrationPlugin = false;
  static inline Core::Action VibrationCallback;
  /// Layer 5 only.
  static inline Engine::LayerMask GuiLayers{32};
  static std::vector<Engine::RaycastResult>& tempRaycastResults();
  static inline Core::Vector3 zeroVec;

  // Component lookup and scene objects.
  /// The T of the child at `path` ("BtnCoin/Text") below the transform; null without the child or its T.
  template <class T>
  static T* GetControl(const Engine::Transform* transform, std::string_view path) {
    if (!transform) return nullptr;
    Engine::Transform* child = transform->Find(path);
    return child ? child->Owner().GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* GetControl(const Engine::SceneObject* object, std::string_view path) {
    return object ? GetControl<T>(&object->GetTransform(), path) : nullptr;
  }
  template <class T>
  static T* GetOrAddComponent(Engine::SceneObject* object) {
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    return &object->AddComponent<T>();
  }
  template <class T>
  static T* GetOrAddComponent(Engine::Transform* transform) {
    return transform ? GetOrAddComponent<T>(&transform->Owner()) : nullptr;
  }
  /// The object found by name, else a new empty one; either way kept across scene loads.
  static Engine::SceneObject& GetOrCreateObj(const std::string& name, bool dontDestroy);
  /// Adds `item` (once only, unless `repeat`); a null list stays null.
  template <class T>
  static void AddToList(std::vector<T>* list, const T& item, bool repeat) {
    if (!list) return;
    if (!repeat && std::find(list->begin(), list->end(), item) != list->end()) return;
    list->push_back(item);
  }
  static void SetVisible(Engine::SceneObject* object, bool show);
  static void SetVisible(Engine::Transform* transform, bool show);
  /// Deactivates the child at `path` below `node`, when there is one.
  void HideNode(std::string_view path, Engine::SceneObject* node) const;
  /// Every child is active exactly when it has that name.
  static void HideChildrenButOne(Engine::Transform* parent, std::string_view name);
  /// Destroys every child of `trans` but `remind`, last first.
  static void ClearChild(Engine::Transform* trans, const Engine::Transform* remind);
  static void DealWithChildren(Engine::Transform* transform, const Core::ActionOf<Engine::Transform*>& action);
  /// The same with each child's T (null for a child without one).
  template <class T>
  static void DealWithChildren(Engine::Transform* transform, const Core::ActionOf<T*>& action) {
    if (!transform || !action) return;
    for (int i = 0; i < transform->ChildCount(); ++i) action(transform->GetChild(i).Owner().GetComponent<T>());
  }

  // Template items.
  /// The first inactive sibling of `node` (itself excluded), of the same name when `sameName`; null when none.
  static Engine::SceneObject* FindFreeItem(Engine::SceneObject* node, bool sameName);
  /// A hidden sibling or a new copy of `node`, under node's parent, at local position zero, scale node's (sameScale)
  /// or one, active. Null for a null node.
  static Engine::SceneObject* CreateItem(Engine::SceneObject* node, bool sameName, bool sameScale);
  static Engine::SceneObject* CreateItem(Engine::Component* node, bool sameName);
  /// CreateItem, then the uniform scale of the template's local x scale.
  static Engine::SceneObject* CreateScaleItem(Engine::Transform* node, bool sameName);
  /// Deactivates every child of trans's parent except `trans` itself, unless `hideSelf`.
  static void HideItem(Engine::Transform* trans, bool hideSelf);
  static void HideItem(Engine::SceneObject* node, bool hideSelf);
  /// Deactivates the first active child of trans's parent (maybe trans) and returns it; null when none.
  static Engine::Transform* HideOneItem(Engine::Transform* trans);
  /// Changes nothing.
  void HideItemByPool(Engine::SceneObject* node) const { (void)node; }

  // Screen, pointer and UI raycasts (the main camera).
  /// The world point under the pointer at the depth screenPos.z.
  static Core::Vector3 MouseToWorld(Core::Vector3 screenPos);
  /// The pointer's world position at the depth of the object, of the world position, or of (0, 0, z).
  static Core::Vector3 GetMouseWorldPos(const Engine::SceneObject& item);
  static Core::Vector3 GetMouseWorldPos(Core::Vector3 pos);
  static Core::Vector3 GetMouseWorldPos(float z);
  static Core::Vector3 GetScreenPos(Core::Vector3 worldPos);
  /// The UI elements under the point on the given layers, topmost first; the shared list.
  static std::vector<Engine::RaycastResult>& RaycastGui(Core::Vector2 screenPosition, Engine::LayerMask guiLayers);
  /// An empty mask stands for GuiLayers.
  static bool PointOverGui(Core::Vector2 screenPosition, Engine::LayerMask guiLayers = {});
  /// Whether an element named `name` lies under the point.
  static bool RaycastItem(Core::Vector2 screenPosition, std::string_view name);
  static bool PointOnItem(Core::Vector2 screenPosition, std::string_view name) {
    return RaycastItem(screenPosition, name);
  }

  // Particles, materials and textures.
  /// Seconds the active systems of the subtree play: -1 when an emitting one loops, else the longest start delay
  /// plus (lifetime without a rate, else the longer of duration and lifetime); 0 without systems.
  static float ParticleSystemLength(const Engine::Transform* transform);
  static float AllParticleSystemLength(const Engine::Transform* transform);
  static float AllParticleSystemLength(const Engine::SceneObject* object) {
    return object ? AllParticleSystemLength(&object->GetTransform()) : 0;
  }
  static void PlayParticleSystem(const Engine::Transform* transform);
  static void PlayAllParticleSystem(const Engine::Transform* transform) { PlayParticleSystem(transform); }
  static void PlayAllParticleSystem(const Engine::SceneObject* object) {
    if (object) PlayParticleSystem(&object->GetTransform());
  }
  /// A new material of the shader inserted at `materialIndex` of the shared list (appended below 1). The helper keeps
  /// the materials it makes for the run.
  static Core::Ref<Engine::Material> AddMaterial(Engine::Renderer* renderer, const std::string& shader,
                                                 int materialIndex);
  /// A new material of the shader in place of the one at `materialIndex`; null outside the list.
  static Core::Ref<Engine::Material> ReplaceMaterial(Engine::Renderer* renderer, const std::string& shader,
                                                     int materialIndex);
  /// The decoded PNG or JPEG bytes; the image sets the final size.
  static std::shared_ptr<Engine::Texture> ByteToTex2d(const std::vector<uint8_t>& bytes, int w, int h);
  /// A sprite of the whole texture, pivot at the centre.
  std::shared_ptr<Engine::Sprite> Texture2DToSprite(const Core::Ref<Engine::Texture>& texture) const;

  // Platform.
  static bool IsInWindowsEditor() { return false; }
  bool IsAndroid() const;
  static void Vibration();

  // Time.
  /// Whole seconds (halves to even) as "hh:mm:ss" with hours within a day: 75.4 gives 00:01:15, 90000 01:00:00.
  static std::string FormatTime(float seconds);
  static std::string FormatMillionTime(float milliseconds) { return FormatTime(milliseconds * 0.001f); }

 private:
  static bool Raycast(Core::Vector2 screenPosition);
};
