#pragma once

// Objects with identity and the handles that refer to them.
//
// Whoever owns an Object (a scene its scene objects, a scene object its components, the asset cache its assets)
// holds it by value or unique pointer; everyone else holds a `Ref<T>`. A handle is an index and a generation into one
// process-wide table: once its target is destroyed it reads as null, and following it then raises
// NullReferenceError. A handle keeps its hash after its target is gone, so it stays a valid key.
//
// Objects are made and destroyed on any thread; handles are followed on the thread that owns the target.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "core/errors.h"
#include "core/fwd.h"

namespace Core {

class Type;

/// The identity of an object: a slot of the handle table and the generation the slot had when the object took it.
struct ObjectId {
  uint32_t index = 0;  // 0 is no object
  uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
 public:
  Object();
  /// A copy is a new object with the same state and an identity of its own.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Id() const { return id_; }
  /// The run-time type, from the reflection registry; the bare language type when the class was never described.
  const Type& GetType() const;
  /// The object's text: its type's name unless a class says otherwise.
  virtual std::string ToString() const;

  /// The live object of an identity, or null.
  static Object* Find(ObjectId id);
  /// How many objects are alive now, for tests and the debug tools.
  static size_t LiveCount();

 private:
  ObjectId id_;
  mutable const Type* type_ = nullptr;
};

/// A generation-checked handle to an Object of class T (or of a class derived from it).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? Identity(target) : ObjectId{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : id_(other.Id()) {}

  /// The live target, or null once it is destroyed (or when the handle was never set).
  T* Get() const {
    Object* object = Object::Find(id_);
    // A handle is only ever made from a T, so the target is one; interfaces outside Object need a cross cast.
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
  /// The target; NullReferenceError when there is none.
  T& operator*() const { return Require(Get()); }
  T* operator->() const { return &Require(Get()); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  /// Whether the handle was ever set, alive or not.
  bool IsSet() const { return id_.index != 0; }

  /// The same handle as another class, null when the target is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  ObjectId Id() const { return id_; }
  /// A handle from a bare identity. Only for code that knows the identity names a T (the cloner remaps handles).
  static Ref FromId(ObjectId id) {
    Ref made;
    made.id_ = id;
    return made;
  }
  size_t Hash() const { return std::hash<uint64_t>()((uint64_t(id_.index) << 32) | id_.generation); }
  /// Two handles are equal when they name the same object; handles to destroyed objects stay equal to each other.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id_ == other.Id();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* target) const { return Get() == target; }

 private:
  static ObjectId Identity(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(target)->Id();
    } else {
      const auto* object = dynamic_cast<const Object*>(target);
      return object ? object->Id() : ObjectId{};
    }
  }
  ObjectId id_;
};

}  // namespace Core

template <class T>
struct std::hash<Core::Ref<T>> {
  size_t operator()(const Core::Ref<T>& ref) const { return ref.Hash(); }
};
