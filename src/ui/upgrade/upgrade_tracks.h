#pragma once

// The upgrade tracks by row class known only at run time, as the windows name them in content. A class that is no
// priced row class of the game gives null; a known class loads its table on first use (a missing table raises, as
// UpgradeManager::GetInfo does).

#include "core/type.h"
#include "game/config/upgrade_info.h"

namespace UpgradeTracks {

UpgradeInfo* Find(const Core::Type* rowClass);

}  // namespace UpgradeTracks
