#pragma once

// What a routine hands to the runner at each step: the thing it waits for.
//
//   nothing (`co_yield nullptr`, or a default Yield)   the next frame
//   true / false                                       the next frame (a flattening routine skips true)
//   WaitForSeconds, WaitForRealSeconds                 so many seconds of scaled or unscaled time
//   WaitForEndOfFrame, WaitForFixedStep                the end of the frame, after the fixed step
//   WaitUntil, WaitWhile                               a predicate, tested once a frame
//   std::shared_ptr<CustomWait>                        an object's own test, asked once a frame
//   a Routine, std::shared_ptr<IRoutine>               a nested routine: it runs to its end before the yielder resumes
//   a RoutineHandle                                    another running routine, until it ends
//
// A wait object given by `std::shared_ptr` stands for the object it points to (a null pointer for nothing).

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/delegate.h"
#include "engine/fwd.h"
#include "engine/routines/routine_handle.h"
#include "engine/routines/waits.h"

namespace Engine {

class IRoutine;
class Routine;

class Yield {
 public:
  enum class Kind : uint8_t {
    Nothing,
    Flag,
    Seconds,
    RealSeconds,
    EndOfFrame,
    FixedStep,
    Until,
    While,
    Custom,
    Routine,
    Handle,
  };

  Yield() = default;
  Yield(std::nullptr_t) {}
  /// Only a real bool: neither numbers nor text literals pick this.
  template <class B>
    requires std::same_as<B, bool>
  Yield(B flag) : kind_(Kind::Flag), flag_(flag) {}
  Yield(const char*) = delete;
  Yield(const WaitForSeconds& wait) : kind_(Kind::Seconds), seconds_(wait.seconds) {}
  Yield(const WaitForRealSeconds& wait) : kind_(Kind::RealSeconds), seconds_(wait.seconds) {}
  Yield(WaitForEndOfFrame) : kind_(Kind::EndOfFrame) {}
  Yield(WaitForFixedStep) : kind_(Kind::FixedStep) {}
  Yield(const WaitUntil& wait) : kind_(Kind::Until), predicate_(wait.predicate) {}
  Yield(const WaitWhile& wait) : kind_(Kind::While), predicate_(wait.predicate) {}
  Yield(RoutineHandle handle) : kind_(Kind::Handle), handle_(std::move(handle)) {}
  /// A nested routine.
  Yield(Routine&& routine);
  Yield(std::shared_ptr<IRoutine> routine);
  Yield(std::shared_ptr<CustomWait> wait);
  /// A shared wait object of one of the kinds above.
  template <class W>
    requires(std::is_same_v<std::remove_const_t<W>, WaitForSeconds> ||
             std::is_same_v<std::remove_const_t<W>, WaitForRealSeconds> ||
             std::is_same_v<std::remove_const_t<W>, WaitForEndOfFrame> ||
             std::is_same_v<std::remove_const_t<W>, WaitForFixedStep> ||
             std::is_same_v<std::remove_const_t<W>, WaitUntil> || std::is_same_v<std::remove_const_t<W>, WaitWhile>)
  Yield(const std::shared_ptr<W>& wait) {
    if (wait) *this = Yield(*wait);
  }

  Kind GetKind() const { return kind_; }
  bool IsNothing() const { return kind_ == Kind::Nothing; }
  bool IsTrue() const { return kind_ == Kind::Flag && flag_; }
  /// The length of a seconds wait.
  float Seconds() const { return seconds_; }
  const Func<bool>& Predicate() const { return predicate_; }
  const std::shared_ptr<CustomWait>& Custom() const { return custom_; }
  const std::shared_ptr<IRoutine>& Nested() const { return routine_; }
  const RoutineHandle& Handle() const { return handle_; }

 private:
  Kind kind_ = Kind::Nothing;
  bool flag_ = false;
  float seconds_ = 0;
  Func<bool> predicate_;
  std::shared_ptr<CustomWait> custom_;
  std::shared_ptr<IRoutine> routine_;
  RoutineHandle handle_;
};

}  // namespace Engine
