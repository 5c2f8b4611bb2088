/*
 * Registers the value tweeners with the reflection system, one Describe overload per class. Those
 * with a value of their own share a macro that describes the common tweener part through their
 * kind and then adds the stored value. TweenTransform is described apart, because its value is its
 * target and it has no StoredValue.
 */
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {

// The type's name comes from the class name through #Tweener, so renaming a class also changes its
// reflected name. The member StoredValue is published as "Value".
#define MOVRA_DESCRIBE_VALUE(Tweener, Kind)     \
  void Describe(TypeBuilder<Tweener>& type) {   \
    DescribeTweener<Kind>(type, #Tweener);      \
    type.Field("Value", &Tweener::StoredValue); \
  }
// The kind given here must be the one the class derives from in the header.
MOVRA_DESCRIBE_VALUE(TweenBoolean, TweenValueBoolean)
MOVRA_DESCRIBE_VALUE(TweenInteger, TweenValueInteger)
MOVRA_DESCRIBE_VALUE(TweenLong, TweenValueLong)
MOVRA_DESCRIBE_VALUE(TweenFloat, TweenValueFloat)
MOVRA_DESCRIBE_VALUE(TweenDouble, TweenValueDouble)
MOVRA_DESCRIBE_VALUE(TweenString, TweenValueString)
MOVRA_DESCRIBE_VALUE(TweenVector2, TweenValueVector2)
MOVRA_DESCRIBE_VALUE(TweenVector2Int, TweenValueVector2Int)
MOVRA_DESCRIBE_VALUE(TweenVector3, TweenValueVector3)
MOVRA_DESCRIBE_VALUE(TweenVector3Int, TweenValueVector3Int)
MOVRA_DESCRIBE_VALUE(TweenVector4, TweenValueVector4)
MOVRA_DESCRIBE_VALUE(TweenColor, TweenValueColor)
MOVRA_DESCRIBE_VALUE(TweenQuaternion, TweenValueQuaternion)
MOVRA_DESCRIBE_VALUE(TweenRect, TweenValueRect)
MOVRA_DESCRIBE_VALUE(TweenRectInt, TweenValueRectInt)
MOVRA_DESCRIBE_VALUE(TweenRectOffset, TweenValueRectOffset)
MOVRA_DESCRIBE_VALUE(TweenBounds, TweenValueBounds)
MOVRA_DESCRIBE_VALUE(TweenBoundsInt, TweenValueBoundsInt)
#undef MOVRA_DESCRIBE_VALUE

void Describe(TypeBuilder<TweenTransform>& type) { DescribeTweener<TweenValueTransform>(type, "TweenTransform"); }

}  // namespace Zyn::Movrakit
