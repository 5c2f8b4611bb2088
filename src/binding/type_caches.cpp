/*
 * Finds modules, types and members through reflection and remembers member results per type. Type
 * look-ups walk the list of described types at each call, because that list can still grow, while
 * member look-ups go through one shared map keyed by the type's address. Lists and single names
 * are cached apart: listing a type's properties does not fill its name table, nor the reverse. The
 * tables at the end are built once, on first use, and do not touch that map.
 */
#include "binding/type_caches.h"

#include <algorithm>
#include <unordered_map>

#include "core/maths/color.h"
#include "core/maths/matrix4x4.h"
#include "core/maths/quaternion.h"
#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "core/maths/vector2_int.h"
#include "core/maths/vector3.h"
#include "core/maths/vector3_int.h"
#include "core/maths/vector4.h"
#include "core/text/decimal.h"

namespace Zyn::DataBinding::TypeCaches {

namespace {
// What is remembered of one type. The two flags record that a list was fetched, so a type with no
// properties or fields is not listed again at each call. The name maps hold members that were
// found; a null is not stored.
struct Members {
  bool listedProperties = false, listedFields = false;
  std::vector<const Core::PropertyInfo*> properties;
  std::vector<const Core::FieldInfo*> fields;
  std::unordered_map<std::string, const Core::PropertyInfo*> propertyByName;
  std::unordered_map<std::string, const Core::FieldInfo*> fieldByName;
};
// The map is a function-local static, made at the first call. An unordered_map keeps its elements
// in place when it rehashes, so references into one type's entry survive the adding of other
// types.
std::unordered_map<const Core::Type*, Members>& Cache() {
  static std::unordered_map<const Core::Type*, Members> cache;
  return cache;
}
}  // namespace

// The reference is writable: an assignment through it changes the filter for the whole process,
// not for one caller.
Core::MemberFlags& DefaultBindingFlags() {
  static Core::MemberFlags flags = Core::MemberFlags::All;
  return flags;
}

const std::vector<std::string>& Assemblies() {
  static std::vector<std::string> modules;
  // Types are described on first use, so the list grows with them.
  for (const Core::Type* type : Core::Type::All()) {
    // Types from modules "Core", "Engine", "Core" and "" yield the list "Core", "Engine": a module
    // is added once, and an empty name is passed over. Names already in the list keep their places
    // on later calls.
    if (!type->Module().empty() && std::find(modules.begin(), modules.end(), type->Module()) == modules.end()) {
      modules.push_back(type->Module());
    }
  }
  return modules;
}

// The pointer leads into the list that Assemblies may extend, and a vector can move its elements
// when it grows. Copy the name if it is needed beyond the next look-up.
const std::string* GetAssemblyByName(const std::string& assemblyName) {
  if (assemblyName.empty()) return nullptr;
  for (const std::string& module : Assemblies()) {
    if (module == assemblyName) return &module;
  }
  return nullptr;
}

const Core::Type* GetTypeByName(const std::string& assemblyName, const std::string& typeName) {
  // The module check also turns away an empty module name, which the loop below would otherwise
  // match against types that have no module. Both parts are compared exactly, so case counts.
  if (typeName.empty() || !GetAssemblyByName(assemblyName)) return nullptr;
  for (const Core::Type* type : Core::Type::All()) {
    if (type->Module() == assemblyName && type->FullName() == typeName) return type;
  }
  return nullptr;
}

std::vector<const Core::Type*> GetAssemblyTypes(const std::string& assemblyName) {
  std::vector<const Core::Type*> types;
  for (const Core::Type* type : Core::Type::All()) {
    // An empty name is not rejected here as it is in GetTypeByName: it selects the types without a
    // module. The result is a new vector, which does not follow types described later.
    if (type->Module() == assemblyName) types.push_back(type);
  }
  return types;
}

const std::vector<const Core::PropertyInfo*>& GetTypeProperties(const Core::Type& type) {
  // The subscript creates an empty entry for a type seen for the first time; the filter in force
  // at the first listing settles the list for good.
  Members& members = Cache()[&type];
  if (!members.listedProperties) {
    members.listedProperties = true;
    members.properties = type.Properties(DefaultBindingFlags());
  }
  return members.properties;
}

const std::vector<const Core::FieldInfo*>& GetTypeFields(const Core::Type& type) {
  Members& members = Cache()[&type];
  if (!members.listedFields) {
    members.listedFields = true;
    members.fields = type.Fields(DefaultBindingFlags());
  }
  return members.fields;
}

std::pair<const std::vector<const Core::PropertyInfo*>*, const std::vector<const Core::FieldInfo*>*>
GetTypePropertiesAndFields(const Core::Type& type) {
  // Both pointers lead into the same cached entry and stay valid after the second call, as the
  // lists are filled once and the entry does not move.
  return {&GetTypeProperties(type), &GetTypeFields(type)};
}

const Core::PropertyInfo* GetTypePropertyByName(const Core::Type& type, const std::string& propertyName) {
  if (propertyName.empty()) return nullptr;
  Members& members = Cache()[&type];
  // A hit returns without looking at the current filter, so a name found under one set of flags is
  // still found after they are narrowed.
  if (auto found = members.propertyByName.find(propertyName); found != members.propertyByName.end()) {
    return found->second;
  }
  const Core::PropertyInfo* property = type.FindProperty(propertyName, DefaultBindingFlags());
  if (property) members.propertyByName.emplace(propertyName, property);
  return property;
}

const Core::FieldInfo* GetTypeFieldByName(const Core::Type& type, const std::string& fieldName) {
  if (fieldName.empty()) return nullptr;
  Members& members = Cache()[&type];
  if (auto found = members.fieldByName.find(fieldName); found != members.fieldByName.end()) return found->second;
  const Core::FieldInfo* field = type.FindField(fieldName, DefaultBindingFlags());
  if (field) members.fieldByName.emplace(fieldName, field);
  return field;
}

std::pair<const Core::PropertyInfo*, const Core::FieldInfo*> GetTypePropertyOrFieldByName(const Core::Type& type,
                                                                                          const std::string& name) {
  // The two look-ups are independent: both results can be set, or both null, and the choice
  // between them is left to the caller.
  return {GetTypePropertyByName(type, name), GetTypeFieldByName(type, name)};
}

bool CheckTypeHasPropertyOrFieldByName(const Core::Type& type, const std::string& name) {
  auto [property, field] = GetTypePropertyOrFieldByName(type, name);
  return property || field;
}

// The list has 15 entries but 14 distinct types: int64_t stands once for itself and once for
// enumerations. Code that needs unique types must allow for the repeat.
const std::vector<const Core::Type*>& BaseTypes() {
  using Core::Type;
  static const std::vector<const Type*> types = {
      &Type::Of<uint16_t>(), &Type::Of<int16_t>(), &Type::Of<uint32_t>(), &Type::Of<int32_t>(), &Type::Of<uint64_t>(),
      &Type::Of<int64_t>(), &Type::Of<float>(), &Type::Of<double>(), &Type::Of<Core::Decimal>(), &Type::Of<char16_t>(),
      &Type::Of<std::string>(), &Type::Of<bool>(),
      // Enumerations have no base type of their own here: they stand as the 64-bit number they convert through.
      &Type::Of<uint8_t>(), &Type::Of<int64_t>(), &Type::Of<Core::Any>()};
  return types;
}

const std::vector<const Core::Type*>& BindableTypes() {
  using Core::Type;
  static const std::vector<const Type*> types = [] {
    // Works on a copy, so BaseTypes keeps its 15 entries while this list gets 10 more, 25 in all.
    std::vector<const Type*> all = BaseTypes();
    for (const Type* type :
         {&Type::Of<Core::Vector2>(), &Type::Of<Core::Vector2Int>(), &Type::Of<Core::Vector3>(),
          &Type::Of<Core::Vector3Int>(), &Type::Of<Core::Vector4>(), &Type::Of<Core::Quaternion>(),
          &Type::Of<Core::Color>(), &Type::Of<Core::Rect>(), &Type::Of<Core::Matrix4x4>(), &Type::Of<Core::Object>()}) {
      all.push_back(type);
    }
    return all;
  }();
  return types;
}

// The table is const, so read it with find or at; the subscript operator would not compile. Keys
// are bare class names without a namespace.
const std::map<std::string, std::string>& AutoBindComponentTypeDic() {
  static const std::map<std::string, std::string> table = {
      {"Text", "text"},         {"InputField", "text"}, {"Dropdown", "value"},
      {"Slider", "value"},      {"Scrollbar", "value"}, {"Toggle", "isOn"},
      {"CanvasGroup", "alpha"}, {"Image", "sprite"},    {"RawImage", "texture"}};
  return table;
}

}  // namespace Zyn::DataBinding::TypeCaches
