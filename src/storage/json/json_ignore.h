#pragma once

namespace Zyn::Data::Json {

/// The mark that keeps a field or property out of the JSON that `JsonMapper` writes and reads:
///   type.Field("Data", &GameSaveData::Data).Mark(JsonIgnore{});
struct JsonIgnore {};
using JsonIgnoreAttribute = JsonIgnore;

}  // namespace Zyn::Data::Json
