/*
 * Picks a converter by the exact pair of source and target type and supplies the common one used
 * when nothing is registered. The registry is keyed by the addresses of the type objects, so a
 * lookup compares identity and not names.
 */
#include "binding/data_converter.h"

#include <map>
#include <utility>

#include "extensions/object_extension.h"
#include "extensions/type_extension.h"

namespace Zyn::DataBinding {

namespace {
using Pair = std::pair<const Core::Type*, const Core::Type*>;
std::map<Pair, std::shared_ptr<const DataConverter>>& Registered() {
  // Allocated once and never deleted, so lookups still work while other statics are destroyed at
  // exit.
  static auto* converters = new std::map<Pair, std::shared_ptr<const DataConverter>>();
  return *converters;
}
}  // namespace

const DataConverter& DataConverter::Default() {
  static const CommonConverter common;
  return common;
}

void DataConverter::Register(const Core::Type& sourceType, const Core::Type& targetType,
                             std::shared_ptr<const DataConverter> converter) {
  Registered()[{&sourceType, &targetType}] = std::move(converter);
}

const DataConverter& DataConverter::GetConverter(const Core::Type& sourceType, const Core::Type& targetType) {
  const auto& converters = Registered();
  if (converters.empty()) return Default();
  auto found = converters.find({&sourceType, &targetType});
  // A null converter registered for a pair counts as none. The returned reference may die once
  // Register replaces that entry, so it should not be kept.
  if (found == converters.end() || !found->second) return Default();
  return *found->second;
}

Core::Any CommonConverter::To(const Core::Any& value, const Core::Type& convertType) const {
  if (!value.HasValue()) return {};
  if (value.GetType() == &convertType || convertType.Kind() == Core::TypeKind::Variant) return value;
  namespace Objects = Extension::ObjectExtension;
  try {
    if (convertType.Kind() == Core::TypeKind::String) {
      std::optional<std::string> text = Objects::AsString(value);
      // A plain string cannot be absent, so missing text becomes an empty one; any other type of
      // string kind receives the optional itself.
      if (convertType.Identity() == typeid(std::string)) return Core::Any(text.value_or(std::string()));
      return Core::Any(std::move(text));
    }
    if (std::optional<Core::Any> converted = Objects::TryCastType(value, convertType)) return std::move(*converted);
  } catch (const std::exception&) {
    // Falls through to the zero value: a failed conversion never leaves the converter.
  }
  // Reached both after an exception and when TryCastType returns nothing.
  return Extension::TypeExtension::DefaultValue(convertType);
}

}  // namespace Zyn::DataBinding
