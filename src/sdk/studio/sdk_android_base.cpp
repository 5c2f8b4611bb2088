/*
 * Forwards SDK operations to the Java object by method name and turns its JSON replies into state
 * changes and callbacks. An operation has two halves: the request keeps the caller's callback in a
 * member and invokes Java, and the matching reply handler later parses the text through
 * SDKResult::OnResult and runs that member. There is one slot per kind of callback, so a newer
 * request's callback replaces an older one. Queries such as the channel id skip the reply route
 * and return Java's value directly.
 */
#include "sdk/studio/sdk_android_base.h"

#include "core/type_builder.h"
#include "engine/scene/application.h"
#include "sdk/studio/sdk_debug.h"
#include "sdk/studio/sdk_info.h"
#include "sdk/studio/sdk_manager.h"
#include "sdk/studio/sdk_result.h"
#include "util/android_helper.h"

namespace Zyn::SDK {

namespace {

// Replies that change nothing here still go through the parser, so that their success or failure
// is logged; the empty braces stand for no callbacks.
void LogOnly(const char* label, const std::string& result) { SDKResult::OnResult(label, result, {}, {}); }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// AndroidHelper, and the unique_ptr needs the complete type to destroy it.
SDKAndroidBase::SDKAndroidBase() = default;
SDKAndroidBase::~SDKAndroidBase() = default;

Platform::AndroidHelper& SDKAndroidBase::Java() {
  if (!_androidHelper) {
    _androidHelper = std::make_unique<Platform::AndroidHelper>(SDKGlobal::DefaultSDKPackageName, "getInstance");
  }
  return *_androidHelper;
}

void SDKAndroidBase::Init(Core::ActionOf<bool> onDone) {
  SDKDebug::Log("init");
  // An empty callback leaves the earlier OnInited in place. Storing comes before the Java call, so
  // a reply during that call would already find it.
  if (onDone) OnInited = std::move(onDone);
  Java().Invoke("init");
}

void SDKAndroidBase::OnInit(const std::string& result) {
  SDKResult::OnResult(
      "Init", result,
      [this](const std::string&) {
        // Set before the callback runs, so that the callback sees an initialised back-end.
        IsInited = true;
        if (OnInited) OnInited(true);
      },
      [](int, const std::string&) { Engine::Application::Quit(); });
}

void SDKAndroidBase::CheckUpdate() {
  SDKDebug::Log("checkUpdate");
  Java().Invoke("checkUpdate");
}

void SDKAndroidBase::OnCheckUpdate(const std::string& result) { LogOnly("CheckUpdate", result); }

void SDKAndroidBase::Login(SDKLoginType type, const std::string& account, Core::ActionOf<bool> onDone) {
  // The channel kind takes the account-only path, which sends Java one argument; another kind
  // sends its number ahead of the account, under the same method name.
  if (type == SDKLoginType::Channel) {
    Login(account, std::move(onDone));
    return;
  }
  Java().Invoke("login", {Core::Any(static_cast<int32_t>(type)), Core::Any(account)});
  if (onDone) OnLogined = std::move(onDone);
}

void SDKAndroidBase::Login(const std::string& account, Core::ActionOf<bool> onDone) {
  SDKDebug::Log("Login " + account);
  Java().Invoke("login", {Core::Any(account)});
  if (onDone) OnLogined = std::move(onDone);
}

void SDKAndroidBase::OnLogin(const std::string& result) {
  SDKResult::OnResult(
      "Login", result,
      [this](const std::string& text) {
        // The callback receives the raw text, so it is parsed again to reach "playerID". An empty
        // value gives OnLogined(false), but a reply without the member makes Get throw: OnResult
        // then logs the error and OnLogined is not called.
        const std::string player = SDKResult(text).Get("playerID", "");
        if (player.empty()) SDKDebug::Error("Login SDK Fail ! plsyrtID is null !");
        if (OnLogined) OnLogined(!player.empty());
      },
      [this](int, const std::string&) {
        if (OnLogined) OnLogined(false);
      });
}

void SDKAndroidBase::SwitchAccount(const std::string& account) {
  SDKDebug::Log("SwitchAccount " + account);
  Java().Invoke("login", {Core::Any(account)});
}

void SDKAndroidBase::OnSwitchAccount(const std::string& result) {
  SDKResult::OnResult("SwitchAccount", result,
                      [this](const std::string&) {
                        // A made-up success reply sends OnLogout down its normal path, so the old
                        // user is cleared before the new login starts. The null callback leaves
                        // the stored OnLogined to report that login.
                        OnLogout(SDKResult::Success().ToString());
                        Login("", nullptr);
                      },
                      {});
}

void SDKAndroidBase::Logout() {
  SDKDebug::Log("Logout");
  Java().Invoke("logout");
}

void SDKAndroidBase::OnLogout(const std::string& result) {
  SDKResult::OnResult("Logout", result,
                      [this](const std::string&) {
                        // Reached only for code 0; a failed logout is logged and leaves the user
                        // id and the flag as they were.
                        UserID.reset();
                        IsLogIn = false;
                      },
                      {});
}

void SDKAndroidBase::Pay(SDKPayInfo& info, Core::ActionOf<bool> onDone) {
  // ToJson may fill the record's ProductDesc, hence the non-const parameter. The text is built
  // once, so the log and Java get the same.
  const std::string json = info.ToJson();
  SDKDebug::Log("Pay " + json);
  // Unlike in Login, an empty callback overwrites the old one, so this payment's reply cannot run
  // the callback of an earlier purchase.
  OnPaid = std::move(onDone);
  Java().Invoke("pay", {Core::Any(json)});
}

void SDKAndroidBase::OnPay(const std::string& result) { SDKBase::OnPay(result); }

void SDKAndroidBase::ShowFloatWindow() {
  SDKDebug::Log("ShowFloatWindow ");
  Java().Invoke("showFloatWindow");
}

void SDKAndroidBase::HideFloatWindow() {
  SDKDebug::Log("HideFloatWindow ");
  Java().Invoke("hideFloatWindow");
}

void SDKAndroidBase::PushPlayerInfo(SDKPlayerInfo* info) {
  SDKDebug::Log("PushPlayerInfo ");
  if (info) Java().Invoke("pushPlayerInfo", {Core::Any(info->ToJson())});
}

void SDKAndroidBase::OnPushPlayerInfo(const std::string& result) { LogOnly("PushPlayerInfo", result); }

void SDKAndroidBase::ExitGame() {
  SDKDebug::Log("Exit Game");
  Java().Invoke("exitGame");
}

void SDKAndroidBase::OnExitGame(const std::string& result) {
  // The base quits at once; here the application closes only when Java answers with code 0, and a
  // refusal is just logged.
  SDKResult::OnResult("ExitGame", result, [](const std::string&) { Engine::Application::Quit(); }, {});
}

bool SDKAndroidBase::IsSupport(const std::string& method) {
  return Java().Invoke<bool>("isSupport", {Core::Any(method)});
}

std::string SDKAndroidBase::GetDeviceID() {
  // OnLogout clears UserID, so the first call after a logout asks Java again.
  if (!UserID || UserID->empty()) UserID = Java().Invoke<std::string>("getDeviceID");
  return UserID.value_or("");
}

std::optional<std::string> SDKAndroidBase::GetUserID() { return Java().Invoke<std::string>("getUserID"); }
int SDKAndroidBase::GetChannelID() { return Java().Invoke<int32_t>("getChannelID"); }
std::string SDKAndroidBase::GetChannelName() { return Java().Invoke<std::string>("getChannelName"); }
int SDKAndroidBase::GetCityId() { return Java().Invoke<int32_t>("getCityId"); }
int SDKAndroidBase::GetProvinceId() { return Java().Invoke<int32_t>("getProvinceId"); }
int SDKAndroidBase::GetNetworkID() { return Java().Invoke<int32_t>("getNetworkID"); }
std::string SDKAndroidBase::GetVersionCode() { return Java().Invoke<std::string>("getVersionCode"); }

void Describe(Core::TypeBuilder<SDKAndroidBase>& type) { type.Name("SDKAndroidBase").Module("Game").Base<SDKBase>(); }

}  // namespace Zyn::SDK
