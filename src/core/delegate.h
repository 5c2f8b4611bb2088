#pragma once

// One callback type for the whole code base. A delegate is a free function, a method bound to a receiver, or a
// callable object. Two delegates are equal when they call the same function on the same receiver, so that a
// delegate given to `Add` can be given to `Remove` again; copies of one callable object are equal to each other.
//
// A receiver that is an Object is held by handle: calling a delegate whose receiver is gone raises
// NullReferenceError. Calling an empty delegate raises it too.

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/errors.h"
#include "core/object.h"

namespace Core {

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  /// A free function.
  Delegate(R (*function)(A...)) {
    if (function) {
      invoke_ = &CallFree;
      std::memcpy(method_, &function, sizeof function);
    }
  }

  /// A method bound to its receiver.
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  Delegate(C* receiver, M method) {
    static_assert(sizeof(M) <= sizeof(method_));
    receiver_ = receiver;
    if constexpr (std::is_base_of_v<Object, C>) receiverId_ = receiver ? receiver->Id() : ObjectId{};
    std::memcpy(method_, &method, sizeof method);
    invoke_ = &CallMethod<C, M>;
  }

  /// A callable object (a lambda). It is shared by the delegate's copies, which are equal to each other. A lambda
  /// without captures is held as the function it converts to, so it costs no allocation.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, R (*)(A...)> &&
             std::is_invocable_r_v<R, F&, A...>)
  Delegate(F&& callable) {
    if constexpr (std::is_convertible_v<F, R (*)(A...)>) {
      R (*function)(A...) = callable;
      invoke_ = &CallFree;
      std::memcpy(method_, &function, sizeof function);
    } else {
      auto held = std::make_shared<std::decay_t<F>>(std::forward<F>(callable));
      receiver_ = held.get();
      callable_ = std::move(held);
      invoke_ = &CallObject<std::decay_t<F>>;
    }
  }

  /// A callable that captures a receiver: equal to another made with the same receiver and `key`, so that it can be
  /// removed by those two.
  template <class F>
  static Delegate Keyed(const void* receiver, const void* key, F&& callable) {
    Delegate made(std::forward<F>(callable));
    made.key_ = key;
    made.keyedReceiver_ = receiver;
    return made;
  }

  R operator()(A... arguments) const {
    if (!invoke_) ThrowNullReference();
    return invoke_(*this, std::forward<A>(arguments)...);
  }

  explicit operator bool() const { return invoke_ != nullptr; }
  bool IsEmpty() const { return invoke_ == nullptr; }

  /// The object the delegate calls into: the receiver of a method, else null. A receiver that is gone reads null.
  const void* Receiver() const {
    if (keyedReceiver_) return keyedReceiver_;
    if (callable_ || !receiver_) return nullptr;
    if (receiverId_.index != 0 && !Object::Find(receiverId_)) return nullptr;
    return receiver_;
  }

  bool operator==(const Delegate& other) const {
    if (invoke_ != other.invoke_) return false;
    if (key_ || other.key_) return key_ == other.key_ && keyedReceiver_ == other.keyedReceiver_;
    return receiver_ == other.receiver_ && receiverId_ == other.receiverId_ &&
           std::memcmp(method_, other.method_, sizeof method_) == 0;
  }
  bool operator==(std::nullptr_t) const { return invoke_ == nullptr; }

 private:
  using Invoke = R (*)(const Delegate&, A&&...);

  static R CallFree(const Delegate& self, A&&... arguments) {
    R (*function)(A...);
    std::memcpy(&function, self.method_, sizeof function);
    return function(std::forward<A>(arguments)...);
  }

  template <class C, class M>
  static R CallMethod(const Delegate& self, A&&... arguments) {
    if constexpr (std::is_base_of_v<Object, C>) {
      if (!Object::Find(self.receiverId_)) ThrowNullReference();
    }
    M method;
    std::memcpy(&method, self.method_, sizeof method);
    return (static_cast<C*>(const_cast<void*>(self.receiver_))->*method)(std::forward<A>(arguments)...);
  }

  template <class F>
  static R CallObject(const Delegate& self, A&&... arguments) {
    return std::invoke(*static_cast<F*>(const_cast<void*>(self.receiver_)), std::forward<A>(arguments)...);
  }

  Invoke invoke_ = nullptr;
  const void* receiver_ = nullptr;
  ObjectId receiverId_;
  alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
  std::shared_ptr<void> callable_;
  const void* key_ = nullptr;
  const void* keyedReceiver_ = nullptr;
};

using Action = Delegate<void()>;
template <class... A>
using ActionOf = Delegate<void(A...)>;
template <class R, class... A>
using Func = Delegate<R(A...)>;

}  // namespace Core
