/*
 * Sends requests through the static request queue and checks what their callbacks receive. Await
 * turns the callback into a return value by calling Poll until the answer is in, while the cancel
 * test polls by hand to show that none comes. The first test also switches the online state off
 * and on around one request.
 */
#include "engine/system/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/system/environment.h"
#include "support/one_shot_server.h"

namespace Engine {
namespace {

using Testing::OneShotServer;

WebResponse Await(uint64_t& id, WebRequestOptions options) {
  WebResponse got;
  bool done = false;
  id = WebRequests::Send(std::move(options), [&](const WebResponse& response) {
    got = response;
    done = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The ten-second limit keeps a lost answer from hanging the run; the caller then gets the
  // response as it was default-constructed.
  while (!done && std::chrono::steady_clock::now() < deadline) {
    WebRequests::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return got;
}

TEST(WebRequests, AnswerOnLoopbackAndFailuresWithoutOne) {
  OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  uint64_t id = 0;
  const WebResponse ok = Await(id, {.url = server.Url("/report?event_type=game_level")});
  EXPECT_TRUE(ok.Succeeded()) << ok.error;
  EXPECT_EQ(ok.body, "hello");
  EXPECT_NE(server.Request().find("GET /report?event_type=game_level HTTP/1.1"), std::string::npos);

  const WebResponse scheme = Await(id, {.url = "file:///etc/passwd"});
  EXPECT_EQ(scheme.status, 0);
  EXPECT_FALSE(scheme.error.empty());

  Environment::SetOnline(false);
  const WebResponse offline = Await(id, {.url = server.Url("/")});
  EXPECT_EQ(offline.error, "the network is unreachable");
  // The setting is static, so it is put back for tests that run later in this process.
  Environment::SetOnline(true);
  EXPECT_EQ(WebRequests::Pending(), 0);
  EXPECT_EQ(WebRequests::Escape("a b&c"), "a%20b%26c");
}

TEST(WebRequests, ACancelledRequestNeverCallsBack) {
  bool called = false;
  const uint64_t id = WebRequests::Send({.url = "http://127.0.0.1:9/"}, [&](const WebResponse&) { called = true; });
  WebRequests::Cancel(id);
  // A late answer could only show up while polling goes on, so the flag is read after twenty
  // rounds.
  for (int i = 0; i < 20; ++i) WebRequests::Poll();
  EXPECT_FALSE(called);
  EXPECT_FALSE(OpenUrl("javascript:alert(1)"));
}

}  // namespace
}  // namespace Engine
