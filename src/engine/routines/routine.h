#pragma once

// Routines: work that spans frames, resumed by the routine runner when what it waits for is over.
//
// A routine is either written as a coroutine returning `Routine`, whose body yields what to wait for:
//
//   Routine Blink(Ref<SceneObject> lamp, int times) {
//     for (int i = 0; i < times; ++i) {
//       lamp->SetActive(!lamp->ActiveSelf());
//       co_yield WaitForSeconds(0.5f);
//     }
//   }
//
// or by hand, as a class implementing `IRoutine`. A coroutine takes its parameters by value, since it outlives the
// call that made it, and a lambda that captures is never one (its captures die with the lambda object). A coroutine
// does not run until it is first advanced; `Behaviour::StartRoutine` advances it at once, to its first wait.

#include <coroutine>
#include <exception>

#include "core/errors.h"
#include "engine/fwd.h"
#include "engine/routines/yield.h"

namespace Engine {

/// The protocol of routines: advance one step at a time and read what the step handed over.
class IRoutine {
 public:
  virtual ~IRoutine() = default;
  /// Runs the next step. False once the routine has finished (nothing ran then). What a step throws passes through.
  virtual bool MoveNext() = 0;
  /// What the latest step handed over; nothing before the first and after the last.
  virtual const Yield& Current() const = 0;
  /// Starts the routine over; most routines cannot (NotSupportedError).
  virtual void Reset() { throw NotSupportedError("this routine cannot be reset"); }
  /// Lets go of what the routine holds; nothing by default.
  virtual void Dispose() {}
};

/// A routine written as a coroutine. It owns its coroutine frame and is moved, never copied.
class Routine final : public IRoutine {
 public:
  struct promise_type {
    Yield current;
    std::exception_ptr error;
    bool running = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yield value) {
      current = std::move(value);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  /// A routine that has finished already.
  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine() override;

  /// Resumes the coroutine to its next yield or its end. Advancing a routine from inside itself raises
  /// InvalidOperationError.
  bool MoveNext() override;
  const Yield& Current() const override;
  /// Whether the coroutine has run to its end (or there is none).
  bool IsFinished() const { return !frame_ || frame_.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
  void Release();
  std::coroutine_handle<promise_type> frame_;
};

}  // namespace Engine
