#pragma once

// A callback with several subscribers, called in the order they subscribed. `-=` removes the last subscription
// equal to the one given. A subscriber added or removed during a call takes effect from the next call; what a
// subscriber throws reaches the caller and the later subscribers do not run.

#include <algorithm>
#include <vector>

#include "core/delegate.h"

namespace Zyn::UI {

template <class... A>
class MulticastOf {
 public:
  MulticastOf() = default;
  MulticastOf(Core::ActionOf<A...> first) { subscribers_.push_back(std::move(first)); }

  MulticastOf& operator+=(Core::ActionOf<A...> subscriber) {
    if (subscriber) subscribers_.push_back(std::move(subscriber));
    return *this;
  }
  MulticastOf& operator-=(const Core::ActionOf<A...>& subscriber) {
    const auto at = std::find(subscribers_.rbegin(), subscribers_.rend(), subscriber);
    if (at != subscribers_.rend()) subscribers_.erase(std::next(at).base());
    return *this;
  }
  void operator()(A... values) const {
    const std::vector<Core::ActionOf<A...>> calls = subscribers_;
    for (const Core::ActionOf<A...>& call : calls) call(values...);
  }
  int Count() const { return static_cast<int>(subscribers_.size()); }

 private:
  std::vector<Core::ActionOf<A...>> subscribers_;
};

}  // namespace Zyn::UI
