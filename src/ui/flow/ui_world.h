#pragma once

// The world map window: dragging on its touch area moves the map, and a tap on a level button (a press that did not
// become a drag) either resumes the level already loaded, enters an unlocked level
// (after a video while that level is in its replay countdown), or does nothing for a locked one. Entering a level
// hides the map, points the loading camera at the running level and starts the load 0.75 s of game time later.

#include <string>

#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"
#include "ui/framework/ui_window.h"

class SceneLevelItem;

class UIWorld : public UiWindowOf<UIWorld> {
 public:
  Core::Ref<Engine::SceneObject> TouchArea;
  std::string RvKey = "world_level";

  void Show(const EventArgs& args) override;
  /// Acts on the level button under the pointer.
  void Click();
  /// Acts on that level button, as a tap on it does.
  void ClickLevel(SceneLevelItem& item);

  void OnCreate() override;

  REFLECT(UIWorld);

 private:
  static void EnterLevel(int levelIndex);
};

/// The bonus-level offer at the bonus gate.
class UIBonusBox : public UiWindowOf<UIBonusBox> {
 public:
  Core::Ref<Engine::TextMeshLabel> TextLevel;
  /// One "{0}" for the number of the next bonus level.
  std::string LevelFormat = "第{0}关后开启";

  void Show(const EventArgs& args) override;
  /// Closes and goes back to the upgrade area's camera.
  void Back() override;

  REFLECT(UIBonusBox);
};
