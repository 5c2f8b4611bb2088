#pragma once

// The consent dialog of a first launch: the privacy policy and the user agreement, with links to both pages. Agreeing
// hides the dialog and runs mAgreeCallback; refusing quits the application. Its buttons are bound at its first frame,
// when it also records "LoginViewShowPrivacy" on the path "path_login". Main thread only.

#include <string>

#include "core/delegate.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/selectable.h"
#include "ui/launch/text_link_click_listener.h"

class UILaunchAgreement : public Engine::Behaviour {
 public:
  Core::Ref<Engine::Button> btnClose;
  Core::Ref<Engine::Button> btnOK;
  Core::Ref<TextLinkClickListener> mLinkTextEvent;
  Core::Action mAgreeCallback;
  /// The pages the links open; empty opens nothing.
  std::string PrivacyPolicyUrl;
  std::string UserAgreementUrl;

  /// "privacy" opens the privacy policy, "user" the user agreement; other ids do nothing.
  void OnClickText(std::string metaData);
  void OnBtnClose();
  void OnBtnOK();

  void OnStart() override;

  REFLECT(UILaunchAgreement);
};

/// Opens a page for the player in the desktop's browser: a web address as it stands, else a page shipped in the
/// content folder, named by its path there ("Pages/Privacy.html"). A toast says that it opens, or that it cannot.
void OpenPage(const std::string& url);
