#pragma once

// Control flow as calls on a value: `Do`, `If`, `While`, `DoWhile` and `For` run callbacks and hand back the value
// they were called on, so calls nest; `Switch`, `Case` and `Default` make a switch of calls.
//
// A test is a condition (no argument) or a predicate (given the value); an action takes no argument or the value.
// Where actions come as a list, each argument may also be a container of callbacks. A missing callback raises
// NullReferenceError when it is reached; what ran before it stays done.
//
// An lvalue comes back as the same reference; a temporary comes back moved into a new value.

#include <concepts>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "core/delegate.h"
#include "core/errors.h"
#include "extensions/missing.h"

namespace Zyn::Extension {

namespace Detail {

template <class T>
using Chained = std::conditional_t<std::is_lvalue_reference_v<T>, T, std::remove_cvref_t<T>>;

template <class F>
void Require(const F& callback) {
  if (IsMissing(callback)) Core::ThrowNullReference();
}

/// Calls an action with the target when it takes one, else without.
template <class F, class T>
void Act(const F& action, T& target) {
  Require(action);
  if constexpr (std::is_invocable_v<const F&, T&>) {
    action(target);
  } else {
    action();
  }
}

/// An action, or a container of them: each is called in order.
template <class F, class T>
void ActAll(const F& actions, T& target) {
  if constexpr (std::ranges::range<F> && !std::is_invocable_v<const F&> && !std::is_invocable_v<const F&, T&>) {
    for (const auto& action : actions) Act(action, target);
  } else {
    Act(actions, target);
  }
}

template <class P, class T>
bool Holds(const P& test, T& target) {
  Require(test);
  if constexpr (std::is_invocable_v<const P&, T&>) {
    return static_cast<bool>(test(target));
  } else {
    return static_cast<bool>(test());
  }
}

/// Converts only to bool: tells an action that takes a bool from one that takes the target.
struct OnlyBool {
  template <class U>
    requires std::same_as<U, bool>
  operator U() const {
    return false;
  }
};

template <class F, class T>
concept TakesResult = std::is_invocable_v<const F&, T&, bool> || std::is_invocable_v<const F&, OnlyBool>;

}  // namespace Detail

namespace ChainStyleExtension {

/// Calls each action in order.
template <class T, class... A>
Detail::Chained<T> Do(T&& target, const A&... actions) {
  (Detail::ActAll(actions, target), ...);
  return std::forward<T>(target);
}

/// Calls `successAction` when the test holds. An action whose one parameter is a bool, or that takes the value and
/// a bool, is given the test's result instead, and is called either way.
template <class T, class P, class A>
Detail::Chained<T> If(T&& target, const P& predicate, const A& action) {
  const bool result = Detail::Holds(predicate, target);
  if constexpr (std::is_invocable_v<const A&, T&, bool>) {
    Detail::Require(action);
    action(target, result);
  } else if constexpr (std::is_invocable_v<const A&, Detail::OnlyBool>) {
    Detail::Require(action);
    action(result);
  } else if (result) {
    Detail::Act(action, target);
  }
  return std::forward<T>(target);
}

/// Calls `successAction` when the test holds, else `failAction`.
template <class T, class P, class S, class F>
Detail::Chained<T> If(T&& target, const P& predicate, const S& successAction, const F& failAction) {
  if (Detail::Holds(predicate, target)) {
    Detail::Act(successAction, target);
  } else {
    Detail::Act(failAction, target);
  }
  return std::forward<T>(target);
}

/// While the test holds, calls all actions in order; the test comes first.
template <class T, class P, class... A>
Detail::Chained<T> While(T&& target, const P& predicate, const A&... actions) {
  while (Detail::Holds(predicate, target)) (Detail::ActAll(actions, target), ...);
  return std::forward<T>(target);
}

/// Calls all actions in order, then again while the test holds.
template <class T, class P, class... A>
Detail::Chained<T> DoWhile(T&& target, const P& predicate, const A&... actions) {
  do {
    (Detail::ActAll(actions, target), ...);
  } while (Detail::Holds(predicate, target));
  return std::forward<T>(target);
}

/// Calls `action` with i = `from`, `from` + `step`, ... while i < `to` (with i and the value when it takes both). A
/// step of 0 or less when `from` is below `to` raises ArgumentOutOfRangeError.
template <class T, class A>
Detail::Chained<T> For(T&& target, int from, int to, int step, const A& action) {
  if (step <= 0 && from < to) throw Core::ArgumentOutOfRangeError("The step must be positive.", "step");
  for (long long i = from; i < to; i += step) {
    Detail::Require(action);
    if constexpr (std::is_invocable_v<const A&, int, T&>) {
      action(static_cast<int>(i), target);
    } else {
      action(static_cast<int>(i));
    }
  }
  return std::forward<T>(target);
}

template <class T, class A>
Detail::Chained<T> For(T&& target, int from, int to, const A& action) {
  return For(std::forward<T>(target), from, to, 1, action);
}

template <class T, class A>
Detail::Chained<T> For(T&& target, int count, const A& action) {
  return For(std::forward<T>(target), 0, count, 1, action);
}

}  // namespace ChainStyleExtension

/// A switch in progress: the value switched on and the action that every matching case calls with its own argument.
/// A switch that has ended is an empty optional, which every later `Case` and `Default` passes on.
template <class TCase, class TOther>
class SwithCase {
 public:
  SwithCase(TCase value, Core::ActionOf<TOther> action) : value_(std::move(value)), action_(std::move(action)) {}

