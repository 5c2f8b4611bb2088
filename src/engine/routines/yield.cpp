/*
 * Builds the yields that hold a routine or a custom wait by shared pointer.
 */
#include "engine/routines/yield.h"

#include <memory>
#include <utility>

#include "engine/routines/routine.h"

namespace Engine {

Yield::Yield(Routine&& routine) : kind_(Kind::Routine), routine_(std::make_shared<Routine>(std::move(routine))) {}

Yield::Yield(std::shared_ptr<IRoutine> routine) {
  // A null pointer leaves the kind Nothing, so the routine resumes next frame.
  if (routine) {
    kind_ = Kind::Routine;
    routine_ = std::move(routine);
  }
}

Yield::Yield(std::shared_ptr<CustomWait> wait) {
  if (wait) {
    kind_ = Kind::Custom;
    custom_ = std::move(wait);
  }
}

}  // namespace Engine
