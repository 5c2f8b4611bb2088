/*
 * Names how a level ended, with None while still undecided.
 */
#pragma once

#include "core/type_builder.h"

enum class GameResult { None = -1, Win = 1, Lose = 2 };
REFLECT_ENUM(GameResult, None, Win, Lose);
