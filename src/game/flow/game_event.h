#pragma once

// The game's events on the event bus, in their fixed numbering. Arguments are empty except for CompleteGuide (the
// guide's key) and GuideHint (the hint text).

#include "core/type_builder.h"

enum class GameEvent {
  Ready,
  Start,
  Pause,
  Win,
  Lose,
  GetRubbishStart,
  RecycleRubbish,
  Upgrade,
  FullRecycleRubbish,
  AllRubbishCleaned,
  MoveStart,
  MoveEnd,
  SwitchTab,
  CompleteGuide,
  GetStar1,
  GetStar2,
  GetStar3,
  GuideHint,
  ChangeAvatar,
  UnlockTransporter,
  NoAds,
  EnterGameArea,
  EnterUpgradeArea,
  RefreshWeight,
};
REFLECT_ENUM(GameEvent, Ready, Start, Pause, Win, Lose, GetRubbishStart, RecycleRubbish, Upgrade, FullRecycleRubbish,
             AllRubbishCleaned, MoveStart, MoveEnd, SwitchTab, CompleteGuide, GetStar1, GetStar2, GetStar3, GuideHint,
             ChangeAvatar, UnlockTransporter, NoAds, EnterGameArea, EnterUpgradeArea, RefreshWeight);
