#pragma once

#include <string>
#include <vector>

#include "engine/system/log.h"

namespace Testing {

/// Runs `count` frames of the frame loop, each `seconds` of hand-stepped real time after the last.
void Frames(int count = 1, double seconds = 1.0 / 60);

/// Gathers the messages of the error and exception entries logged while it lives; they still reach standard error.
class LoggedErrors {
 public:
  LoggedErrors();
  ~LoggedErrors();
  LoggedErrors(const LoggedErrors&) = delete;
  LoggedErrors& operator=(const LoggedErrors&) = delete;

  const std::vector<std::string>& Messages() const { return messages_; }
  int Count() const { return static_cast<int>(messages_.size()); }

 private:
  Engine::Log::HookToken token_;
  std::vector<std::string> messages_;
};

}  // namespace Testing
