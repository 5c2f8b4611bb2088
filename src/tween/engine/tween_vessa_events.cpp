/*
 * Registers the event tweeners with the reflection system, one Describe overload per class, all
 * made by one macro. Each gets the common tweener description of its kind plus its event, which is
 * how the authored calls become visible to reflection.
 */
#include "tween/engine/tween_vessa_events.h"

namespace Zyn::Movrakit {

// Only Event is added: StoredValue holds the last sample at run time and is not described here.
#define MOVRA_DESCRIBE_EVENT_TWEENER(Tweener, Kind) \
  void Describe(TypeBuilder<Tweener>& type) {       \
    DescribeTweener<Kind>(type, #Tweener);          \
    type.Field("Event", &Tweener::Event);           \
  }
// A new event tweener needs a line here as well as its class in the header, with the same kind in
// both.
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventBoolean, TweenValueBoolean)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventInteger, TweenValueInteger)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventFloat, TweenValueFloat)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventString, TweenValueString)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventVector2, TweenValueVector2)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventVector2Int, TweenValueVector2Int)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventVector3, TweenValueVector3)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventVector3Int, TweenValueVector3Int)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventVector4, TweenValueVector4)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventColor, TweenValueColor)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventQuaternion, TweenValueQuaternion)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventRect, TweenValueRect)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventRectInt, TweenValueRectInt)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventBounds, TweenValueBounds)
MOVRA_DESCRIBE_EVENT_TWEENER(TweenVessaEventBoundsInt, TweenValueBoundsInt)
#undef MOVRA_DESCRIBE_EVENT_TWEENER

}  // namespace Zyn::Movrakit
