#include "tween/register_types.h"

#include "engine/scene/component.h"
#include "tween/engine/movra_manager.h"
#include "tween/engine/movra_player.h"
#include "tween/engine/movra_setting.h"
#include "tween/engine/tween_animation.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {

void RegisterTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Type::Of<TweenAnimation>();
  Type::Of<MovraSetting>();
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
}

}  // namespace Zyn::Movrakit
