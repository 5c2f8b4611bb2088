/*
 * Steps the engine loop without moving the wall clock, and gathers error messages through a log
 * hook that captures the object, so the destructor must remove it.
 */
#include "support/frames.h"

#include "engine/scene/loop.h"

namespace Testing {

void Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) Engine::Loop::Step(seconds);
}

LoggedErrors::LoggedErrors() {
  token_ = Engine::Log::AddHook([this](const Engine::LogEntry& entry) {
    if (entry.kind == Engine::LogKind::Error || entry.kind == Engine::LogKind::Exception) {
      messages_.push_back(entry.message);
    }
  });
}

LoggedErrors::~LoggedErrors() { Engine::Log::RemoveHook(token_); }

}  // namespace Testing
