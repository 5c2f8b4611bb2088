/*
 * Registers the tween package's classes with the engine's type system in one guarded pass. Plain
 * classes go through Type::Of, while component classes go through ComponentClasses::Register. The
 * first part names classes by hand, and the second part expands the tweener tables, whose rows
 * become Type::Of calls through the macros of register_rows.h. That header is included again ahead
 * of each table, which has an effect only because it carries no include guard. A new tweener
 * therefore needs either a table row or a line in the handwritten part.
 */
#include "tween/register_types.h"

#include "engine/scene/component.h"
#include "tween/engine/movra_manager.h"
#include "tween/engine/movra_player.h"
#include "tween/engine/movra_setting.h"
#include "tween/engine/tween_animation.h"
#include "tween/engine/tween_properties.h"
#include "tween/engine/tween_trigger.h"
#include "tween/engine/tween_values.h"
#include "tween/engine/tween_vessa_events.h"
#include "tween/library/animation_tweeners.h"
#include "tween/library/audio_tweeners.h"
#include "tween/library/material_tweeners.h"
#include "tween/library/physics_tweeners.h"
#include "tween/library/render_tweeners.h"
#include "tween/library/spiral_paths.h"
#include "tween/library/sub_animation_tweeners.h"
#include "tween/library/transform_tweeners.h"
#include "tween/library/tween_parabola.h"
#include "tween/library/tween_shake.h"
#include "tween/library/ui_tweeners.h"
#include "tween/text/per_char_effects.h"
#include "tween/text/text_tweeners.h"

namespace Zyn::Movrakit {

void RegisterTypes() {
  // The flag is set before the work starts, so a call made from inside a registration returns at
  // once instead of recursing. It also means that a run stopped by an exception is not repeated by
  // a later call. The flag has no lock, so calls belong on one thread.
  static bool done = false;
  if (done) return;
  done = true;
  Type::Of<TweenAnimation>();
  Type::Of<MovraSetting>();
  // Classes that live on scene objects take this route rather than a bare Type::Of; a new
  // component of the package has to do the same.
  ComponentClasses::Register<MovraManager>();
  ComponentClasses::Register<MovraPlayer>();
  Type::Of<TweenBoolean>();
  Type::Of<TweenInteger>();
  Type::Of<TweenLong>();
  Type::Of<TweenFloat>();
  Type::Of<TweenDouble>();
  Type::Of<TweenString>();
  Type::Of<TweenVector2>();
  Type::Of<TweenVector2Int>();
  Type::Of<TweenVector3>();
  Type::Of<TweenVector3Int>();
  Type::Of<TweenVector4>();
  Type::Of<TweenColor>();
  Type::Of<TweenQuaternion>();
  Type::Of<TweenRect>();
  Type::Of<TweenRectInt>();
  Type::Of<TweenRectOffset>();
  Type::Of<TweenBounds>();
  Type::Of<TweenBoundsInt>();
  Type::Of<TweenTransform>();
  Type::Of<MovraAnimationAsset>();
  ComponentClasses::Register<TweenTrigger>();
  ComponentClasses::Register<UIEventTrigger>();
  Type::Of<TweenPropertyBoolean>();
  Type::Of<TweenPropertyBounds>();
  Type::Of<TweenPropertyBoundsInt>();
  Type::Of<TweenPropertyColor>();
  Type::Of<TweenPropertyFloat>();
  Type::Of<TweenPropertyInteger>();
  Type::Of<TweenPropertyQuaternion>();
  Type::Of<TweenPropertyRect>();
  Type::Of<TweenPropertyRectInt>();
  Type::Of<TweenPropertyString>();
  Type::Of<TweenPropertyVector2>();
  Type::Of<TweenPropertyVector2Int>();
  Type::Of<TweenPropertyVector3>();
  Type::Of<TweenPropertyVector3Int>();
  Type::Of<TweenPropertyVector4>();
  Type::Of<TweenVessaEventBoolean>();
  Type::Of<TweenVessaEventInteger>();
  Type::Of<TweenVessaEventFloat>();
  Type::Of<TweenVessaEventString>();
  Type::Of<TweenVessaEventVector2>();
  Type::Of<TweenVessaEventVector2Int>();
  Type::Of<TweenVessaEventVector3>();
  Type::Of<TweenVessaEventVector3Int>();
  Type::Of<TweenVessaEventVector4>();
  Type::Of<TweenVessaEventColor>();
  Type::Of<TweenVessaEventQuaternion>();
  Type::Of<TweenVessaEventRect>();
  Type::Of<TweenVessaEventRectInt>();
  Type::Of<TweenVessaEventBounds>();
  Type::Of<TweenVessaEventBoundsInt>();
  // From here to the tables come concrete tweeners, apart from the one handler among them.
  Type::Of<TweenPosition>();
  Type::Of<TweenRotation>();
  Type::Of<TweenEulerAngles>();
  Type::Of<TweenScale>();
  Type::Of<TweenParabola>();
  Type::Of<TweenShake>();
  Type::Of<TweenSpiral>();
  Type::Of<TweenRevolution>();
  Type::Of<TweenSubAnimation>();
  Type::Of<TweenRemark>();
  // This handler is a component: TextPerCharEffectData::Cache looks it up on the label's owner and
  // adds it when it is absent, so it is registered as one, unlike the effects that follow.
  ComponentClasses::Register<MovraPerCharEffectHandler>();
  Type::Of<TweenPerCharAlpha>();
  Type::Of<TweenPerCharColor>();
  Type::Of<TweenPerCharGlitch>();
  Type::Of<TweenPerCharPosition>();
  Type::Of<TweenPerCharRotation>();
  Type::Of<TweenPerCharScale>();
  // The component tweeners, from their tables.
#include "tween/register_rows.h"

#include "tween/library/material_tweeners.def"

#include "tween/register_rows.h"

#include "tween/library/render_tweeners.def"

#include "tween/register_rows.h"

#include "tween/library/audio_tweeners.def"

#include "tween/register_rows.h"

#include "tween/library/animation_tweeners.def"

#include "tween/register_rows.h"

#include "tween/library/physics_tweeners.def"

#include "tween/register_rows.h"

#include "tween/library/ui_tweeners.def"

#include "tween/register_rows.h"

#include "tween/text/text_tweeners.def"

#include "tween/register_rows.h"

#include "tween/text/glyma_text_tweeners.def"
}

}  // namespace Zyn::Movrakit
