/*
 * Builds the support mail from the environment, the platform info and the user token, escapes it
 * into a mailto address and hands that to the system. Send takes a finished subject and body, so a
 * caller can extend Body's text first.
 */
#include "ui/settings/feedback_mail.h"

#include <exception>

#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "engine/system/web_request.h"
#include "game/save/time_util.h"
#include "sdk/publisher/halcy.h"
#include "ui/common/pello_sdk.h"
#include "util/debug_tool/platform_info.h"

namespace FeedbackMail {

namespace {
std::string UserToken() {
  try {
    // A failing token read must not cost the player the mail: the error is logged and the ID line
    // stays empty.
    return Halcy::Halcy::Instance().Usage().getToken();
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("the user token cannot be read: ") + error.what());
    return {};
  }
}
}  // namespace

std::string Subject() { return "【" + Engine::Environment::ProductName() + "】反馈邮件"; }

std::string Body() {
  const auto& system = Zyn::DebugTool::PlatformInfo::System();
  return "为了方便客服人员帮您尽快定位问题，请保留以下内容\r\n- ID：" + UserToken() + "\r\n- appname：" +
         Engine::Environment::ApplicationId() + "\r\n- 应用名：" + Engine::Environment::ProductName() +
         "\r\n- 手机型号：" + system.deviceModel + "\r\n- 手机系统：" + system.operatingSystem +
         "\r\n- 客户端版本号：v" + Engine::Environment::Version() + "\r\n";
}

std::string MailtoUrl(const std::string& address, const std::string& subject, const std::string& body) {
  // The parts are escaped one by one and the separators are not, so an "&" or "?" inside the
  // subject or body cannot split the query.
  return "mailto:" + GameUtil::MyEscapeURL(address) + "?subject=" + GameUtil::MyEscapeURL(subject) +
         "&body=" + GameUtil::MyEscapeURL(body);
}

void Send(const std::string& address, const std::string& subject, const std::string& body) {
  // Checked first, as a mail without a recipient would be of no use.
  if (address.empty()) {
    Engine::Log::Warning("no support address is set");
    PelloSDK::ShowToastText("暂未开通邮件反馈", 2);
    return;
  }
  const bool opened = Engine::OpenUrl(MailtoUrl(address, subject, body));
  // On failure the toast carries the address, so that the player can write by hand, and gets 4
  // instead of 2 to leave time for reading it.
  PelloSDK::ShowToastText(opened ? "正在打开邮件…" : "无法打开邮件程序，请发邮件至 " + address, opened ? 2.0f : 4.0f);
}

}  // namespace FeedbackMail
