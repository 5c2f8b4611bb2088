#pragma once

// One registered contact callback with its filter: the component type looked up on the other object of a contact and
// an optional layer mask. A filter carries exactly one of its two callbacks: `ComponentCallback` receives the
// component found (or null), `OriginalCallback` the contact report itself. The codes identify the caller's callback
// behind each, 0 when that callback is empty; equal callbacks (same function, same receiver) have equal codes.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "core/delegate.h"
#include "core/type.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "extensions/zyn.h"

namespace Zyn::Physical {

namespace Detail {

/// What a contact list passes around: a collider by pointer, a collision record by pointer to const.
template <class T>
using ContactTarget = std::conditional_t<std::is_base_of_v<Component, T>, T*, const T*>;

/// A copy of the caller's callback, kept so that removal compares callbacks exactly and not by code alone.
struct CallbackIdentity {
  const void* kind = nullptr;
  std::shared_ptr<const void> held;
  bool (*equal)(const void* a, const void* b) = nullptr;
};

template <class D>
const void* CallbackKind() {
  static const char tag = 0;
  return &tag;
}

/// The code of a callback: equal for equal callbacks, never 0.
template <class D>
int IdentityCode(const D& callback) {
  if (!callback) ThrowNullReference();
  const auto mixed = std::hash<const void*>()(callback.Receiver()) * 31 + std::hash<const void*>()(CallbackKind<D>());
  const int code = static_cast<int>(static_cast<unsigned>(mixed ^ (mixed >> 32)));
  return code == 0 ? 1 : code;
}

}  // namespace Detail

template <class T>
struct ColliderFilter {
  using Target = Detail::ContactTarget<T>;

  const Core::Type* Type = nullptr;
  std::optional<LayerMask> Layer;
  ActionOf<Component*> ComponentCallback;
  int ComponentCallbackHashCode = 0;
  ActionOf<Target> OriginalCallback;
  int OriginalCallbackHashCode = 0;

  /// Whether this filter was registered with `callback`.
  template <class D>
  bool Holds(const D& callback) const {
    return identity_.kind == Detail::CallbackKind<D>() && identity_.equal(identity_.held.get(), &callback);
  }

  template <class D>
  void Remember(const D& callback) {
    identity_ = {Detail::CallbackKind<D>(), std::make_shared<D>(callback),
                 [](const void* a, const void* b) { return *static_cast<const D*>(a) == *static_cast<const D*>(b); }};
  }

 private:
  Detail::CallbackIdentity identity_;
};

}  // namespace Zyn::Physical
