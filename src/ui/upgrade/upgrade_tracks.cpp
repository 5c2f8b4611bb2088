/*
 * Resolves a row class held only as a runtime type to its typed track. The manager's own lookup is
 * asked first; if it gives nothing, a fixed list pairs row classes with functions that call the
 * matching GetInfo.
 */
#include "ui/upgrade/upgrade_tracks.h"

#include <utility>

#include "game/config/upgrade_manager.h"
#include "gameplay/player/brush_data.h"

namespace UpgradeTracks {

namespace {

template <class T>
std::pair<const Core::Type*, UpgradeInfo& (*)()> Track() {
  // The lambda captures nothing, so it converts to a plain function pointer; GetInfo runs when
  // Find calls it, not while the list is built.
  return {&Core::Type::Of<T>(), []() -> UpgradeInfo& { return UpgradeManager::GetInfo<T>(); }};
}

}  // namespace

UpgradeInfo* Find(const Core::Type* rowClass) {
  if (!rowClass) return nullptr;
  if (UpgradeInfo* loaded = UpgradeManager::FindInfo(*rowClass)) return loaded;
  static const std::pair<const Core::Type*, UpgradeInfo& (*)()> tracks[] = {
      Track<BrushData>(),
      Track<CapacityData>(),
      Track<MoveSpeedData>(),
      Track<RotateSpeedData>(),
      Track<PickupRangeData>(),
      Track<IncomeData>(),
      Track<TransporterCapacityData>(),
      Track<TransporterMoveSpeedData>(),
      Track<CarUnlockData>(),
      Track<BoxData>(),
  };
  for (const auto& [type, load] : tracks) {
    if (type == rowClass) return &load();
  }
  return nullptr;
}

}  // namespace UpgradeTracks
