/*
 * Registers each property tweener class for reflection under its own class name, with its value
 * kind and its PropertyData.
 */
#include "tween/engine/tween_properties.h"

namespace Zyn::Movrakit {

// `#Tweener` turns the class name into the registered text, so renaming a class also changes the
// name it is registered under. Of PropertyData, only the member name is described in turn; the
// cached lookup is not.
#define MOVRA_DESCRIBE_PROPERTY(Tweener, Kind)          \
  void Describe(TypeBuilder<Tweener>& type) {           \
    DescribeTweener<Kind>(type, #Tweener);              \
    type.Field("PropertyData", &Tweener::PropertyData); \
  }
// Each pair repeats a class and kind declared in tween_properties.h, so a new tweener needs an
// entry in both lists.
MOVRA_DESCRIBE_PROPERTY(TweenPropertyBoolean, TweenValueBoolean)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyBounds, TweenValueBounds)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyBoundsInt, TweenValueBoundsInt)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyColor, TweenValueColor)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyFloat, TweenValueFloat)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyInteger, TweenValueInteger)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyQuaternion, TweenValueQuaternion)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyRect, TweenValueRect)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyRectInt, TweenValueRectInt)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyString, TweenValueString)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyVector2, TweenValueVector2)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyVector2Int, TweenValueVector2Int)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyVector3, TweenValueVector3)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyVector3Int, TweenValueVector3Int)
MOVRA_DESCRIBE_PROPERTY(TweenPropertyVector4, TweenValueVector4)
#undef MOVRA_DESCRIBE_PROPERTY

}  // namespace Zyn::Movrakit
