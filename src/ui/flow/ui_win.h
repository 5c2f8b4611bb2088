#pragma once

// The result of a won level and the way on. Showing it pays the money still lying on the pile (at the integer part of
// the level row's Cost per money object), once: the pile is emptied as it is paid. The next button records the level,
// moves the profile on and leads to the world map or straight into the next level.

#include <vector>

#include "engine/ui/text_mesh_label.h"
#include "ui/framework/ui_window.h"

class UIWin : public UiWindowOf<UIWin> {
 public:
  Core::Ref<Engine::TextMeshLabel> TextLevel;
  /// Optional: the level's title (around TextLevel), and the title shown instead of it for a bonus level.
  Core::Ref<Engine::SceneObject> LevelTitle;
  Core::Ref<Engine::SceneObject> BonusTitle;
  Core::Ref<Engine::SceneObject> LevelStarTrans;
  std::vector<Core::Ref<Engine::SceneObject>> LevelStarList;
  /// Optional: the coins gained in the level.
  Core::Ref<Engine::TextMeshLabel> TextGainCoin;

  void Show(const EventArgs& args) override;
  /// Outside bonus levels it first asks for the interstitial at the SDK settings' key followed by "_win".
  void NextLevel();

  REFLECT(UIWin);
};

/// The window of a lost level: its one button plays the level again from its start.
class UILose : public UiWindowOf<UILose> {
 public:
  /// Drops the snapshot and loads the profile's level anew.
  void Retry();
  REFLECT(UILose);
};
