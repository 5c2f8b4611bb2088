/*
 * Finds the panel's buttons by path, hooks them to their handlers and turns a download click into
 * a mail request. InitObject must run before InitEvent, which subscribes only to the references it
 * finds filled. The mail text extends FeedbackMail::Body and leaves through FeedbackMail::Send,
 * which also tells the player the outcome. Both panels close by destroying their own object.
 */
#include "ui/settings/pnl_down_personal_info.h"

#include <exception>

#include "core/time/date_time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/log.h"
#include "game/save/time_util.h"
#include "sdk/publisher/utility.h"
#include "sdk/telemetry/tracking_point_util.h"
#include "ui/settings/feedback_mail.h"

namespace {

constexpr const char* TrackPath = "path_tolvane";

// Gives an empty reference when the path or the Button on it is missing; InitEvent then skips that
// button and the others still work.
Core::Ref<Engine::Button> ButtonAt(Engine::Transform& root, std::string_view path) {
  Engine::Transform* found = root.Find(path);
  return Core::Ref<Engine::Button>(found ? found->Owner().GetComponent<Engine::Button>() : nullptr);
}

std::string ChannelCode() {
  try {
    // A failure leaves the value empty, so the request can still be composed.
    return Halcy::Utility::GetChannelCode();
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("the channel code cannot be read: ") + error.what());
    return {};
  }
}

}  // namespace

void PnlDownPersonalInfo::OnStart() {
  InitObject();
  InitEvent();
}

void PnlDownPersonalInfo::InitObject() {
  CancelButton = ButtonAt(GetTransform(), "Offset/back/cancelBtn");
  DownloadButton = ButtonAt(GetTransform(), "Offset/back/downloadBtn");
  CloseButton = ButtonAt(GetTransform(), "Offset/back/closeBtn");
}

void PnlDownPersonalInfo::InitEvent() {
  if (DownloadButton) {
    DownloadButton->onClick.AddListener(Core::Action(this, &PnlDownPersonalInfo::OnBtnDownloadPersonalInfo));
  }
  if (CancelButton) CancelButton->onClick.AddListener(Core::Action(this, &PnlDownPersonalInfo::OnBtnCancel));
  if (CloseButton) CloseButton->onClick.AddListener(Core::Action(this, &PnlDownPersonalInfo::OnBtnClose));
}

std::string PnlDownPersonalInfo::RequestBody() {
  std::string body = FeedbackMail::Body();
  // The next lines put a line break in front of each entry, so keeping the last one would leave a
  // blank line: "v1\r\n" is cut to "v1" and then continues with "\r\n- channel_code：". The
  // ends_with test keeps the cut from taking real text, should the body ever end differently.
  if (body.ends_with("\r\n")) body.resize(body.size() - 2);
  const Core::DateTime created = TimeUtil::DateTimeFromTimestampS(GameUtil::GetCreateAccountTime());
  return body + "\r\n- channel_code：" + ChannelCode() + "\r\n- 激活时间：" + created.ToString("yyyy-MM-dd");
}

void PnlDownPersonalInfo::OnBtnDownloadPersonalInfo() {
  // Recorded before the mail is tried, so the point counts clicks, including those where no
  // address is set or no mail program opens.
  TrackingPointUtil::Add(TrackPath, "free_gold_ad_btn_click");
  SendMail(SupportAddress, FeedbackMail::Subject(), RequestBody());
}

void PnlDownPersonalInfo::SendMail(const std::string& address, const std::string& subject, const std::string& content) {
  FeedbackMail::Send(address, subject, content);
}

void PnlDownPersonalInfo::OnBtnCancel() {
  // Only constants are used after this call; keep it free of member access, since the panel is on
  // its way out.
  Engine::Destroy(Owner());
  TrackingPointUtil::Add(TrackPath, "hide_pnl_add_money");
}

void PnlDownPersonalInfo::OnBtnClose() { Engine::Destroy(Owner()); }

void PnlClearUserData::OnStart() {
  if (btnClose) btnClose->onClick.AddListener(Core::Action(this, &PnlClearUserData::OnBtnClose));
}

void PnlClearUserData::OnBtnClose() { Engine::Destroy(Owner()); }

void Describe(Core::TypeBuilder<PnlDownPersonalInfo>& type) {
  // The three buttons are not registered because InitObject looks them up; the support address has
  // to come from outside.
  type.Name("PnlDownPersonalInfo")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("SupportAddress", &PnlDownPersonalInfo::SupportAddress)
      .Method("OnBtnDownloadPersonalInfo", &PnlDownPersonalInfo::OnBtnDownloadPersonalInfo)
      .Method("OnBtnCancel", &PnlDownPersonalInfo::OnBtnCancel)
      .Method("OnBtnClose", &PnlDownPersonalInfo::OnBtnClose);
}

void Describe(Core::TypeBuilder<PnlClearUserData>& type) {
  type.Name("PnlClearUserData")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("btnClose", &PnlClearUserData::btnClose)
      .Method("OnBtnClose", &PnlClearUserData::OnBtnClose);
}
