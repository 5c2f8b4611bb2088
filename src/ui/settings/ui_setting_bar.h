#pragma once

// The settings corner of the game scene: buttons that switch sound and vibration directly, and the one that opens
// and closes the settings dialog. The dialog is a copy of the settingPanel template made under the bar's parent
// while it is open, destroyed when closed. Of each on/off pair only the button matching the state is usable.
// Main thread only.

#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UISettingBar : public GameEntity {
 public:
  std::vector<Core::Ref<Engine::SceneObject>> SettingList;
  Core::Ref<Engine::TextMeshLabel> VersionText;
  Core::Ref<Engine::Button> SoundOn;
  Core::Ref<Engine::Button> SoundOff;
  Core::Ref<Engine::Button> VibrateOn;
  Core::Ref<Engine::Button> VibrateOff;
  float AutoCloseDelay = 2;
  bool _open = false;
  /// The dialog's template, and its live copy while open.
  Core::Ref<Engine::SceneObject> settingPanel;
  Core::Ref<Engine::SceneObject> objSettingPanel;

  /// Flips _open and opens or closes the dialog to match.
  void SwitchBar();
  /// true makes the dialog unless one is open; false destroys the open one.
  void ShowSettingDialog(bool active);
  void SwitchSound();
  void SwitchVibrate();

  /// Applies the stored volumes.
  void OnCreate() override;
  /// Closes the dialog.
  void OnEnable() override;

  REFLECT(UISettingBar);

 private:
  void ShowSwitches();
};
