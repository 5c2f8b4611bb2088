/*
 * Connects the consent dialog's buttons and links to their handlers and opens the linked pages. A
 * clicked link reaches OnClickText as an id, which selects one of the two addresses for OpenPage.
 * Accepting ends in mAgreeCallback, so whoever shows the dialog must set that callback before the
 * player can press the button.
 */
#include "ui/launch/ui_launch_agreement.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/web_request.h"
#include "sdk/telemetry/t_log.h"
#include "ui/common/pello_sdk.h"

namespace {
constexpr const char* LoginPath = "path_login";
}

void OpenPage(const std::string& url) {
  bool opened = false;
  if (url.starts_with("http://") || url.starts_with("https://")) {
    opened = Engine::OpenUrl(url);
  } else if (const std::filesystem::path page(url);
             !url.empty() && page.is_relative() && std::ranges::find(page, "..") == page.end()) {
    // A shipped page must be a relative path with no ".." component, so that joining it to the
    // content root does not lead out of that folder: "Pages/Privacy.html" passes,
    // "../Privacy.html" does not. Whole components are compared, so two dots inside a file name
    // are allowed.
    opened = Engine::OpenFile((std::filesystem::path(Engine::Resources::Root()) / page).string());
  } else {
    // An empty address lands here too; opened stays false and the toast reports the failure.
    Engine::Log::Warning("no page is set for this link: '" + url + "'");
  }
  PelloSDK::ShowToastText(opened ? "正在打开页面…" : "无法打开页面，请稍后再试", 2);
}

void UILaunchAgreement::OnStart() {
  if (btnClose) btnClose->onClick.AddListener(Core::Action(this, &UILaunchAgreement::OnBtnClose));
  if (btnOK) btnOK->onClick.AddListener(Core::Action(this, &UILaunchAgreement::OnBtnOK));
  if (mLinkTextEvent) {
    // Init replaces the listener's own mCamera with whatever the main camera is at this moment.
    mLinkTextEvent->Init(Core::ActionOf<std::string>(this, &UILaunchAgreement::OnClickText), Engine::Camera::Main());
  }
  TLog::Add(LoginPath, "LoginViewShowPrivacy");
}

void UILaunchAgreement::OnClickText(std::string metaData) {
  if (metaData == "privacy") {
    OpenPage(PrivacyPolicyUrl);
  } else if (metaData == "user") {
    OpenPage(UserAgreementUrl);
  }
}

void UILaunchAgreement::OnBtnClose() {
  TLog::Add(LoginPath, "LoginViewClickRefuseButton");
  Engine::Application::Quit();
}

void UILaunchAgreement::OnBtnOK() {
  TLog::Add(LoginPath, "LoginViewClickEnterButton");
  // The dialog is hidden before the callback runs, so the callback already finds it closed.
  Owner().SetActive(false);
  if (mAgreeCallback) mAgreeCallback();
}

void Describe(Core::TypeBuilder<UILaunchAgreement>& type) {
  type.Name("UILaunchAgreement")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("btnClose", &UILaunchAgreement::btnClose)
      .Field("btnOK", &UILaunchAgreement::btnOK)
      .Field("mLinkTextEvent", &UILaunchAgreement::mLinkTextEvent)
      .Field("PrivacyPolicyUrl", &UILaunchAgreement::PrivacyPolicyUrl)
      .Field("UserAgreementUrl", &UILaunchAgreement::UserAgreementUrl)
      .Method("OnBtnClose", &UILaunchAgreement::OnBtnClose)
      .Method("OnBtnOK", &UILaunchAgreement::OnBtnOK);
}
