#pragma once

// An ordered list of contact filters for one kind of contact report: a 3D collider (Collider), a 3D collision record
// (Collision), or their 2D counterparts. `Trigger` runs every filter in the order added; each filter whose layer test
// passes calls its callback, so one report can reach several callbacks. What a callback throws ends the run and
// reaches the caller of `Trigger`. A callback that adds, removes or clears filters of the list being run makes the
// run fail with InvalidOperationError at its next step. Main thread only.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/errors.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision_2d.h"
#include "engine/scene/scene_object.h"
#include "runtime/physical/collider_filter.h"
#include "runtime/physical/component_lookup.h"

namespace Zyn::Physical {

template <class T>
class ColliderCallback {
 public:
  using Target = Detail::ContactTarget<T>;
  using Filter = ColliderFilter<T>;

  /// In insertion order.
  std::vector<Filter> Filters;

  /// The callback receives the contact report itself.
  Filter Add(ActionOf<Target> callback) { return Add<T>(Type::Of<T>(), std::nullopt, std::move(callback)); }
  Filter Add(LayerMask layerMask, ActionOf<Target> callback) {
    return Add<T>(Type::Of<T>(), layerMask, std::move(callback));
  }
  /// The callback receives the TTarget on the other object or its nearest ancestor that has one, else null; when
  /// TTarget is the contact kind itself, the report.
  template <class TTarget>
  Filter Add(ActionOf<Detail::ContactTarget<TTarget>> callback) {
    return Add<TTarget>(Type::Of<TTarget>(), std::nullopt, std::move(callback));
  }
  template <class TTarget>
  Filter Add(LayerMask layerMask, ActionOf<Detail::ContactTarget<TTarget>> callback) {
    return Add<TTarget>(Type::Of<TTarget>(), layerMask, std::move(callback));
  }
  template <class TTarget>
  Filter Add(const Core::Type& type, ActionOf<Detail::ContactTarget<TTarget>> callback) {
    return Add<TTarget>(type, std::nullopt, std::move(callback));
  }
  /// The component looked up is of `type`; the callback receives it as a TTarget (null when it is not one). An
  /// empty callback raises NullReferenceError and adds nothing.
  template <class TTarget>
  Filter Add(const Core::Type& type, std::optional<LayerMask> layerMask,
             ActionOf<Detail::ContactTarget<TTarget>> callback) {
    const int code = Detail::IdentityCode(callback);
    Filter filter;
    filter.Type = &type;
    filter.Layer = layerMask;
    if constexpr (std::is_same_v<TTarget, T>) {
      filter.OriginalCallback = callback;
      filter.OriginalCallbackHashCode = code;
    } else {
      filter.ComponentCallback = [callback](Component* found) { callback(dynamic_cast<TTarget*>(found)); };
      filter.ComponentCallbackHashCode = code;
    }
    filter.Remember(callback);
    Filters.push_back(filter);
    ++version_;
    return filter;
  }

  /// Removes every filter registered with `callback`; the others keep their order. An empty callback raises
  /// NullReferenceError.
  template <class TComponent>
  void Remove(const ActionOf<Detail::ContactTarget<TComponent>>& callback) {
    const int code = Detail::IdentityCode(callback);
    for (auto at = static_cast<std::ptrdiff_t>(Filters.size()) - 1; at >= 0; --at) {
      const Filter& filter = Filters[at];
      if ((filter.ComponentCallbackHashCode == code || filter.OriginalCallbackHashCode == code) &&
          filter.Holds(callback)) {
        Filters.erase(Filters.begin() + at);
        ++version_;
      }
    }
  }
  void Remove(const ActionOf<Target>& callback) { Remove<T>(callback); }

  void Clear() {
    Filters.clear();
    ++version_;
  }

  /// Runs the filters for one report; a null report does nothing.
  void Trigger(Target target) {
    if (!target) return;
    const std::uint64_t version = version_;
    for (std::size_t at = 0; at < Filters.size(); ++at) {
      if (version_ != version) throw InvalidOperationError("the filters were changed while they ran");
      Run(target, Filters[at]);
    }
    if (version_ != version) throw InvalidOperationError("the filters were changed while they ran");
  }

 private:
  static SceneObject* OtherObject(Target target) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return &target->Owner();
    } else {
      return target->sceneObject.Get();
    }
  }

  static void Run(Target target, const Filter& filter) {
    SceneObject* other = OtherObject(target);
    if (filter.Layer && (!other || (static_cast<std::uint32_t>(filter.Layer->value) & (1u << other->Layer())) == 0)) {
      return;
    }
    if (filter.ComponentCallback) {
      Component* found = other && filter.Type ? Detail::LookUp(*other, *filter.Type) : nullptr;
      filter.ComponentCallback(found);
    }
    if (filter.OriginalCallback) filter.OriginalCallback(target);
  }

  std::uint64_t version_ = 0;
};

}  // namespace Zyn::Physical
