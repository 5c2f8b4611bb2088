/*
 * Fills the dialog's controls from the stored settings once, attaches their handlers, and passes
 * the work on: switch changes go to SoundSwitches, panels to CopyPanel and mail to FeedbackMail.
 * The dialog keeps no setting of its own, so a switch agrees with its stored state as long as both
 * start equal and change together. Close ends the dialog and then calls back whoever registered
 * through SetOnCloseClk. Control references are tested before use, so a template may leave
 * controls out.
 */
#include "ui/settings/ui_setting_dialog.h"
#include "ui/settings/panel_copy.h"

#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "game/save/time_util.h"
#include "ui/launch/ui_launch_agreement.h"
#include "ui/settings/feedback_mail.h"
#include "ui/settings/sound_switches.h"

void UISettingDialog::OnStart() {
  // The switches take the stored states before their listeners are attached, so this flips nothing.
  if (soundToggle) soundToggle->SetIsOnWithoutNotify(SoundSwitches::SoundOn());
  if (musicToggle) musicToggle->SetIsOnWithoutNotify(SoundSwitches::MusicOn());
  if (vibratorToggle) vibratorToggle->SetIsOnWithoutNotify(SoundSwitches::VibrateOn());
  if (versionText) versionText->SetText("版本号：" + Engine::Environment::Version());
  if (soundToggle)
    soundToggle->onValueChanged.AddListener(Core::ActionOf<bool>(this, &UISettingDialog::OnSoundChanged));
  if (musicToggle)
    musicToggle->onValueChanged.AddListener(Core::ActionOf<bool>(this, &UISettingDialog::OnMusicChanged));
  if (vibratorToggle) {
    vibratorToggle->onValueChanged.AddListener(Core::ActionOf<bool>(this, &UISettingDialog::OnVibrateChanged));
  }
  // The handler decides what a button does, whatever its field is called: contactUsButton opens
  // the clear-data notice and restoreButton the feedback mail.
  if (ppButton) ppButton->onClick.AddListener(Core::Action(this, &UISettingDialog::OnUserAgreement));
  if (eulaButton) eulaButton->onClick.AddListener(Core::Action(this, &UISettingDialog::OnEulaBtnClick));
  if (contactUsButton) contactUsButton->onClick.AddListener(Core::Action(this, &UISettingDialog::OnClearData));
  if (restoreButton) restoreButton->onClick.AddListener(Core::Action(this, &UISettingDialog::OnContactUsBtnClick));
  if (closeButton) closeButton->onClick.AddListener(Core::Action(this, &UISettingDialog::Close));
  // The debug button gets no listener; its whole object is switched off, even if the template has
  // it visible.
  if (debugButton) debugButton->Owner().SetActive(false);
}

// The new value is dropped and the stored state flipped: with sound stored on and the switch on, a
// tap turns the switch off and the flip stores off. This relies on OnStart having made the two
// equal.
void UISettingDialog::OnSoundChanged(bool) { SoundSwitches::FlipSound(); }
void UISettingDialog::OnMusicChanged(bool) { SoundSwitches::FlipMusic(); }
void UISettingDialog::OnVibrateChanged(bool) { SwitchVibrate(); }
// Reachable by its registered name as well as through the toggle; a direct call flips the stored
// state without moving vibratorToggle.
void UISettingDialog::SwitchVibrate() { SoundSwitches::FlipVibrate(); }
void UISettingDialog::OnUserAgreement() { OpenPage(UserAgreementUrl); }

void UISettingDialog::OnEulaBtnClick() {
  if (pnlPPSettingGo) CopyPanel(*pnlPPSettingGo, &GetTransform());
}

void UISettingDialog::OnClearData() {
  if (pnlClearUserDataGo) CopyPanel(*pnlClearUserDataGo, &GetTransform());
}

void UISettingDialog::OnContactUsBtnClick() { SendMail(SupportAddress, FeedbackMail::Subject(), FeedbackMail::Body()); }

void UISettingDialog::SendMail(const std::string& address, const std::string& subject, const std::string& content) {
  FeedbackMail::Send(address, subject, content);
}

std::string UISettingDialog::MyEscapeURL(const std::string& url) { return GameUtil::MyEscapeURL(url); }

void UISettingDialog::Close() {
  // The action is a member of the object being destroyed, so it is copied to a local first; the
  // call below then works whether destruction happens at once or later. An unset action is
  // skipped.
  const Core::Action action = mOnCloseClkAction;
  Engine::Destroy(Owner());
  if (action) action();
}

void Describe(Core::TypeBuilder<UISettingDialog>& type) {
  type.Name("UISettingDialog")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("soundToggle", &UISettingDialog::soundToggle)
      .Field("vibratorToggle", &UISettingDialog::vibratorToggle)
      .Field("ppButton", &UISettingDialog::ppButton)
      .Field("eulaButton", &UISettingDialog::eulaButton)
      .Field("contactUsButton", &UISettingDialog::contactUsButton)
      .Field("closeButton", &UISettingDialog::closeButton)
      .Field("restoreButton", &UISettingDialog::restoreButton)
      .Field("versionText", &UISettingDialog::versionText)
      .Field("debugButton", &UISettingDialog::debugButton)
      .Field("goDebugDialog", &UISettingDialog::goDebugDialog)
      .Field("pnlPPSettingGo", &UISettingDialog::pnlPPSettingGo)
      .Field("pnlClearUserDataGo", &UISettingDialog::pnlClearUserDataGo)
      .Field("musicToggle", &UISettingDialog::musicToggle)
      .Field("UserAgreementUrl", &UISettingDialog::UserAgreementUrl)
      .Field("SupportAddress", &UISettingDialog::SupportAddress)
      .Method("SwitchVibrate", &UISettingDialog::SwitchVibrate)
      .Method("OnEulaBtnClick", &UISettingDialog::OnEulaBtnClick)
      .Method("OnClearData", &UISettingDialog::OnClearData)
      .Method("OnContactUsBtnClick", &UISettingDialog::OnContactUsBtnClick)
      .Method("Close", &UISettingDialog::Close);
}
