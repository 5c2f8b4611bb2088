#pragma once

// The owner of an upgrade track, the one argument of GameEvent::Upgrade.

#include "core/type_builder.h"

enum class UpgradeGroup { Sweeper = 0, Truck = 1, Hauler = 2 };
REFLECT_ENUM(UpgradeGroup, Sweeper, Truck, Hauler);
