#pragma once

#include "core/type_builder.h"

/// The phases of a level; None before the first is entered.
enum class GamePhaseType { None = -1, Ready = 0, Start, Gaming, Pause, Win, Lose, Endless, Reward, World };
REFLECT_ENUM(GamePhaseType, None, Ready, Start, Gaming, Pause, Win, Lose, Endless, Reward, World);
