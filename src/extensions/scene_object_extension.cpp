/*
 * Queries and edits scene objects: finding, adding and destroying components, building child
 * chains, testing layers, and setting layers or tags. Path, root, depth, bounds and particle
 * durations are handed to the helpers for transforms, renderers, mesh filters and particle
 * systems. The recursive setters share `Walk`, which applies a function to the object and its
 * descendants.
 */
#include "extensions/scene_object_extension.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "core/type.h"  // scene.h uses REFLECT without it
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "extensions/layer_mask_extension.h"
#include "extensions/mesh_filter_extension.h"
#include "extensions/particle_system_extension.h"
#include "extensions/renderer_extension.h"
#include "extensions/transform_extension.h"

namespace Zyn::Extension::SceneObjectExtension {
namespace {

// Visits the object and then each descendant, parent before children, in child order; without recursion, so that
// deep hierarchies cannot exhaust the stack.
void Walk(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  // Holds the nodes still to visit, with the next one at the back.
  std::vector<Transform*> stack{&object.GetTransform()};
  while (!stack.empty()) {
    Transform* node = stack.back();
    stack.pop_back();
    // The visit comes before the children are read, so the walk follows changes it makes to them.
    // It must leave this object alive, because its transform is used next.
    visit(node->Owner());
    const size_t at = stack.size();
    for (Transform* child = node->FirstChild(); child; child = child->NextSibling()) stack.push_back(child);
    // Reverses only the children just pushed. Children A, B, C become C, B, A, so A is popped
    // first and its whole subtree is walked before B.
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(at), stack.end());
  }
}

}  // namespace

// Tests whether the scene's name is absent; a name that is present but empty still counts as a
// name.
bool IsTemplate(const SceneObject& object) { return !object.GetScene().Name().has_value(); }

bool HasRigidbody(const SceneObject& object) { return object.GetComponent<Rigidbody>() != nullptr; }

bool HasAnimation(const SceneObject& object) { return object.GetComponent<Animation>() != nullptr; }

bool HasAnimator(const SceneObject& object) { return object.GetComponent<Animator>() != nullptr; }

Component& GetOrAddComponent(SceneObject& object, const Type& type) {
  if (Component* found = object.GetComponent(type)) return *found;
  return object.AddComponent(type);
}

// Destroys only the one component that the lookup returns, so others of the same type stay. The
// result tells whether there was one.
bool DestroyComponent(SceneObject& object, const Type& type) {
  Component* found = object.GetComponent(type);
  if (!found) return false;
  // Destroyed at once, so `found` must not be used after this call.
  DestroyImmediate(*found);
  return true;
}

// The search starts at the object itself, so its own component wins over one on a parent. Null
// means that nothing up to the root has it.
Component* FindComponentInParents(const SceneObject& object, const Type& type) {
  for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
    if (Component* found = node->Owner().GetComponent(type)) return found;
  }
  return nullptr;
}

// Builds a chain of nested objects, one per piece of the path: "a/b/c" split at '/' returns a, b
// and c, with a under the object, b under a and c under b. Empty pieces are kept, so "a//b" makes
// three objects and an empty path makes one with an empty name. Existing children are not looked
// up, so repeating a call makes new objects.
std::vector<SceneObject*> CreateChild(SceneObject& object, std::string_view pathName, char splitChar) {
  std::vector<SceneObject*> made;
  size_t start = 0;
  for (;;) {
    const size_t end = pathName.find(splitChar, start);
    const std::string_view piece = pathName.substr(start, end == pathName.npos ? pathName.npos : end - start);
    SceneObject& next = SceneObject::Create(std::string(piece), &object.GetScene());
    if (!made.empty()) next.GetTransform().SetParent(&made.back()->GetTransform());
    made.push_back(&next);
    if (end == pathName.npos) break;
    start = end + 1;
  }
  // The chain is attached to the object only once it is complete. The loop creates at least one
  // object, so `front()` is valid.
  made.front()->GetTransform().SetParent(&object.GetTransform());
  return made;
}

std::string Path(const SceneObject& object) { return TransformExtension::Path(object.GetTransform()); }

