#pragma once

// The enumerations of the trigger items, in their fixed numbering.

#include "core/type_builder.h"

/// How often an item takes effect.
enum class ItemEffectMode { Once = 0, UnLimit = 1, Count = 2, Stay = 3 };
REFLECT_ENUM(ItemEffectMode, Once, UnLimit, Count, Stay);

/// When an item removes itself.
enum class ItemDeSpawnMode { None = 0, Effect = 1, Exit = 2 };
REFLECT_ENUM(ItemDeSpawnMode, None, Effect, Exit);

enum class ItemAnimatorTargetMode { Self = 0, Target = 1 };
REFLECT_ENUM(ItemAnimatorTargetMode, Self, Target);

enum class CompareType { Greater = 0, GreaterEqual = 1, Equal = 2, LessEqual = 3, Less = 4 };
REFLECT_ENUM(CompareType, Greater, GreaterEqual, Equal, LessEqual, Less);
