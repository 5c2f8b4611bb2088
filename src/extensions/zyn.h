#pragma once

#include "engine/fwd.h"

/// The framework: everything between the engine and the game.
namespace Zyn {
using namespace Engine;
}
