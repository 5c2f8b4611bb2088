#pragma once

// A switch of the local A/B settings, false when the settings asset is missing.

#include "game/level/world_area.h"
#include "sdk/abtest/ab_test_setting.h"

inline bool ABFlag(bool (ABTestSetting::*flag)() const) {
  try {
    return (ABTestSetting::Ins().*flag)();
  } catch (const Core::InvalidOperationError&) {
    return false;
  }
}

// The win window and the finish gate lead to the world map only when its switch is on and the scene holds a map with
// a level button to touch; on a map without one the player could not go on.
inline bool WorldMapShown() {
  if (!ABFlag(&ABTestSetting::UseWorldMap)) return false;
  const WorldArea* area = WorldArea::Ins.Get();
  if (!area) return false;
  for (const Core::Ref<WorldBlock>& block : area->BlockList) {
    if (block && block->Count() > 0) return true;
  }
  return area->BlockTemplate && area->BlockTemplate->Count() > 0;
}
