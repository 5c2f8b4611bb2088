/*
 * Walks a dotted path down nested collections, one name lookup per part.
 */
#include "storage/json/j_collection.h"

#include "core/type_builder.h"

namespace Zyn::Data::Json {

void Describe(Core::TypeBuilder<JCollection>& type) {
  type.Name("JCollection", "Zyn.Data.Json").Module("Zyn").Base<JToken>();
}

JTokenPtr JCollection::Get(std::string_view path) const {
  JTokenPtr current = Self<JToken>();
  for (size_t start = 0;;) {
    const size_t dot = path.find('.', start);
    const std::string_view part = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
    // With {"a":1}, the path "a.b.c" reaches the number at "a", which cannot be searched, so the
    // result is a JNone named "b" and "c" is never looked up.
    if (!dynamic_cast<const JCollection*>(current.get())) return std::make_shared<JNone>(std::string(part));
    current = (*current)[part];
    if (dot == std::string_view::npos) return current;
    start = dot + 1;
  }
}

}  // namespace Zyn::Data::Json
