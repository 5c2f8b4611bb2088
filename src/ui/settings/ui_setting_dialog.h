#pragma once

// The settings dialog: switches for sound, music and vibration, the version, and buttons to the user agreement, the
// privacy settings panel, the clear-data notice and the feedback mail. It is a copy of a template, made by the
// settings bar and destroyed by its close button, after which mOnCloseClkAction runs. The switches show the stored
// states at its first frame; each change flips the stored state, whatever the switch shows. Main thread only.

#include <string>

#include "core/delegate.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/toggle.h"

class UISettingDialog : public Engine::Behaviour {
 public:
  Core::Ref<Engine::Toggle> soundToggle;
  Core::Ref<Engine::Toggle> vibratorToggle;
  Core::Ref<Engine::Button> ppButton;
  Core::Ref<Engine::Button> eulaButton;
  Core::Ref<Engine::Button> contactUsButton;
  Core::Ref<Engine::Button> closeButton;
  Core::Ref<Engine::Button> restoreButton;
  Core::Ref<Engine::TextMeshLabel> versionText;
  Core::Ref<Engine::Button> debugButton;
  Core::Ref<Engine::SceneObject> goDebugDialog;
  /// Templates of the privacy settings panel and of the clear-data notice.
  Core::Ref<Engine::SceneObject> pnlPPSettingGo;
  Core::Ref<Engine::SceneObject> pnlClearUserDataGo;
  Core::Action mOnCloseClkAction;
  /// The music switch (the music group's volume).
  Core::Ref<Engine::Toggle> musicToggle;
  /// The user-agreement page and the support mail address; empty opens nothing.
  std::string UserAgreementUrl;
  std::string SupportAddress;

  void SetOnCloseClk(Core::Action action) { mOnCloseClkAction = std::move(action); }
  void SwitchVibrate();
  /// Opens the privacy settings panel under the dialog.
  void OnEulaBtnClick();
  /// Opens the clear-data notice under the dialog.
  void OnClearData();
  /// Opens the feedback mail to SupportAddress.
  void OnContactUsBtnClick();
  static void SendMail(const std::string& address, const std::string& subject, const std::string& content);
  static std::string MyEscapeURL(const std::string& url);
  void OnClickTestCameraButton(int) {}
  void OnClickBlackWhiteButton(int) {}
  /// Destroys the dialog, then runs mOnCloseClkAction.
  void Close();

  void OnStart() override;

  REFLECT(UISettingDialog);

 private:
  void OnSoundChanged(bool);
  void OnMusicChanged(bool);
  void OnVibrateChanged(bool);
  void OnUserAgreement();
};
