#pragma once

#include <string>
#include <thread>

namespace Testing {

/// Answers one request on a loopback port with a fixed reply, and keeps the request it read. The destructor waits
/// for that one request, so each server must be asked once.
class OneShotServer {
 public:
  explicit OneShotServer(std::string reply);
  ~OneShotServer();
  OneShotServer(const OneShotServer&) = delete;
  OneShotServer& operator=(const OneShotServer&) = delete;

  /// "http://127.0.0.1:<port>".
  std::string Origin() const;
  std::string Url(const std::string& path) const { return Origin() + path; }
  /// The request line and headers; call once the reply was read.
  const std::string& Request() const { return request_; }

 private:
  std::string reply_;
  int listener_;
  int port_;
  std::string request_;
  std::thread thread_;
};

}  // namespace Testing