SceneObject& Root(SceneObject& object) { return TransformExtension::Root(object.GetTransform()).Owner(); }

int Depth(const SceneObject& object) { return TransformExtension::Depth(object.GetTransform()); }

// The int is read as a bit mask, not as an index: an object on layer 3 matches 8 (bit 3) but not 3
// (bits 0 and 1). Masking the layer with 31 keeps the shift within 32 bits.
bool ContainLayer(const SceneObject& object, int otherLayerIndex) {
  return (static_cast<uint32_t>(otherLayerIndex) & (1u << (object.Layer() & 31))) != 0;
}

bool ContainLayer(const SceneObject& object, LayerMask otherLayerMask) {
  return ContainLayer(object, otherLayerMask.value);
}

// Each mask must include the object's layer; an empty list gives true.
bool ContainLayers(const SceneObject& object, std::span<const LayerMask> layerMasks) {
  return std::all_of(layerMasks.begin(), layerMasks.end(), [&](LayerMask mask) { return ContainLayer(object, mask); });
}

// One matching mask is enough; an empty list gives false.
bool ContainOneOfLayers(const SceneObject& object, std::span<const LayerMask> layerMasks) {
  return std::any_of(layerMasks.begin(), layerMasks.end(), [&](LayerMask mask) { return ContainLayer(object, mask); });
}

// The object stores a layer index, so the mask is converted first.
SceneObject& SetLayer(SceneObject& object, LayerMask layer) {
  object.SetLayer(LayerMaskExtension::GetLayerIndex(layer));
  return object;
}

SceneObject& SetLayerRecursion(SceneObject& object, LayerMask layer) {
  Walk(object, [layer](SceneObject& each) { each.SetLayer(LayerMaskExtension::GetLayerIndex(layer)); });
  return object;
}

// Takes the layer index itself and stores it unconverted, unlike the `LayerMask` overload.
SceneObject& SetLayerRecursion(SceneObject& object, int layerIndex) {
  Walk(object, [layerIndex](SceneObject& each) { each.SetLayer(layerIndex); });
  return object;
}

SceneObject& SetTag(SceneObject& object, std::string tag) {
  object.tag = std::move(tag);
  return object;
}

SceneObject& SetTagRecursion(SceneObject& object, const std::string& tag) {
  // Capturing the tag by reference works because `Walk` finishes before this function returns.
  Walk(object, [&tag](SceneObject& each) { each.tag = tag; });
  return object;
}

// Returns the longest duration found, or -1 if there is no particle system, which keeps "none"
// apart from a duration of 0.
float GetParticleDuration(const SceneObject& object, bool includeChildren, bool includeInactive, bool allowLoop) {
  if (!includeChildren) {
    const ParticleSystem* own = object.GetComponent<ParticleSystem>();
    return own ? ParticleSystemExtension::GetDuration(*own, allowLoop) : -1;
  }
  float longest = -1;
  for (const ParticleSystem* system : object.GetComponentsInChildren<ParticleSystem>(includeInactive)) {
    const float duration = ParticleSystemExtension::GetDuration(*system, allowLoop);
    if (duration > longest) longest = duration;
  }
  return longest;
}

// The longest trail time among the trail renderers found, or 0 if there are none.
float GetTraiRendererTime(const SceneObject& object, bool) {
  float longest = 0;
  for (const TrailRenderer* trail : object.GetComponentsInChildren<TrailRenderer>()) {
    if (trail->time > longest) longest = trail->time;
  }
  return longest;
}

// The object's own components decide the source: a renderer comes first, then a mesh filter. With
// neither, the result is a box of zero size at the object's position, whatever `includeChildren`
// says.
Bounds GetBounds(const SceneObject& object, bool includeChildren) {
  if (const Renderer* renderer = object.GetComponent<Renderer>()) {
    return RendererExtension::GetBounds(*renderer, includeChildren);
  }
  if (const MeshFilter* filter = object.GetComponent<MeshFilter>()) {
    return MeshFilterExtension::GetBounds(*filter, includeChildren);
  }
  return {object.GetTransform().Position(), Vector3::zero};
}

}  // namespace Zyn::Extension::SceneObjectExtension
