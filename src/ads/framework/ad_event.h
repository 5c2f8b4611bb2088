#pragma once

// The events of the generic ad framework: a list of handlers that starts empty, so raising an event nobody heard
// does nothing. Handlers run in the order they were added; one added while the event is raised waits for the next.

#include <functional>
#include <string>
#include <vector>

namespace Zyn::AD {

template <class... Args>
class ADEvent {
 public:
  using Handler = std::function<void(Args...)>;
  ADEvent& operator+=(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
    return *this;
  }
  void operator()(Args... args) const {
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers) handler(args...);
  }
  bool Empty() const { return handlers_.empty(); }

 private:
  std::vector<Handler> handlers_;
};

/// A framework log line under the studio framework's title "AD".
void Log(const std::string& text);

}  // namespace Zyn::AD
