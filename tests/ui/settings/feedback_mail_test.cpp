// The mails to the support team: what identifies the player and the device, and the address that carries them.
#include <gtest/gtest.h>

#include <string>

#include "desktop/java/java_side_fixture.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "engine/system/web_request.h"
#include "game/save/time_util.h"
#include "sdk/publisher/halcy.h"
#include "ui/settings/feedback_mail.h"
#include "ui/settings/pnl_down_personal_info.h"

namespace {

class FeedbackMailTest : public Testing::JavaSideTest {};

TEST_F(FeedbackMailTest, TheBodiesNameThePlayerTheDeviceAndTheActivation) {
  const std::string token = Halcy::Halcy::Instance().Usage().getToken();
  ASSERT_FALSE(token.empty());
  const std::string body = FeedbackMail::Body();
  EXPECT_TRUE(
      body.starts_with("为了方便客服人员帮您尽快定位问题，请保留以下内容\r\n- ID：" + token + "\r\n- appname："));
  EXPECT_NE(body.find("\r\n- 客户端版本号：v" + Engine::Environment::Version() + "\r\n"), std::string::npos);
  EXPECT_EQ(FeedbackMail::Subject(), "【" + Engine::Environment::ProductName() + "】反馈邮件");

  // The fixed clock stands at 2026-03-01 09:00 UTC, 17:00 in the test's time zone.
  GameUtil::RecordCreateAccountTime();
  const std::string request = PnlDownPersonalInfo::RequestBody();
  EXPECT_TRUE(request.starts_with(body.substr(0, body.size() - 2) + "\r\n- channel_code："));
  EXPECT_TRUE(request.ends_with("\r\n- 激活时间：2026-03-01"));
}

TEST_F(FeedbackMailTest, EveryPartOfTheAddressIsEscapedWithSpacesAsPercentTwenty) {
  const std::string url = FeedbackMail::MailtoUrl("help@example.com", "a b+c", "x\r\ny");
  EXPECT_EQ(url, "mailto:" + Engine::WebRequests::Escape("help@example.com") + "?subject=a%20b%2Bc&body=x%0D%0Ay");
}

}  // namespace
