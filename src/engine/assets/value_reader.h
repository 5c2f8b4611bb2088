#pragma once

// Turns content values into typed values through the reflection registry, by the kind of the target type: numbers,
// booleans, text, enumerations (by member name; flags as "A, B" or a list), lists, arrays, dictionaries, optionals,
// shared pointers (a map with "class:" picks a derived class), nested records (a map by field name, or a short list
// of the fields in order), handles to assets (a resource path), to objects and components (a path within the file),
// and event bindings. Vectors, colours, rotations and rectangles are short lists: [x, y, z]; a colour may also be
// "#RRGGBB" or "#RRGGBBAA"; a rotation of three numbers is Euler degrees, of four x, y, z, w.
//
// Faults go to a ContentFaults with their place; reading goes on with the next value.

#include <memory>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "engine/assets/content_error.h"
#include "engine/assets/content_node.h"
#include "engine/fwd.h"

namespace Engine {

/// Where object and component references lead. The content loader gives one per file it reads.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  /// The object at `path` or, with `component`, its first component of that class (or a derived one). On success
  /// sets `id` (a null identity while only checking) and `methodTypes`, the classes whose methods a call on the
  /// target may reach: the component's class, or those of all the object's components. Returns false after
  /// reporting a fault at `at`.
  virtual bool Resolve(const ContentNode& at, std::string_view path, const Type* component, ObjectId& id,
                       std::vector<const Type*>& methodTypes) = 0;
};

class ValueReader {
 public:
  /// With `load`, assets named by values are loaded (main thread); without, only their existence is checked.
  /// Without a resolver, object references are faults.
  ValueReader(ContentFaults& faults, ReferenceResolver* resolver, bool load)
      : faults_(faults), resolver_(resolver), load_(load) {}

  /// Reads `node` into `target`, a value of exactly `type`. Returns false when it reported a fault.
  bool Read(const Type& type, void* target, const ContentNode& node);
  /// Reads into a field or a writable property of `instance`, which points at an object of the member's declaring
  /// class.
  bool ReadMember(const FieldInfo* field, const PropertyInfo* property, void* instance, const ContentNode& node);

  ContentFaults& Faults() { return faults_; }

 private:
  friend struct ReaderAccess;
  bool Fault(const ContentNode& at, std::string message);
  bool ReadScalar(const Type& type, void* target, const ContentNode& node);
  bool ReadEnum(const Type& type, void* target, const ContentNode& node);
  bool ReadRecord(const Type& type, void* target, const ContentNode& node, bool skipClass = false);
  bool ReadList(const Type& type, void* target, const ContentNode& node);
  bool ReadDictionary(const Type& type, void* target, const ContentNode& node);
  bool ReadPointer(const Type& type, void* target, const ContentNode& node);
  bool ReadHandle(const Type& type, void* target, const ContentNode& node);
  bool ReadVariant(Any& target, const ContentNode& node);
  bool ReadEventBinding(void* target, const ContentNode& node);
  bool ResolveTarget(const Type& handleType, const ContentNode& node, ObjectId& id,
                     std::vector<const Type*>& methodTypes);
  /// `{asset: path, part: name}`: a named object that an asset holds, such as a mixer's group.
  bool ResolvePart(const Type& element, const ContentNode& path, const ContentNode& part, ObjectId& id);

  ContentFaults& faults_;
  ReferenceResolver* resolver_;
  bool load_;
};

/// The member of a class that content may set under `name`: an instance field (public or not), else a writable
/// property. Both null when there is none.
struct ContentMember {
  const FieldInfo* field = nullptr;
  const PropertyInfo* property = nullptr;
  explicit operator bool() const { return field || property; }
  const Type& MemberType() const { return field ? field->FieldType() : property->PropertyType(); }
};
ContentMember FindContentMember(const Type& type, std::string_view name);

/// Lets content fill a `std::shared_ptr<Base>` with an object of a class derived from Base, named by a "class:" key.
/// The classes that define such hierarchies call it in their RegisterTypes().
template <class Base>
void RegisterPointerBase();

namespace Detail {
using PointerAssign = void (*)(void* pointer, std::shared_ptr<void> owner, void* target);
void AddPointerBase(const Type& pointerType, PointerAssign assign);
}  // namespace Detail

template <class Base>
void RegisterPointerBase() {
  Detail::AddPointerBase(Type::Of<std::shared_ptr<Base>>(), [](void* pointer, std::shared_ptr<void> owner,
                                                               void* target) {
    *static_cast<std::shared_ptr<Base>*>(pointer) = std::shared_ptr<Base>(std::move(owner), static_cast<Base*>(target));
  });
}

}  // namespace Engine
