/*
 * Keeps an object's members in an ordered map and gives them back by name, by position digits or
 * in order. Lookups and writes by position turn the index into a name and go through the name
 * overloads, so both share one key space. Set is where a node receives its name, while Write
 * relies on the map's keys.
 */
#include "storage/json/j_object.h"

#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "storage/json/json_writer.h"

namespace Zyn::Data::Json {

void Describe(Core::TypeBuilder<JObject>& type) {
  type.Name("JObject", "Zyn.Data.Json").Module("Zyn").Base<JCollection>();
}

std::shared_ptr<JObject> JObject::Parse(std::string_view json) {
  return std::dynamic_pointer_cast<JObject>(JToken::Parse(json));
}

std::shared_ptr<JObject> JObject::OptParse(std::string_view json) {
  // A reader error, empty text and a top-level array all end as null here, so one test covers
  // them.
  std::shared_ptr<JObject> parsed = std::dynamic_pointer_cast<JObject>(JToken::OptParse(json, nullptr));
  return parsed ? parsed : std::make_shared<JObject>();
}

std::shared_ptr<JObject> JObject::OptParse(std::string_view json, std::shared_ptr<JObject> defaultValue) {
  std::shared_ptr<JObject> parsed = std::dynamic_pointer_cast<JObject>(JToken::OptParse(json, nullptr));
  return parsed ? parsed : defaultValue;
}

JTokenPtr JObject::operator[](std::string_view name) const {
  const std::string key(name);
  if (const JTokenPtr* found = Dict.Find(key)) return *found;
  return std::make_shared<JNone>(key);
}

JTokenPtr JObject::operator[](int index) const {
  return (*this)[Core::FormatInteger(index, {}, Core::NumberFormat::Current())];
}

void JObject::Set(std::string_view name, JTokenPtr value) {
  if (!value) value = std::make_shared<JNull>();
  std::string key(name);
  // The node itself is renamed, not a copy: stored under "a" and then "b", it sits in both places
  // but its Name reads "b".
  value->Name = key;
  Dict[key] = std::move(value);
}

void JObject::Set(int index, JTokenPtr value) {
  Set(Core::FormatInteger(index, {}, Core::NumberFormat::Current()), std::move(value));
}

std::vector<JTokenPtr> JObject::Members() const { return {begin(), end()}; }

void JObject::Write(JsonWriter& writer) const {
  writer.WriteObjectStart();
  for (const auto& [name, node] : Dict) {
    writer.WritePropertyName(name);
    // Dict is public, so a null pointer can be put there without passing through Set.
    if (node) {
      node->Write(writer);
    } else {
      writer.WriteNull();
    }
  }
  writer.WriteObjectEnd();
}

}  // namespace Zyn::Data::Json
