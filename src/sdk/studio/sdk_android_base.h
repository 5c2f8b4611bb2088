#pragma once

// The Android back-end of the studio SDK: drives the Java object `getInstance()` of SDKGlobal::DefaultSDKPackageName
// (reached on first use) with synchronous calls, and takes the Java side's answers as JSON replies through the reply
// handlers, which the Java side reaches as messages to the scene object "SDKManager". Java failures reach the caller.
// Not made in this build, where the base back-end answers. Main thread only.

#include <memory>

#include "sdk/studio/sdk_base.h"

namespace Zyn::Platform {
class AndroidHelper;
}

namespace Zyn::SDK {

class SDKAndroidBase : public SDKBase {
 public:
  SDKAndroidBase();
  ~SDKAndroidBase() override;

  void Init(Core::ActionOf<bool> onDone) override;
  /// Success: inited, OnInited(true); failure quits the application.
  void OnInit(const std::string& result) override;
  void CheckUpdate() override;
  void OnCheckUpdate(const std::string& result) override;
  void Login(SDKLoginType type, const std::string& account, Core::ActionOf<bool> onDone) override;
  void Login(const std::string& account, Core::ActionOf<bool> onDone) override;
  /// Success with a non-empty "playerID": OnLogined(true); with an empty one, or a failure: OnLogined(false).
  void OnLogin(const std::string& result) override;
  void SwitchAccount(const std::string& account) override;
  void OnSwitchAccount(const std::string& result) override;
  void Logout() override;
  void OnLogout(const std::string& result) override;
  void Pay(SDKPayInfo& info, Core::ActionOf<bool> onDone) override;
  void OnPay(const std::string& result) override;
  void ShowFloatWindow() override;
  void HideFloatWindow() override;
  /// Sends nothing for no record.
  void PushPlayerInfo(SDKPlayerInfo* info) override;
  void OnPushPlayerInfo(const std::string& result) override;
  void ExitGame() override;
  void OnExitGame(const std::string& result) override;
  bool IsSupport(const std::string& method) override;
  /// The device id, asked once while UserID is empty and kept there.
  std::string GetDeviceID() override;
  std::optional<std::string> GetUserID() override;
  int GetChannelID() override;
  std::string GetChannelName() override;
  int GetCityId() override;
  int GetProvinceId() override;
  int GetNetworkID() override;
  std::string GetVersionCode() override;

  REFLECT(SDKAndroidBase);

 private:
  Platform::AndroidHelper& Java();
  std::unique_ptr<Platform::AndroidHelper> _androidHelper;
};

}  // namespace Zyn::SDK
