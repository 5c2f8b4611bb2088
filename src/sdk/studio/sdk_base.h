#pragma once

// The back-end of the studio's channel SDK (login, payment, player reports, update checks, channel data). This base
// answers at once with defaults and reports itself as "Without SDK"; SDKAndroidBase drives the studio's Java SDK.
// The reply handlers (the operations named On...) take the Java side's JSON reply text; they are described, so that
// the Java side's messages to the scene object "SDKManager" reach them by name. Main thread only.

#include <optional>
#include <string>

#include "core/delegate.h"
#include "core/type.h"
#include "engine/scene/behaviour.h"
#include "sdk/studio/sdk_types.h"

namespace Zyn::SDK {

class SDKPayInfo;
class SDKPlayerInfo;

class SDKBase : public Engine::Behaviour {
 public:
  bool IsInited = false;
  /// Cleared on logout; nothing sets it.
  bool IsLogIn = false;
  bool IsSwitchAccount = false;
  Core::ActionOf<bool> OnInited = [](bool) {};
  Core::ActionOf<bool> OnPaid = [](bool) {};
  Core::ActionOf<bool> OnLogined = [](bool) {};
  std::optional<std::string> UserID;

  /// Keeps `onDone` (when given) for the init report; the base sends none.
  virtual void Init(Core::ActionOf<bool> onDone);
  virtual void OnInit(const std::string& result);
  virtual void CheckUpdate() {}
  virtual void OnCheckUpdate(const std::string&) {}
  /// A channel login goes to Login(account, onDone); the base ignores the other kinds.
  virtual void Login(SDKLoginType type, const std::string& account, Core::ActionOf<bool> onDone);
  virtual void Login(const std::string&, Core::ActionOf<bool>) {}
  virtual void OnLogin(const std::string&) {}
  virtual void SwitchAccount(const std::string&) {}
  virtual void OnSwitchAccount(const std::string&) {}
  virtual void Logout();
  virtual void OnLogout(const std::string&) {}
  /// The base pays at once: `onDone(true)` runs before Pay returns.
  virtual void Pay(SDKPayInfo& info, Core::ActionOf<bool> onDone);
  virtual void OnPay(const std::string& result);
  virtual void OnDownloadStart(const std::string&) {}
  virtual void OnDownloadSuccess(const std::string&) {}
  virtual void OnDownloadFail(const std::string&) {}
  virtual void OnDownLoadProgress(const std::string&) {}
  virtual void ShowFloatWindow() {}
  virtual void HideFloatWindow() {}
  virtual void PushPlayerInfo(SDKPlayerInfo*) {}
  virtual void OnPushPlayerInfo(const std::string&) {}
  virtual void ExitGame() { OnExitGame({}); }
  /// Quits the application.
  virtual void OnExitGame(const std::string& result);
  virtual bool IsSupport(const std::string&) { return false; }
  virtual std::string GetDeviceID() { return ""; }
  virtual std::optional<std::string> GetUserID() { return UserID; }
  /// The channel id, "_" and the user id.
  virtual std::string GetLoginID();
  virtual int GetChannelID() { return 0; }
  virtual std::string GetChannelName() { return "Default"; }
  virtual int GetCityId() { return 999999; }
  virtual int GetProvinceId() { return 999998; }
  virtual int GetNetworkID() { return 0; }
  virtual std::string GetVersionCode() { return "1.0.0"; }
  virtual std::string GetTitleName() { return "Zyn Game Tools"; }
  /// True unless the engine reports the network as unreachable.
  virtual bool IsNetworkConnected();
  virtual int GetChannelType() { return 1; }

  REFLECT(SDKBase);
};

/// The platform back-ends that keep the base's answers.
class SDKEditorBase : public SDKBase {
 public:
  REFLECT(SDKEditorBase);
};
class SDKWindowsBase : public SDKBase {
 public:
  REFLECT(SDKWindowsBase);
};
class SDKiOSBase : public SDKBase {
 public:
  REFLECT(SDKiOSBase);
};

}  // namespace Zyn::SDK
