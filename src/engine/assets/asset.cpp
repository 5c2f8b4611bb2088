/*
 * Creates and copies assets of any reflected class by walking its type description. CopyAsset
 * makes an empty object of the source's real class through CreateAsset, copies the fields with
 * CopyValue, then passes the readable and writable properties through their setters. NeedsDeepCopy
 * tells CopyValue when an ordinary copy would leave both objects pointing at the same record.
 */
#include "engine/assets/asset.h"

#include "core/any.h"

namespace Engine {

Object* Asset::FindPart(std::string_view) const { return nullptr; }

namespace {

// Looks for a pointer anywhere inside the type: a list of structs with a pointer field is found at
// depth 2. The depth limit ends the search for types that contain lists of themselves.
bool NeedsDeepCopy(const Type& type, int depth = 0) {
  if (depth > 8) return false;
  switch (type.Kind()) {
    case TypeKind::Pointer: return true;
    case TypeKind::List:
    case TypeKind::Array:
    case TypeKind::Optional: return NeedsDeepCopy(*type.ElementType(), depth + 1);
    case TypeKind::Struct:
      for (const FieldInfo* field : type.Fields(MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic)) {
        if (NeedsDeepCopy(field->FieldType(), depth + 1)) return true;
      }
      return false;
    default: return false;
  }
}

void CopyValue(const Type& type, void* to, const void* from) {
  const ValueOps& ops = type.Ops();
  // Copying onto itself must stop here, because the target is destroyed first. The target must
  // already hold a constructed value. Types that cannot be copied keep what the new object was
  // created with.
  if (!ops.copy || to == from) return;
  ops.destroy(to);
  ops.copy(to, from);
  if (!NeedsDeepCopy(type)) return;
  const ContainerOps& container = type.Container();
  const Type* element = type.ElementType();
  switch (type.Kind()) {
    case TypeKind::Pointer: {
      // Only plain records are copied: the static type of a pointer to a class may not be its target's.
      void* source = container.get(const_cast<void*>(from));
      if (!source || element->Kind() == TypeKind::Class || !container.emplace || !element->Ops().copy) return;
      // emplace gives the copy a record of its own, which is then filled from the source. A null
      // pointer stays null.
      CopyValue(*element, container.emplace(to), source);
      return;
    }
    case TypeKind::List:
    case TypeKind::Array:
      if (!container.at) return;
      // The ordinary copy above has already given the target the same number of elements, so each
      // index exists on both sides.
      for (size_t i = 0, n = container.size(from); i < n; ++i) {
        CopyValue(*element, container.at(to, i), container.at(const_cast<void*>(from), i));
      }
      return;
    case TypeKind::Optional:
      if (void* source = container.get(const_cast<void*>(from))) CopyValue(*element, container.get(to), source);
      return;
    case TypeKind::Struct:
      for (const FieldInfo* field : type.Fields(MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic)) {
        // A field's address is worked out from the class that declares it, which may be a base at
        // another address.
        void* t = type.Upcast(to, field->DeclaringType());
        const void* s = type.Upcast(const_cast<void*>(from), field->DeclaringType());
        if (t && s) CopyValue(field->FieldType(), field->Address(t), field->Address(s));
      }
      return;
    default: return;
  }
}

}  // namespace

namespace Detail {

// Gives null for a type that is not an asset, is abstract or cannot be created.
std::shared_ptr<Asset> CreateAsset(const Type& type) {
  if (!type.Inherits(Type::Of<Asset>()) || type.IsAbstract() || !type.CanCreate()) return nullptr;
  // The factory gives the class's own shared pointer inside an Any; the Any is kept alive by the returned pointer.
  auto holder = std::make_shared<Any>(type.CreateInstance());
  const Type* made = holder->GetType();
  if (!made || made->Kind() != TypeKind::Pointer || !made->Container().get) return nullptr;
  void* instance = made->Container().get(holder->Data());
  auto* asset = static_cast<Asset*>(type.Upcast(instance, Type::Of<Asset>()));
  if (!asset) return nullptr;
  // The result points at the Asset part but shares ownership of the Any, so the object lives as
  // long as the last copy of this pointer.
  return std::shared_ptr<Asset>(holder, asset);
}

}  // namespace Detail

std::shared_ptr<Asset> CopyAsset(const Asset& source) {
  const Type& type = source.GetType();
  std::shared_ptr<Asset> copy = Detail::CreateAsset(type);
  if (!copy) throw InvalidOperationError("the asset class " + type.FullName() + " cannot be made, so not copied");
  // Both point at objects of the most derived class; the members' owners are reached from there.
  void* to = dynamic_cast<void*>(copy.get());
  const void* from = dynamic_cast<const void*>(&source);
  for (const FieldInfo* field : type.Fields(MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic)) {
    void* t = type.Upcast(to, field->DeclaringType());
    const void* s = type.Upcast(const_cast<void*>(from), field->DeclaringType());
    if (t && s) CopyValue(field->FieldType(), field->Address(t), field->Address(s));
  }
  // Properties follow the fields, so each setter runs on an object whose fields are already
  // filled.
  for (const PropertyInfo* property : type.Properties(MemberFlags::Instance | MemberFlags::Public)) {
    if (!property->CanRead() || !property->CanWrite()) continue;
    const void* s = type.Upcast(const_cast<void*>(from), property->DeclaringType());
    void* t = type.Upcast(to, property->DeclaringType());
    if (s && t) property->SetValue(t, property->GetValue(s));
  }
  return copy;
}

void Describe(TypeBuilder<Asset>& type) { type.Name("Asset", "Engine").Module("Engine").Field("name", &Asset::name); }

}  // namespace Engine
