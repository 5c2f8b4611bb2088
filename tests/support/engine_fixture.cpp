/*
 * Ties an engine to one test: the constructor sets up folder, clock and log, and the frame methods
 * then move the wall clock and the engine loop together. Pointer methods hand an input to the
 * engine and run frames so that it is processed. A log hook fills the list that Errors and LogText
 * read.
 */
#include "support/engine_fixture.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "core/errors.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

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

// The hook goes in first, so entries logged during initialisation are kept. Folder, clock and zone
// are set before Initialize, so start-up already sees the test's values.
TestEngine::TestEngine() : wallTicks_(StartTicks) {
  hook_ = Engine::Log::AddHook([this](const Engine::LogEntry& entry) { log_.push_back(entry); });
  Engine::Environment::SetDataFolderPath(folder_.Path());
  Engine::Environment::SetUtcNow(wallTicks_);
  Engine::Environment::SetLocalOffset(8 * 3600 * Engine::Environment::TicksPerSecond);
  Engine::Initialize();
  Engine::AudioOutput::Open(Engine::AudioOutput::Mode::Silent);  // tests never play aloud
}

// The hook captures this object and must be gone before the log list is destroyed.
TestEngine::~TestEngine() { Engine::Log::RemoveHook(hook_); }

void TestEngine::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) {
    // The step is rounded to whole ticks, and the clock moves before the loop runs, so code in the
    // frame reads the new time.
    wallTicks_ += std::llround(seconds * Engine::Environment::TicksPerSecond);
    Engine::Environment::SetUtcNow(wallTicks_);
    Engine::Loop::Step(seconds);
  }
}

// Part frames round up: 0.51 s is 30.6 frames, so 31 run. The tiny subtraction keeps a product a
// hair above 72 from becoming 73.
void TestEngine::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9)), 1.0 / 60); }

// The condition is asked only after a frame has run, so with no time allowed the answer is false
// even if it already holds.
bool TestEngine::RunUntil(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    Frames(1);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

void TestEngine::OpenScreen(int width, int height) {
  Engine::DisplayOptions options;
  options.mode = Engine::DisplayMode::Offscreen;
  options.width = width;
  options.height = height;
  Engine::Display::Open(options);
}

void TestEngine::SaveFrame(const std::string& path) {
  Frames(1);
  Engine::Renderer::SaveFrame(path);
}

Core::Vector2 TestEngine::ScreenPoint(std::string_view name) const {
  Engine::SceneObject* object = Engine::SceneObject::Find(name);
  if (!object) throw Core::ArgumentError("no active object " + std::string(name), "object");
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object->GetTransform())) {
    // A UI element's world rectangle is taken as screen pixels: x 100 and width 40 give 120.
    const Core::Rect area = rect->WorldRect();
    return {area.x + area.width / 2, area.y + area.height / 2};
  }
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) throw Core::ArgumentError("there is no main camera to see " + std::string(name), "object");
  const Core::Vector3 point = camera->WorldToScreenPoint(object->GetTransform().Position());
  return {point.x, point.y};
}

void TestEngine::Tap(Core::Vector2 position) {
  Engine::Input::Tap(position);
  Frames(2);
}

void TestEngine::Press(Core::Vector2 position) {
  Engine::Input::PressPointer(position);
  Frames(1);
}

void TestEngine::Release(Core::Vector2 position) {
  Engine::Input::ReleasePointer(position);
  Frames(1);
}

// With 10 frames the moves go from a tenth of the way to the end, 12 frames in all with press and
// release. With 0 frames the loop, and so its division, is skipped.
void TestEngine::Drag(Core::Vector2 from, Core::Vector2 to, int frames) {
  Press(from);
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Engine::Input::MovePointer(from + (to - from) * t);
    Frames(1);
  }
  Release(to);
}

int TestEngine::Errors() const {
  int count = 0;
  for (const Engine::LogEntry& entry : log_) {
    // Assertions count here, while LoggedErrors leaves them out.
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
