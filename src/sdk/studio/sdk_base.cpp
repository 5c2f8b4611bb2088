/*
 * Gives the answers of a back-end with no channel SDK behind it, and the payment reply handling
 * that the Android back-end reuses. Init only stores its callback, while Pay makes up a success
 * reply and feeds it to OnPay, so the callback runs along the same path as for a real reply.
 */
#include "sdk/studio/sdk_base.h"

#include "core/type_builder.h"
#include "engine/scene/application.h"
#include "engine/system/environment.h"
#include "sdk/studio/sdk_debug.h"
#include "sdk/studio/sdk_info.h"
#include "sdk/studio/sdk_result.h"

namespace Zyn::SDK {

void SDKBase::Init(Core::ActionOf<bool> onDone) {
  if (onDone) OnInited = std::move(onDone);
}

void SDKBase::OnInit(const std::string&) {
  // The text is not looked at: a report that reaches the base counts as a failed init, and a
  // back-end that can succeed overrides this.
  IsInited = false;
  if (OnInited) OnInited(false);
}

void SDKBase::Login(SDKLoginType type, const std::string& account, Core::ActionOf<bool> onDone) {
  if (type == SDKLoginType::Channel) Login(account, std::move(onDone));
}

void SDKBase::Logout() {
  UserID.reset();
  IsLogIn = false;
}

void SDKBase::Pay(SDKPayInfo& info, Core::ActionOf<bool> onDone) {
  SDKDebug::Log("Pay " + info.ToJson());
  OnPaid = std::move(onDone);
  // OnPaid must be stored before this call, which runs it. OnPay is virtual, so an override would
  // receive the made-up reply too.
  OnPay(SDKResult::Success().ToString());
}

void SDKBase::OnPay(const std::string& result) {
  SDKResult::OnResult(
      "Pay", result,
      [this](const std::string&) {
        if (OnPaid) OnPaid(true);
      },
      [this](int, const std::string&) {
        if (OnPaid) OnPaid(false);
      });
}

void SDKBase::OnExitGame(const std::string&) { Engine::Application::Quit(); }

// Channel 0 and user id "u7" give "0_u7"; with no user id the result is "0_".
std::string SDKBase::GetLoginID() { return std::to_string(GetChannelID()) + "_" + GetUserID().value_or(""); }

bool SDKBase::IsNetworkConnected() { return Engine::Environment::IsOnline(); }

void Describe(Core::TypeBuilder<SDKBase>& type) {
  // Messages find their handler by the text given here, so a changed name, even the odd capital in
  // OnDownLoadProgress, cuts its message off. The pointers are to virtual methods, so a call
  // through them lands in the derived back-end's override.
  type.Name("SDKBase")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("IsInited", &SDKBase::IsInited)
      .Field("IsLogIn", &SDKBase::IsLogIn)
      .Field("IsSwitchAccount", &SDKBase::IsSwitchAccount)
      .Field("UserID", &SDKBase::UserID)
      .Method("OnInit", &SDKBase::OnInit)
      .Method("OnCheckUpdate", &SDKBase::OnCheckUpdate)
      .Method("OnLogin", &SDKBase::OnLogin)
      .Method("OnSwitchAccount", &SDKBase::OnSwitchAccount)
      .Method("OnLogout", &SDKBase::OnLogout)
      .Method("OnPay", &SDKBase::OnPay)
      .Method("OnDownloadStart", &SDKBase::OnDownloadStart)
      .Method("OnDownloadSuccess", &SDKBase::OnDownloadSuccess)
      .Method("OnDownloadFail", &SDKBase::OnDownloadFail)
      .Method("OnDownLoadProgress", &SDKBase::OnDownLoadProgress)
      .Method("OnPushPlayerInfo", &SDKBase::OnPushPlayerInfo)
      .Method("OnExitGame", &SDKBase::OnExitGame);
}

void Describe(Core::TypeBuilder<SDKEditorBase>& type) { type.Name("SDKEditorBase").Module("Game").Base<SDKBase>(); }
void Describe(Core::TypeBuilder<SDKWindowsBase>& type) { type.Name("SDKWindowsBase").Module("Game").Base<SDKBase>(); }
void Describe(Core::TypeBuilder<SDKiOSBase>& type) { type.Name("SDKiOSBase").Module("Game").Base<SDKBase>(); }

}  // namespace Zyn::SDK
