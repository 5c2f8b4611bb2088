#pragma once

// The window before a level: it starts the level at once (the Start phase opens the heads-up display on top of it)
// and shows the five-level progress strip of the profile's group of levels.

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"
#include "ui/framework/ui_window.h"

/// The strip of the five levels of the profile's group, with the icons of this and the next environment.
class UIGameProgress : public GameEntity {
 public:
  Core::Ref<Engine::Image> Current;
  Core::Ref<Engine::Image> Next;
  Core::Ref<Engine::Image> Progress;
  Core::Ref<Engine::TextMeshLabel> Text1, Text2, Text3, Text4, Text5;

  /// The first level of the group of five that holds `levelIndex`: 1 for 1 to 5, 6 for 6 to 10, ...
  static int StartLevelIndex(int levelIndex);
  /// The same for the profile's level.
  int GameProgressStartLevelIndex() const;
  void Init();

  REFLECT(UIGameProgress);
};

/// A mark of the level strip; it has no behaviour.
class UILevelProgress : public GameEntity {
 public:
  REFLECT(UILevelProgress);
};

class UIReady : public UiWindowOf<UIReady> {
 public:
  Core::Ref<Engine::SceneObject> TouchTip;
  Core::Ref<Engine::SceneObject> TouchStartRunArea;
  Core::Ref<UIGameProgress> GameProgress;
  bool _clickStartRun = false;

  /// Shows the touch tip and the strip and enters the Start phase.
  void Show(const EventArgs& args) override;
  void OnStart() override;

  REFLECT(UIReady);
};
