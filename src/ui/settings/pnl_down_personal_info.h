#pragma once

// The personal-information request: its download button records the point "free_gold_ad_btn_click" on
// "path_tolvane" and opens a mail to the support address with the feedback body, the channel code and the account's
// creation date; cancel closes it and records "hide_pnl_add_money"; close closes it. Its buttons are found at
// "Offset/back/..." at its first frame. A copy of a template. Main thread only.

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/selectable.h"

class PnlDownPersonalInfo : public Engine::Behaviour {
 public:
  Core::Ref<Engine::Button> CloseButton;
  Core::Ref<Engine::Button> CancelButton;
  Core::Ref<Engine::Button> DownloadButton;
  std::string SupportAddress;

  void InitObject();
  void InitEvent();
  void OnBtnDownloadPersonalInfo();
  /// The mail's body: the feedback body without its last line break, then the channel code and the activation date.
  static std::string RequestBody();
  static void SendMail(const std::string& address, const std::string& subject, const std::string& content);
  void OnBtnCancel();
  void OnBtnClose();

  void OnStart() override;

  REFLECT(PnlDownPersonalInfo);
};

/// The notice that clearing data is done through the system settings; it only closes.
class PnlClearUserData : public Engine::Behaviour {
 public:
  Core::Ref<Engine::Button> btnClose;

  void OnBtnClose();
  void OnStart() override;

  REFLECT(PnlClearUserData);
};
