#include "engine/system/web_request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/system/environment.h"

namespace Engine {
namespace {

// Answers one request on a loopback port with a fixed reply, and keeps the request it read.
class OneShotServer {
 public:
  explicit OneShotServer(std::string reply) : reply_(std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      const int connection = accept(listener_, nullptr, nullptr);
      char buffer[4096];
      const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
      if (read > 0) request_.assign(buffer, static_cast<size_t>(read));
      send(connection, reply_.data(), reply_.size(), 0);
      close(connection);
    });
  }
  ~OneShotServer() {
    thread_.join();
    close(listener_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  const std::string& Request() const { return request_; }

 private:
  std::string reply_;
  int listener_;
  int port_;
  std::string request_;
  std::thread thread_;
};

WebResponse Await(uint64_t& id, WebRequestOptions options) {
  WebResponse got;
  bool done = false;
  id = WebRequests::Send(std::move(options), [&](const WebResponse& response) {
    got = response;
    done = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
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
  Environment::SetOnline(true);
  EXPECT_EQ(WebRequests::Pending(), 0);
  EXPECT_EQ(WebRequests::Escape("a b&c"), "a%20b%26c");
}

TEST(WebRequests, ACancelledRequestNeverCallsBack) {
  bool called = false;
  const uint64_t id = WebRequests::Send({.url = "http://127.0.0.1:9/"}, [&](const WebResponse&) { called = true; });
  WebRequests::Cancel(id);
  for (int i = 0; i < 20; ++i) WebRequests::Poll();
  EXPECT_FALSE(called);
  EXPECT_FALSE(OpenUrl("javascript:alert(1)"));
}

}  // namespace
}  // namespace Engine
