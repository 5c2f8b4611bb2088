/*
 * Turns the binding marks in a class's description into live binders for one object. The marks of
 * a type are collected once and cached; Bind then walks that map, makes a binder for each value or
 * type mark, and files the binders under the object's identity. UnBind finds them by the same
 * identity, so both calls must use the same address.
 */
#include "binding/bind_map.h"

#include <unordered_map>

#include "binding/runtime_property_binder.h"
#include "binding/runtime_type_binder.h"

namespace Zyn::DataBinding {

namespace {
std::unordered_map<const Core::Type*, std::unique_ptr<BindMap>>& MapDic() {
  static std::unordered_map<const Core::Type*, std::unique_ptr<BindMap>> maps;
  return maps;
}
std::unordered_map<const void*, std::vector<std::shared_ptr<DataBinder>>>& Bound() {
  static std::unordered_map<const void*, std::vector<std::shared_ptr<DataBinder>>> bound;
  return bound;
}

template <class M>
bool Take(const Core::Any& mark, const BindAttribute*& found) {
  if (const M* typed = mark.TryGet<M>()) found = typed;
  return found != nullptr;
}
}  // namespace

// The first mark recognised wins. The result points into the member's own mark and is not owned by
// the caller.
const BindAttribute* BindMap::FindAttribute(const Core::MemberInfo& member) {
  for (const Core::Any& mark : member.Marks()) {
    const BindAttribute* found = nullptr;
    if (Take<BindValueSourceAttribute>(mark, found) || Take<BindValueTargetAttribute>(mark, found) ||
        Take<BindValueBothAttribute>(mark, found) || Take<BindTypeSourceAttribute>(mark, found) ||
        Take<BindTypeTargetAttribute>(mark, found) || Take<BindTypeBothAttribute>(mark, found) ||
        Take<BindValueAttribute>(mark, found) || Take<BindTypeAttribute>(mark, found) ||
        Take<BindAttribute>(mark, found)) {
      return found;
    }
  }
  return nullptr;
}

// Entries are never removed, so the returned reference stays valid for the run, even as other
// types are added.
const BindMap& BindMap::GetBindMap(const Core::Type& type) {
  auto& maps = MapDic();
  if (auto found = maps.find(&type); found != maps.end()) return *found->second;
  auto map = std::make_unique<BindMap>();
  map->Type = &type;
  for (const Core::PropertyInfo* property : type.Properties(Core::MemberFlags::All)) {
    if (const BindAttribute* mark = FindAttribute(*property)) map->PropertyInfos.emplace_back(property, *mark);
  }
  for (const Core::FieldInfo* field : type.Fields(Core::MemberFlags::All)) {
    if (const BindAttribute* mark = FindAttribute(*field)) map->FieldInfos.emplace_back(field, *mark);
  }
  return *maps.emplace(&type, std::move(map)).first->second;
}

const BindMap& BindMap::GetBindMap(const Core::Any& target) {
  const Core::Type* type = Detail::TargetTypeOf(target);
  static const BindMap empty;
  return type ? GetBindMap(*type) : empty;
}

void BindMap::Bind(const Core::Any& target, const void* identity) {
  const BindMap& map = GetBindMap(target);
  if (!identity) identity = Detail::Resolve(target).address;
  std::vector<std::shared_ptr<DataBinder>> made;
  auto bindMember = [&](const BindAttribute& mark, const Core::PropertyInfo* property, const Core::FieldInfo* field) {
    std::shared_ptr<DataBinder> binder;
    // The kind field, not the mark's C++ type, decides here, so a plain BindAttribute reference is
    // enough.
    if (mark.kind == BindAttribute::Kind::Value) {
      binder = std::make_shared<RuntimePropertyBinder>(mark.Context, mark.Key, mark.Direction, target, property, field);
    } else if (mark.kind == BindAttribute::Kind::Type) {
      Core::Any value = Detail::ReadMember(target, field, property);
      // A type mark on a member that holds nothing yet is skipped; filling the member later does
      // not bind it until Bind is called again.
      if (!value.HasValue()) return;
      binder = std::make_shared<RuntimeTypeBinder>(mark.Context, mark.Key, mark.Direction, std::move(value));
    } else {
      return;
    }
    made.push_back(binder);
    binder->Bind();
  };
  for (const auto& [property, mark] : map.PropertyInfos) bindMember(mark, property, nullptr);
  for (const auto& [field, mark] : map.FieldInfos) bindMember(mark, nullptr, field);
  if (made.empty()) return;
  auto& list = Bound()[identity];
  // Appended, not replaced: binding the same identity twice keeps both sets, and one UnBind
  // releases them together.
  list.insert(list.end(), made.begin(), made.end());
}

void BindMap::UnBind(const Core::Any& target) { UnBind(Detail::Resolve(target).address); }

void BindMap::UnBind(const void* identity) {
  auto found = Bound().find(identity);
  if (found == Bound().end()) return;
  // Moved out and erased before any binder is released, so an UnBind that leads back here for the
  // same identity finds nothing and the loop's list cannot change under it.
  std::vector<std::shared_ptr<DataBinder>> binders = std::move(found->second);
  Bound().erase(found);
  for (const auto& binder : binders) binder->UnBind();
}

// Null when nothing is bound. The pointer goes into the live table and is dead once that identity
// is unbound.
const std::vector<std::shared_ptr<DataBinder>>* BindMap::BindersOf(const void* identity) {
  auto found = Bound().find(identity);
  return found == Bound().end() ? nullptr : &found->second;
}

}  // namespace Zyn::DataBinding
