#pragma once

// The state a world keeps for each enabled collider, made when the collider joins and freed when it leaves; for the
// physics folder only.
//
// `State` has the fields `collider`, `transform`, `trigger` and `body` (null, or a record whose `rigidbody` is the
// component). `Impl`, the world's inside, has `Place(State&)`, `Detach(State&)` and the list `homeless` of states
// waiting for a place. `slot` is the collider's own pointer to its state.

#include <algorithm>
#include <vector>

namespace Engine::ColliderStates {

/// Makes the collider's state and places it; a collider that has one already is left as it is.
template <class State, class Impl, class Collider>
void Add(Impl& impl, State*& slot, Collider& collider) {
  if (slot) return;
  auto* state = new State;
  state->collider = &collider;
  state->transform = &collider.GetTransform();
  state->trigger = collider.IsTrigger();
  slot = state;
  impl.Place(*state);
}

/// Takes the state out of the world and frees it; nothing happens without one.
template <class State, class Impl>
void Remove(Impl& impl, State*& slot) {
  State* state = slot;
  if (!state) return;
  impl.Detach(*state);
  std::erase(impl.homeless, state);
  slot = nullptr;
  delete state;
}

/// Places the state again, with the collider's trigger flag as it is now.
template <class State, class Impl, class Collider>
void Reshape(Impl& impl, State* state, const Collider& collider) {
  if (!state) return;
  impl.Detach(*state);
  state->trigger = collider.IsTrigger();
  impl.Place(*state);
}

/// The body component the state belongs to; null without a state or body.
template <class State>
auto RigidbodyOf(const State* state) -> decltype(state->body->rigidbody) {
  return state && state->body ? state->body->rigidbody : nullptr;
}

}  // namespace Engine::ColliderStates
