/*
 * Holds what the mapper's conversions share: the list of members per type, the tables of
 * registered exporters and importers, and the rule for null. All of it lives in one state object
 * that the first call of State creates. Registration replaces or clears table entries there, and
 * conversions look them up.
 */
#include "storage/json/json_mapper.h"

#include "core/text/composite_format.h"
#include "storage/json/json_ignore.h"
#include "storage/json/json_mapper_state.h"

namespace Zyn::Data::Json {

namespace Detail {

MapperState& State() {
  static MapperState* state = new MapperState;  // lives for the process: worker threads may still convert at exit
  return *state;
}

}  // namespace Detail

namespace {

constexpr auto Members = Core::MemberFlags::Public | Core::MemberFlags::Instance | Core::MemberFlags::Static;

std::vector<PropertyMetadata> BuildTypeProperties(const Core::Type& type) {
  std::vector<PropertyMetadata> members;
  // Properties go in before fields, and the writer keeps this order. A property called "Item" is
  // dropped whatever its type; a field of that name stays.
  for (const Core::PropertyInfo* property : type.Properties(Members)) {
    if (JsonMapper::CheckIgnore(*property) || property->Name() == "Item") continue;
    members.push_back({property, false, &property->PropertyType()});
  }
  for (const Core::FieldInfo* field : type.Fields(Members)) {
    if (JsonMapper::CheckIgnore(*field)) continue;
    members.push_back({field, true, &field->FieldType()});
  }
  return members;
}

}  // namespace

const std::vector<PropertyMetadata>& JsonMapper::TypeProperties(const Core::Type& type) {
  // Write plans keep pointers to elements of this vector, so a cached list must not move or
  // change.
  return Detail::State().typeProperties.Get(type, &BuildTypeProperties);
}

bool JsonMapper::CheckIgnore(const Core::MemberInfo& member) { return member.HasMark<JsonIgnore>(); }

void JsonMapper::RegisterExporter(const Core::Type& type, ExporterFunc exporter) {
  Detail::State().CustomExportersTable.Set(&type, std::move(exporter));
}

void JsonMapper::UnRegisterExporters() { Detail::State().CustomExportersTable.Clear(); }

void JsonMapper::RegisterImporter(const Core::Type& json, const Core::Type& value, ImporterFunc importer) {
  // The order of the pair matters: the JSON scalar's type first, the target's second.
  Detail::State().CustomImportersTable.Set({&json, &value}, std::move(importer));
}

void JsonMapper::UnRegisterImporters() { Detail::State().CustomImportersTable.Clear(); }

void JsonMapper::RequireNullable(const Core::Type& type) {
  if (!type.IsNullable())
    throw JsonException(Core::Format("Can't assign null to an Instance of type {0}", type.FullName()));
}

}  // namespace Zyn::Data::Json
