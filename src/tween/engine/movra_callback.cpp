/*
 * Routes animation failures to one replaceable handler, a function-local static shared by all
 * callers.
 */
#include "tween/engine/movra_callback.h"

#include "engine/system/log.h"

namespace Zyn::Movrakit::MovraCallback {

ExceptionHandler& OnException() {
  static ExceptionHandler handler = [](const std::exception& error) { Log::Exception(error); };
  return handler;
}

void Report(const std::exception& error) {
  const ExceptionHandler& handler = OnException();
  // Calling an empty std::function would throw std::bad_function_call, so a cleared handler is
  // caught here.
  if (!handler) {
    Log::Exception(error);
    return;
  }
  try {
    handler(error);
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
}

}  // namespace Zyn::Movrakit::MovraCallback
