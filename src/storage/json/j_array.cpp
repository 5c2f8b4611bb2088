/*
 * Implements the array node of the JSON tree: parsing by way of JToken, access by position or
 * numeric name, editing and writing. The methods here that store a node replace a null pointer
 * with a JNull, so that elements can normally be used without a null check.
 */
#include "storage/json/j_array.h"

#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "storage/json/json_writer.h"

namespace Zyn::Data::Json {

void Describe(Core::TypeBuilder<JArray>& type) {
  type.Name("JArray", "Zyn.Data.Json").Module("Zyn").Base<JCollection>();
}

// The cast gives null both for a null token and for a token of another kind.
std::shared_ptr<JArray> JArray::Parse(std::string_view json) {
  return std::dynamic_pointer_cast<JArray>(JToken::Parse(json));
}

std::shared_ptr<JArray> JArray::OptParse(std::string_view json) {
  std::shared_ptr<JArray> parsed = std::dynamic_pointer_cast<JArray>(JToken::OptParse(json, nullptr));
  return parsed ? parsed : std::make_shared<JArray>();
}

// The default is returned as it is, so the result is null if the caller passed null.
std::shared_ptr<JArray> JArray::OptParse(std::string_view json, std::shared_ptr<JArray> defaultValue) {
  std::shared_ptr<JArray> parsed = std::dynamic_pointer_cast<JArray>(JToken::OptParse(json, nullptr));
  return parsed ? parsed : defaultValue;
}

JTokenPtr JArray::NullNode() { return std::make_shared<JNull>(); }

void JArray::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw JIndexOutOfRangeException(*this, index);
}

JTokenPtr JArray::operator[](int index) const {
  CheckIndex(index);
  return List[size_t(index)];
}

void JArray::Set(int index, JTokenPtr value) {
  CheckIndex(index);
  List[size_t(index)] = value ? std::move(value) : NullNode();
}

JTokenPtr JArray::operator[](std::string_view name) const {
  // The name "2" reads position 2. "-1" is also a number, so it raises the index error instead of
  // going to the base class, as "abc" does.
  const auto index = Core::TryParseInt<int32_t>(name, Core::NumberStyles::Integer, Core::NumberFormat::Current());
  if (!index) return JToken::operator[](name);
  return (*this)[*index];
}

void JArray::Set(std::string_view name, JTokenPtr value) {
  const auto index = Core::TryParseInt<int32_t>(name, Core::NumberStyles::Integer, Core::NumberFormat::Current());
  if (!index) return JToken::Set(name, std::move(value));
  Set(*index, std::move(value));
}

void JArray::Insert(int index, JTokenPtr item) {
  // An index equal to Count is allowed and appends: with 3 elements, 3 is valid and 4 is not.
  if (index < 0 || index > Count()) {
    throw Core::ArgumentOutOfRangeError("Index must be within the bounds of the List.", "index");
  }
  List.insert(List.begin() + index, item ? std::move(item) : NullNode());
}

bool JArray::Remove(const JTokenPtr& item) {
  // Only the first match goes; later equal elements stay and move down one position.
  const int index = IndexOf(item);
  if (index < 0) return false;
  List.erase(List.begin() + index);
  return true;
}

void JArray::RemoveAt(int index) {
  if (index < 0 || index >= Count()) {
    throw Core::ArgumentOutOfRangeError("Index was out of range. Must be non-negative and less than the size.",
                                        "index");
  }
  List.erase(List.begin() + index);
}

int JArray::IndexOf(const JTokenPtr& item) const {
  for (size_t i = 0; i < List.size(); ++i) {
    // Equality is decided by AreEqual, not by comparing the pointers here.
    if (AreEqual(List[i], item)) return static_cast<int>(i);
  }
  return -1;
}

void JArray::Write(JsonWriter& writer) const {
  writer.WriteArrayStart();
  for (const JTokenPtr& node : List) {
    // List is public, so a null pointer can get in without passing through Add or Set; it is
    // written as null.
    if (node) {
      node->Write(writer);
    } else {
      writer.WriteNull();
    }
  }
  writer.WriteArrayEnd();
}

}  // namespace Zyn::Data::Json
