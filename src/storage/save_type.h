#pragma once

#include <cstdint>

#include "core/type_builder.h"

namespace Zyn::Data::Persistent {

/// The kind of back-end behind SaveData. There is no member 2.
enum class SaveType : int32_t { Prefs = 0, Json = 1, Serialization = 3 };
REFLECT_ENUM(SaveType, Prefs, Json, Serialization);

}  // namespace Zyn::Data::Persistent
