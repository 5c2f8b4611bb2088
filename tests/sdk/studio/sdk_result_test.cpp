/*
 * Checks how the text of a studio SDK reply becomes an SDKResult, and how OnResult passes it to a
 * success callback, a failure callback or the log. Both tests rest on one distinction: a reply
 * that parses may still report a failure and then reaches the failure callback, while a reply that
 * does not parse throws from the constructor and is only logged by OnResult.
 */
#include "sdk/studio/sdk_result.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace Zyn::SDK {
namespace {

TEST(SDKResult, CodeAndReasonParseByTheReplyRules) {
  Testing::TestEngine engine;
  struct Case {
    const char* text;
    bool parses;
    int code;
    const char* reason;
  };
  // The code has to be a string, so an unquoted 0 throws, and so does a reason that is a number.
  // Blanks around the number are accepted, as in the case that gives -2.
  const Case cases[] = {
      {R"({"code":"0","reason":"ignored"})", true, 0, ""},
      {R"({"code":"3","reason":"busy"})", true, 3, "busy"},
      {R"({"code":" -2 ","reason":""})", true, -2, ""},
      {R"({"code":"3"})", true, 3, ""},                   // no reason: empty
      {R"({"code":"abc","reason":"x"})", true, -1, "x"},  // a code that is no whole number is no success
      {R"({"code":0})", false, 0, ""},
      {R"({"reason":"none"})", false, 0, ""},
      {"not json", false, 0, ""},
      {R"({"code":"3","reason":5})", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (!c.parses) {
      EXPECT_THROW(SDKResult{c.text}, Core::Error);
      continue;
    }
    const SDKResult result(c.text);
    EXPECT_EQ(result.Code, c.code);
    EXPECT_EQ(result.Reason, c.reason);
    EXPECT_EQ(result.IsSuccess(), c.code == 0);
  }
  EXPECT_TRUE(SDKResult::Success().IsSuccess());
  EXPECT_EQ(SDKResult::Fail().Code, -1);
  EXPECT_EQ(SDKResult::Fail().Reason, "");

  const SDKResult reply(R"({"code":"0","playerID":"p7","empty":"","number":1})");
  EXPECT_EQ(reply.Get("playerID", "d"), "p7");
  EXPECT_EQ(reply("empty", "d"), "d") << "the default only for a string without text";
  // A missing key and a value that is not a string throw even though a default is given.
  EXPECT_THROW(reply.Get("missing", "d"), Core::Error);
  EXPECT_THROW(reply.Get("number", "d"), Core::Error);
}

TEST(SDKResult, OnResultCallsOneCallbackOrLogsTheFailure) {
  Testing::TestEngine engine;
  std::string calls;
  const auto onSuccess = [&calls](const std::string& text) { calls += "ok " + text + ";"; };
  const auto onFail = [&calls](int code, const std::string& reason) {
    calls += "fail " + std::to_string(code) + " " + reason + ";";
  };
  SDKResult::OnResult("Pay", R"({"code":"0"})", onSuccess, onFail);
  SDKResult::OnResult("Pay", R"({"code":"3","reason":"r"})", onSuccess, onFail);
  SDKResult::OnResult("Pay", R"({"code":0})", onSuccess, onFail);
  // An exception from the success callback is caught and logged with its message. It is not turned
  // into a failure callback, so calls gets no entry from it.
  SDKResult::OnResult(
      "Pay", R"({"code":"0"})", [](const std::string&) { throw Core::Error("broken"); }, onFail);
  // Both callbacks may be empty; the failure is logged all the same.
  SDKResult::OnResult("Login", R"({"code":"1"})", {}, {});
  EXPECT_EQ(calls, R"(ok {"code":"0"};fail 3 r;)");
  const std::string log = engine.LogText();
  EXPECT_NE(log.find("<color=green>[SDK]</color>\tPay Success !"), std::string::npos) << log;
  EXPECT_NE(log.find("<color=red>[SDK]</color>\tPay Fail ! \t Code : 3\t Reason : r"), std::string::npos);
  EXPECT_NE(log.find("Pay Execute fail ! \t {\"code\":0} Msg : "), std::string::npos);
  EXPECT_NE(log.find("Pay Execute fail ! \t {\"code\":\"0\"} Msg : broken"), std::string::npos);
  EXPECT_NE(log.find("Login Fail ! \t Code : 1\t Reason : "), std::string::npos);
}

}  // namespace
}  // namespace Zyn::SDK
