#pragma once

#include "extensions/zyn.h"

/// Tweens: values animated over time. The engine part (tweeners, animations, eases, the manager and the pool) is in
/// engine/, the concrete tweeners in library/, and the creation calls (`Movra`) in api/.
namespace Zyn::Movrakit {

class EaseFunction;
class MovraManager;
class MovraPlayer;
class TweenAnimation;
class TweenEvent;
class Tweener;
template <class V>
class TweenerOf;

}  // namespace Zyn::Movrakit
