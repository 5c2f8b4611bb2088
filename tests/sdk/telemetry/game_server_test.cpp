/*
 * Exercises the server report from call to outcome: a local server plays the other end, the Java
 * side keeps the usage records, and the log is searched for expected lines. A test sets the
 * address through ServerDef, calls SendKeyAction() and, because a reply needs engine frames to
 * arrive, waits in AwaitResult() until one more result record exists. The outcome is then read
 * from the "if" value of the newest matching record and from counts of log lines. The last test
 * drives the same report from a timer instead of a direct call.
 */
#include "sdk/telemetry/game_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "desktop/java/java_side_fixture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "sdk/publisher/halcy.h"
#include "sdk/telemetry/server_def.h"
#include "support/one_shot_server.h"

namespace {

using Testing::OneShotServer;

std::string Http(int status, const std::string& body) {
  // Content-Length comes from the body itself, so an empty body still makes a complete reply with
  // length 0.
  return "HTTP/1.1 " + std::to_string(status) +
         " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

class GameServerTest : public Testing::JavaSideTest {
 protected:
  // Consent has to be stored before a test body runs, since usage points are dropped without it
  // and Flag() would find no record.
  GameServerTest() { Engine::Preferences::SetInt("privacy_policy", 1); }

  std::string Token() { return Halcy::Halcy::Instance().Usage().getToken(); }
  /// The "if" of the last record of `event`; empty when there is none.
  std::string Flag(const std::string& event) {
    const auto records = java.UsageRecords();
    // Records pile up over a test, so the search runs backwards to let a later report hide the
    // earlier ones.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
      if (record->Value("event") == event) return record->Value("if");
    }
    return {};
  }
  int Results() {
    int count = 0;
    for (const auto& record : java.UsageRecords()) count += record.Value("event") == "key_behavior_request";
    return count;
  }
  /// Frames until a report started after `before` results has its result point.
  void AwaitResult(int before) {
    // The caller must count its results before sending, because some reports fail inside
    // SendKeyAction() itself; counting afterwards would wait the full ten seconds. On timeout this
    // returns quietly and leaves the failure to the caller's expectations. The short sleep gives
    // the network real time, which frames alone do not.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Results() == before && std::chrono::steady_clock::now() < deadline) {
      engine.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST_F(GameServerTest, ReportsToTheServerWithTheTokenFirstAndNeverLogsTheToken) {
  const std::string token = Token();
  // Stops here on an empty or odd token, as the searches for it below would then prove nothing.
  ASSERT_EQ(token.size(), 32u);
  // A server that echoes the token must not bring it into the log either.
  OneShotServer server(Http(200, R"({"result_code": 2000, "result": {"user": ")" + token + R"("}})"));
  ServerDef::SetServerAddress(server.Origin());
  GameServer::Instance().SendKeyAction();
  EXPECT_EQ(Flag("network_available"), "1");
  AwaitResult(0);
  EXPECT_EQ(Flag("key_behavior_request"), "1") << engine.LogText();
  EXPECT_NE(server.Request().find("GET /pagora_v3/vortel_general/brisk_mender/set_ringtone_event?_token=" + token +
                                  "&event_type=game_level HTTP/1.1"),
            std::string::npos)
      << server.Request();
  EXPECT_EQ(Logged(token), 0) << engine.LogText();
  EXPECT_EQ(Logged("set_ringtone_event?_token=***&event_type=game_level"), 2) << "the request and the response lines";
  EXPECT_EQ(Logged("GameServer.OnKeyActionResponse() success: True"), 1);
}

TEST_F(GameServerTest, RepliesOtherThanSuccessCountAsFailure) {
  struct Case {
    int status;
    const char* body;
    const char* logged;
  };
  // A reply succeeds when the status is good, result_code is the number 2000 and a result is
  // present, even an empty object. The code as text is malformed, not converted, and the 503 case
  // fails although its body alone would pass.
  const Case cases[] = {
      {200, R"({"result_code": 2000, "result": {}})", "success: True"},
      {200, R"({"result_code": 2000})", "No 'result' info"},
      {200, R"({"result_code": 2001, "result": 1})", "Error! result_code: 2001"},
      {200, R"({"result": 1})", "No 'result_code' info"},
      {200, "", "No Response Data"},
      {200, "<html>busy</html>", "Malformed reply"},
      {200, R"({"result_code": "2000", "result": 1})", "Malformed reply"},
      {200, R"([2000])", "Malformed reply"},
      {503, R"({"result_code": 2000, "result": {}})", "[Http] Request Error"},
  };
  Token();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    java.Faults().Clear();
    OneShotServer server(Http(c.status, c.body));
    ServerDef::SetServerAddress(server.Origin());
    // The log is shared by all cases, so only the increase counts: "Malformed reply" occurs in
    // three of them and goes from 2 to 3 in the last.
    const int before = Logged(c.logged);
    const int results = Results();
    GameServer::Instance().SendKeyAction();
    AwaitResult(results);
    EXPECT_EQ(Flag("key_behavior_request"), std::string(c.logged) == "success: True" ? "1" : "0");
    EXPECT_EQ(Logged(c.logged), before + 1) << engine.LogText();
    // The next report is judged on its own.
    java.Faults().WithholdToken(true);
    GameServer::Instance().SendKeyAction();
    // No frames run in between: without a token the record is made during the call, and the "1" of
    // the success case must already have turned into "0".
    EXPECT_EQ(Flag("key_behavior_request"), "0");
    java.Faults().WithholdToken(false);
  }
}

TEST_F(GameServerTest, WithoutAServerOrATokenNothingIsSent) {
  ServerDef::SetServerAddress("");
  GameServer::Instance().SendKeyAction();
  EXPECT_EQ(Flag("key_behavior_request"), "0");
  EXPECT_EQ(Logged("no game server is set"), 1);
  EXPECT_EQ(engine.Errors(), 0) << "the default is no error";

  // A nonempty address passes the check tested above, so the withheld token is what stops this
  // report.
  ServerDef::SetServerAddress("http://127.0.0.1:9");
  java.Faults().WithholdToken(true);
  GameServer::Instance().SendKeyAction();
  EXPECT_EQ(Logged("[http] CoRequestData() Invalid token or udid, token: "), 1);
  EXPECT_EQ(Flag("key_behavior_request"), "0");

  // Offline the report still goes, and fails (the SDK issued its token while online).
  java.Faults().WithholdToken(false);
  Token();
  Engine::Environment::SetOnline(false);
  GameServer::Instance().SendKeyAction();
  EXPECT_EQ(Flag("network_available"), "0");
  engine.Frames(2);
  EXPECT_EQ(Flag("key_behavior_request"), "0");
  EXPECT_EQ(Logged("the network is unreachable"), 1);
}

// Hosts the endless report routine on a scene object, so that the engine's frames advance it.
class ReportTimer final : public Engine::Behaviour {
 public:
  void OnStart() override { StartRoutine(GameServer::CoContinueSendKeyAction()); }
};

TEST_F(GameServerTest, TheTimerReportsEvery120SecondsOfGameTime) {
  ServerDef::SetServerAddress("");
  Engine::SceneObject::Create("ads").AddComponent<ReportTimer>();
  const auto reports = [&] { return Logged("GameServer.SendKeyAction()"); };
  engine.Frames(396, 0.3);  // 118.8 s
  EXPECT_EQ(reports(), 0);
  // Ten more frames bring game time to 121.8 s, just past the first report at 120 s.
  engine.Frames(10, 0.3);
  EXPECT_EQ(reports(), 1);
  Engine::Time::SetTimeScale(0);
  engine.Frames(600, 0.3);
  EXPECT_EQ(reports(), 1) << "game time stands still";
  Engine::Time::SetTimeScale(1);
  // Another 120 s makes 241.8 s of game time, past the second report at 240 s and far from a
  // third. The 180 s at scale 0 add nothing.
  engine.Frames(400, 0.3);
  EXPECT_EQ(reports(), 2);
}

}  // namespace