  const TCase& Value() const { return value_; }
  const Core::ActionOf<TOther>& Action() const { return action_; }

 private:
  TCase value_;
  Core::ActionOf<TOther> action_;
};

namespace ChainStyleExtension {

template <class TCase, class TOther>
std::optional<SwithCase<TCase, TOther>> Switch(TCase value, Core::ActionOf<TOther> action) {
  return SwithCase<TCase, TOther>(std::move(value), std::move(action));
}

/// A switch on `selector(input)`.
template <class TInput, class S, class TOther>
  requires std::is_invocable_v<const S&, const TInput&>
auto Switch(const TInput& input, const S& selector, Core::ActionOf<TOther> action) {
  using TCase = std::remove_cvref_t<std::invoke_result_t<const S&, const TInput&>>;
  return Switch<TCase, TOther>(selector(input), std::move(action));
}

/// When the case holds, calls the switch's action with `other`, and ends the switch when `bBreak` is true. The case
/// is a predicate of the value or a value that the switch value reports equal to.
template <class TCase, class TOther, class P>
std::optional<SwithCase<TCase, TOther>> Case(std::optional<SwithCase<TCase, TOther>> swithCase, const P& option,
                                             const std::type_identity_t<TOther>& other, bool bBreak) {
  if (!swithCase) return swithCase;
  bool matches;
  if constexpr (std::is_invocable_r_v<bool, const P&, const TCase&>) {
    Detail::Require(option);
    matches = option(swithCase->Value());
  } else {
    matches = swithCase->Value() == option;
  }
  if (!matches) return swithCase;
  swithCase->Action()(other);
  if (bBreak) return std::nullopt;
  return swithCase;
}

/// The breaking case.
template <class TCase, class TOther, class P>
std::optional<SwithCase<TCase, TOther>> Case(std::optional<SwithCase<TCase, TOther>> swithCase, const P& option,
                                             const std::type_identity_t<TOther>& other) {
  return Case(std::move(swithCase), option, other, true);
}

/// Calls the switch's action with `other` unless the switch has ended.
template <class TCase, class TOther>
std::optional<SwithCase<TCase, TOther>> Default(std::optional<SwithCase<TCase, TOther>> swithCase,
                                                const std::type_identity_t<TOther>& other) {
  if (swithCase) swithCase->Action()(other);
  return swithCase;
}

}  // namespace ChainStyleExtension

namespace ActionExtension {

/// Calls each action of the list in order with the same arguments.
template <class Actions, class... A>
void Invoke(const Actions& actions, const A&... arguments) {
  for (const auto& action : actions) {
    Detail::Require(action);
    action(arguments...);
  }
}

}  // namespace ActionExtension

namespace FuncExtension {

/// A function that gives `composeFunc(func(x))`; it holds both.
template <class F, class G>
auto Compose(F func, G composeFunc) {
  return [func = std::move(func), composeFunc = std::move(composeFunc)](auto&& x) {
    Detail::Require(func);
    Detail::Require(composeFunc);
    return composeFunc(func(std::forward<decltype(x)>(x)));
  };
}

}  // namespace FuncExtension

}  // namespace Zyn::Extension
