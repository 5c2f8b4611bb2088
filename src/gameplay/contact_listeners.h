#pragma once

// Components that hand the contacts of their object's colliders to filtered callbacks. ColliderListener takes the
// trigger reports, CollisionListener the solid ones (a body's object hears the contacts of its colliders too, see
// Engine::ContactListener). Each filter names a layer mask and a target class; a report whose other object lies on a
// layer of the mask reaches the callback with the target component of that object or of its nearest parent, or with
// null when there is none. Filters run in the order they were added. Main thread only.

#include <functional>
#include <optional>
#include <vector>

#include "core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

class ColliderCallback {
 public:
  /// Calls back for every layer (no mask) or only for the layers of `layerMask`.
  template <class TTarget>
  void Add(std::optional<int> layerMask, std::function<void(TTarget*)> callback) {
    filters_.push_back({layerMask, [callback = std::move(callback)](Engine::SceneObject& other) {
                          callback(other.GetComponentInParent<TTarget>(true));
                        }});
  }
  void Clear() { filters_.clear(); }
  bool Empty() const { return filters_.empty(); }
  /// Runs the filters for a report whose other side is `other`.
  void Invoke(Engine::SceneObject& other) const;

 private:
  struct Filter {
    std::optional<int> LayerMask;
    std::function<void(Engine::SceneObject&)> Callback;
  };
  std::vector<Filter> filters_;
};

class ColliderListener : public Engine::Behaviour, public Engine::ContactListener {
 public:
  ColliderCallback onTriggerEnter;
  ColliderCallback onTriggerStay;
  ColliderCallback onTriggerExit;

  void Clear();
  void OnTriggerEnter(Engine::Collider& other) override { onTriggerEnter.Invoke(other.Owner()); }
  void OnTriggerStay(Engine::Collider& other) override { onTriggerStay.Invoke(other.Owner()); }
  void OnTriggerExit(Engine::Collider& other) override { onTriggerExit.Invoke(other.Owner()); }

  REFLECT(ColliderListener);
};

class CollisionListener : public Engine::Behaviour, public Engine::ContactListener {
 public:
  ColliderCallback onCollisionEnter;
  ColliderCallback onCollisionStay;
  ColliderCallback onCollisionExit;

  void Clear();
  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionStay(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;

  REFLECT(CollisionListener);
};
