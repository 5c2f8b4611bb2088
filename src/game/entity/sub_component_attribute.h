#pragma once

// Marks on the fields of game entities, attached where the class describes itself:
//
//   type.Field("State", &PlayerBase::State).Mark(SubComponentAttribute{})
//       .Field("Coin", &ItemMoney::Coin).Mark(SubPoolInstanceAttribute{});

/// The field, a handle to a component class, is filled with the component of that class on the same scene object
/// (see ComponentBase<T>).
struct SubComponentAttribute {};

/// The field, a handle to a scene object or a game component, holds a pooled object that the entity spawned; the
/// entity gives it back to the "Game" pool and clears the field when it is disabled (see GameEntity).
struct SubPoolInstanceAttribute {};
