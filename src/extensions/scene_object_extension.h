#pragma once

// Shortcuts on a scene object: find, add or destroy components, search them by object name or up the parent chain,
// build a chain of children from a path, read the object's path, root and depth, and test and set layers and tags,
// also over the whole subtree.
//
// Lookups give null (or false) when there is nothing; `TryGet...` set their out value to the component or null.
// Searches follow the engine's: depth first, self first, by base class, including disabled components. Setters
// return the object, so calls chain. Recursive walks go depth first, parent before children, in child order, and
// stop at the first error. Nothing is guarded: a missing argument is an error of the call. Main thread only.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/maths/bounds.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::SceneObjectExtension {

/// Whether the object is a template: its scene has no name (an empty name is a name).
bool IsTemplate(const SceneObject& object);
/// Whether the object has a 3D rigid body.
bool HasRigidbody(const SceneObject& object);
/// Whether the object has a clip-list animation component, or an animator.
bool HasAnimation(const SceneObject& object);
bool HasAnimator(const SceneObject& object);

template <class T>
bool TryGetComponent(const SceneObject& object, T*& component) {
  component = object.GetComponent<T>();
  return component != nullptr;
}
/// The object and its active descendants.
template <class T>
bool TryGetComponentInChildren(const SceneObject& object, T*& component) {
  component = object.GetComponentInChildren<T>();
  return component != nullptr;
}
/// The object and its active ancestors.
template <class T>
bool TryGetComponentInParent(const SceneObject& object, T*& component) {
  component = object.GetComponentInParent<T>();
  return component != nullptr;
}

/// The object's T, else a new T added to it.
template <class T>
T& GetOrAddComponent(SceneObject& object) {
  if (T* found = object.GetComponent<T>()) return *found;
  return object.AddComponent<T>();
}
/// The same for a run-time class; ArgumentError for one that cannot be made.
Component& GetOrAddComponent(SceneObject& object, const Type& type);

/// Destroys the object's T at once (its hooks run inside the call) and gives true; false when it has none.
template <class T>
bool DestroyComponent(SceneObject& object) {
  T* found = object.GetComponent<T>();
  if (!found) return false;
  DestroyImmediate(*found);
  return true;
}
bool DestroyComponent(SceneObject& object, const Type& type);

/// The first T among the components of the object and its descendants, inactive ones included, whose object is
/// named exactly `searchName`; null when none is.
template <class T>
T* SearchComponent(const SceneObject& object, std::string_view searchName) {
  T* found = nullptr;
  object.VisitComponentsInChildren(true, [&](Component& component) {
    if (component.Owner().name == searchName) found = dynamic_cast<T*>(&component);
    return found == nullptr;
  });
  return found;
}

/// The object's own T, else the nearest ancestor's (inactive ones too); null when none has one.
template <class T>
T* FindComponentInParents(const SceneObject& object) {
  for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
    if (T* found = node->Owner().GetComponent<T>()) return found;
  }
  return nullptr;
}
Component* FindComponentInParents(const SceneObject& object, const Type& type);

/// Splits `pathName` at every `splitChar`, keeping empty pieces, and makes one new object per piece, each under the
/// one before and the first under `object`. They keep their world placement: at the origin, unturned, unit scale.
/// Returns them outermost first.
std::vector<SceneObject*> CreateChild(SceneObject& object, std::string_view pathName, char splitChar = '/');

/// "/" and the name of each object from the root down to this one: "/root/child".
std::string Path(const SceneObject& object);
/// The topmost ancestor's object, or the object itself at the root.
SceneObject& Root(SceneObject& object);
/// The number of ancestors; 0 at the root.
int Depth(const SceneObject& object);

/// Whether the bit of the object's layer is set in `otherLayerIndex`, which is read as a mask value. Layer 31
/// counts like any other.
bool ContainLayer(const SceneObject& object, int otherLayerIndex);
bool ContainLayer(const SceneObject& object, LayerMask otherLayerMask);
/// Whether every mask holds the object's layer; true for none.
bool ContainLayers(const SceneObject& object, std::span<const LayerMask> layerMasks);
/// Whether some mask holds the object's layer; false for none.
bool ContainOneOfLayers(const SceneObject& object, std::span<const LayerMask> layerMasks);

/// Sets the layer `LayerMaskExtension::GetLayerIndex(layer)`; a mask of no single layer logs its error and then the
/// object raises ArgumentOutOfRangeError for -1. Returns the object.
SceneObject& SetLayer(SceneObject& object, LayerMask layer);
/// The same on the object and every descendant, each asking for the index anew; returns the object.
SceneObject& SetLayerRecursion(SceneObject& object, LayerMask layer);

/// Sets `layerIndex` on the object and every descendant, without a range test of its own (the object raises
/// ArgumentOutOfRangeError outside 0..31); returns the object.
SceneObject& SetLayerRecursion(SceneObject& object, int layerIndex);
SceneObject& SetTag(SceneObject& object, std::string tag);
/// Sets the tag on the object and every descendant; returns the object.
SceneObject& SetTagRecursion(SceneObject& object, const std::string& tag);

/// Seconds the object's particles play (see ParticleSystemExtension::GetDuration, given `allowLoop`). Without
/// children: its own system's, or -1 without one. With them: the largest over the systems of the object and its
/// descendants (inactive ones only with `includeInactive`), -1 when there is none or all report -1.
float GetParticleDuration(const SceneObject& object, bool includeChildren = true, bool includeInactive = false,
                          bool allowLoop = false);
/// The longest trail time of the trail renderers of the object and its active descendants; 0 without one.
/// `includeChildren` restricts nothing.
float GetTraiRendererTime(const SceneObject& object, bool includeChildren = true);
/// The box of the object's renderer (RendererExtension::GetBounds), else of its mesh filter
/// (MeshFilterExtension::GetBounds), else a box of size zero at its world position.
Bounds GetBounds(const SceneObject& object, bool includeChildren = true);

}  // namespace Zyn::Extension::SceneObjectExtension
