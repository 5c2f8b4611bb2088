#include "support/engine_fixture.h"

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/initialize.h"
#include "engine/scene/loop.h"
#include "engine/system/environment.h"

namespace Testing {

namespace {
// 2026-03-01 09:00 UTC.
constexpr int64_t StartTicks =
    Engine::Environment::UnixEpochTicks + 1'772'355'600LL * Engine::Environment::TicksPerSecond;
}  // namespace

TestEngine::TestEngine() : wallTicks_(StartTicks) {
  hook_ = Engine::Log::AddHook([this](const Engine::LogEntry& entry) { log_.push_back(entry); });
  Engine::Environment::SetDataFolderPath(folder_.Path());
  Engine::Environment::SetUtcNow(wallTicks_);
  Engine::Environment::SetLocalOffset(8 * 3600 * Engine::Environment::TicksPerSecond);
  Engine::Initialize();
  Engine::AudioOutput::Open(Engine::AudioOutput::Mode::Silent);  // tests never play aloud
}

TestEngine::~TestEngine() { Engine::Log::RemoveHook(hook_); }

void TestEngine::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) {
    wallTicks_ += std::llround(seconds * Engine::Environment::TicksPerSecond);
    Engine::Environment::SetUtcNow(wallTicks_);
    Engine::Loop::Step(seconds);
  }
}

void TestEngine::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9)), 1.0 / 60); }

int TestEngine::Errors() const {
  int count = 0;
  for (const Engine::LogEntry& entry : log_) {
    if (entry.kind == Engine::LogKind::Error || entry.kind == Engine::LogKind::Assert ||
        entry.kind == Engine::LogKind::Exception) {
      ++count;
    }
  }
  return count;
}

std::string TestEngine::LogText() const {
  std::string text;
  for (const Engine::LogEntry& entry : log_) {
    text += Engine::LogKindName(entry.kind);
    text += ": ";
    text += entry.message;
    text += '\n';
  }
  return text;
}

}  // namespace Testing
