#pragma once

// The handle of a started routine: what `Behaviour::StartRoutine` returns, what stops it, and what another routine may
// yield to wait for it to end.

#include <memory>
#include <utility>

#include "engine/fwd.h"

namespace Engine {

namespace Detail {
struct RoutineState;
}

class RoutineHandle {
 public:
  /// An empty handle, as returned when nothing was started. It reads as done.
  RoutineHandle() = default;

  /// Whether a routine was started under this handle.
  bool IsSet() const { return state_ != nullptr; }
  /// Whether the routine has ended: run to its end, stopped, failed, or its host's object deactivated or destroyed.
  /// An empty handle is done.
  bool IsDone() const;
  bool IsRunning() const { return !IsDone(); }

  /// Handles are equal when they name the same start of a routine.
  bool operator==(const RoutineHandle& other) const = default;

 private:
  friend class RoutineRunner;
  explicit RoutineHandle(std::shared_ptr<Detail::RoutineState> state) : state_(std::move(state)) {}
  std::shared_ptr<Detail::RoutineState> state_;
};

}  // namespace Engine
