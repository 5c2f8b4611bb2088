/*
 * Opens and closes a copy of the settings dialog and shows the sound and vibration states. _open
 * is the wanted state and objSettingPanel the current copy; SwitchBar flips the first and
 * ShowSettingDialog brings the second into line. The switch states belong to SoundSwitches, so
 * they are read back after each flip.
 */
#include "ui/settings/ui_setting_bar.h"
#include "ui/settings/panel_copy.h"

#include "engine/scene/scene_object.h"
#include "ui/settings/sound_switches.h"
#include "ui/settings/ui_setting_dialog.h"

namespace {
// Of a pair only the usable button shows, so the corner shows the state.
void ShowUsable(const Core::Ref<Engine::Button>& button, bool usable) {
  if (!button) return;
  button->SetInteractable(usable);
  button->Owner().SetActive(usable);
}
}  // namespace

void UISettingBar::OnCreate() {
  GameEntity::OnCreate();
  // Sets the volumes from the stored switches before the player touches anything.
  SoundSwitches::Apply();
}

void UISettingBar::OnEnable() {
  // The bar comes back closed: a dialog left from before is destroyed, and the buttons are read
  // again.
  _open = false;
  ShowSettingDialog(false);
  ShowSwitches();
}

void UISettingBar::SwitchBar() {
  _open = !_open;
  ShowSettingDialog(_open);
}

void UISettingBar::ShowSettingDialog(bool active) {
  if (!active) {
    if (objSettingPanel) Engine::Destroy(*objSettingPanel);
    // Cleared at once, so that the next opening makes a new copy.
    objSettingPanel = {};
    return;
  }
  // A second request while a dialog exists must not stack another copy.
  if (objSettingPanel || !settingPanel) return;
  Engine::SceneObject& dialog = CopyPanel(*settingPanel, Trans->Parent());
  objSettingPanel = Core::Ref<Engine::SceneObject>(&dialog);
  if (auto* component = dialog.GetComponent<UISettingDialog>()) {
    // The dialog is a sibling of the bar and can outlive it, so the callback holds a reference it
    // can test instead of a bare this. Without resetting _open, the first SwitchBar after the
    // dialog closed itself would only turn it to false and open nothing.
    const Core::Ref<UISettingBar> self(this);
    component->SetOnCloseClk(Core::Action([self] {
      if (self) self->_open = false;
    }));
  }
}

void UISettingBar::SwitchSound() {
  SoundSwitches::FlipSound();
  ShowSwitches();
}

void UISettingBar::SwitchVibrate() {
  SoundSwitches::FlipVibrate();
  ShowSwitches();
}

void UISettingBar::ShowSwitches() {
  const bool sound = SoundSwitches::SoundOn();
  const bool vibrate = SoundSwitches::VibrateOn();
  ShowUsable(SoundOn, sound);
  ShowUsable(SoundOff, !sound);
  ShowUsable(VibrateOn, vibrate);
  ShowUsable(VibrateOff, !vibrate);
}

void Describe(Core::TypeBuilder<UISettingBar>& type) {
  type.Name("UISettingBar")
      .Module("Game")
      .Base<GameEntity>()
      .Field("SettingList", &UISettingBar::SettingList)
      .Field("VersionText", &UISettingBar::VersionText)
      .Field("SoundOn", &UISettingBar::SoundOn)
      .Field("SoundOff", &UISettingBar::SoundOff)
      .Field("VibrateOn", &UISettingBar::VibrateOn)
      .Field("VibrateOff", &UISettingBar::VibrateOff)
      .Field("AutoCloseDelay", &UISettingBar::AutoCloseDelay)
      .Field("settingPanel", &UISettingBar::settingPanel)
      .Method("SwitchBar", &UISettingBar::SwitchBar)
      .Method("ShowSettingDialog", &UISettingBar::ShowSettingDialog)
      .Method("SwitchSound", &UISettingBar::SwitchSound)
      .Method("SwitchVibrate", &UISettingBar::SwitchVibrate);
}
