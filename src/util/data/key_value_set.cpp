/*
 * Fills the dictionary by parsing non-empty JSON text in one assignment.
 */
#include "util/data/key_value_set.h"

namespace Zyn::Data {

KeyValueSet::KeyValueSet(const std::optional<std::string>& str) {
  if (str && !str->empty()) Dic = Json::JsonMapper::ToObject<Dictionary>(*str);
}

}  // namespace Zyn::Data
