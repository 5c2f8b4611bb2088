#pragma once

// Web requests that never block a frame. A request is started, then moves forward each time the frame loop polls
// (`WebRequests::Poll`, once a frame); its callback runs on the main thread, in that poll, exactly once. Certificates
// and host names are verified. Without network reachability (`Environment::IsOnline()` false) a request fails at
// once in the next poll, as an unreachable host would.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct WebResponse {
  /// The HTTP status, or 0 when no answer came (no network, bad address, time-out, bad certificate).
  long status = 0;
  std::string body;
  /// Why the request failed without an answer; empty otherwise.
  std::string error;
  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

struct WebRequestOptions {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// Seconds; the request fails with "time-out" after that.
  double timeout = 15;
};

class WebRequests {
 public:
  using Callback = std::function<void(const WebResponse&)>;
  /// Starts a request; returns its number, which `Cancel` takes. Only http and https addresses are taken; another
  /// scheme fails in the next poll.
  static uint64_t Send(WebRequestOptions options, Callback done);
  /// Drops a request; its callback never runs.
  static void Cancel(uint64_t request);
  /// Moves every request forward without waiting and runs the callbacks of those that ended.
  static void Poll();
  static int Pending();
  /// Escapes text for use in a query string.
  static std::string Escape(std::string_view text);
};

/// Opens an address in the desktop's own handler (browser, mail program) without a shell: the address is one
/// argument of a program that is started directly. Only http, https and mailto addresses are opened; others are
/// logged and refused. Returns whether the handler was started.
bool OpenUrl(const std::string& url);
/// Opens a local file (a page shipped with the content) in the desktop's own handler, as `OpenUrl` does. Only an
/// existing regular file is opened; anything else is logged and refused. Returns whether the handler was started.
bool OpenFile(const std::string& path);
/// Replaces what starts the handler for `OpenUrl` and `OpenFile` (they still check what they are given): for tests,
/// which see what would open. The function returns whether it started; an empty one restores the desktop's handler.
void SetOpener(std::function<bool(const std::string& target)> opener);

}  // namespace Engine
