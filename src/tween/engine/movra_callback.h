#pragma once

#include <exception>
#include <functional>

#include "tween/fwd.h"

namespace Zyn::Movrakit::MovraCallback {

/// Receives every failure of an animation while it is prepared, sampled, updated or handed back. The default writes
/// it to the engine's log as an exception. The animation is removed from the manager afterwards.
using ExceptionHandler = std::function<void(const std::exception&)>;
ExceptionHandler& OnException();

/// Hands a failure to `OnException`; a cleared handler logs it. What the handler throws is logged and dropped.
void Report(const std::exception& error);

}  // namespace Zyn::Movrakit::MovraCallback
