#pragma once

// The in-game debug console: a draggable window, drawn with the engine's debug GUI, that captures the engine's log
// and shows the machine, the screen, the drawing quality and the application.
//
// While started with `AllowDebugging`, it receives every log entry (from any thread) until it is destroyed; entries
// that come from another thread are taken in by the main thread at the next frame, draw or read. Shrunk, the window
// is a frame-rate button, yellow after a warning and red after an error; pressed, it opens the tabs. The GUI is
// scaled to a reference screen of 600 x 1024 units in portrait (1024 x 600 in landscape). Main thread only.

#include <memory>
#include <mutex>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "engine/scene/behaviour.h"
#include "engine/system/log.h"
#include "extensions/zyn.h"
#include "util/debug_tool/log_data.h"

namespace Zyn::DebugTool {

class Debugger final : public Behaviour {
 public:
  /// Read when the console starts: without it, the console neither captures nor draws.
  bool AllowDebugging = true;

  Debugger();
  ~Debugger() override;

  struct Counts {
    int info = 0;
    int warning = 0;
    int error = 0;
    int fatal = 0;
  };

  /// Every captured entry, oldest first.
  const std::vector<LogData>& Logs();
  Counts LogCounts();
  /// White, yellow after a warning, red after an error.
  Core::Color FpsColor();
  int Fps() const { return fps_; }
  bool Expanded() const { return expansion_; }
  DebugType Tab() const { return debugType_; }
  /// The selected entry's index in Logs(), -1 for none.
  int SelectedLog() const { return currentLogIndex_; }
  /// Whether the log hook is in place.
  bool Capturing() const { return capturing_; }

  /// Takes one log entry as the hook does; entries of no known kind are kept without a type and counted nowhere.
  void Receive(const Engine::LogEntry& entry);
  /// Empties the list, zeroes the counts, selects nothing and makes the frame-rate button white.
  void Clear();
  /// Runs one GUI pass's worth of drawing (the console adds this as its drawer).
  void Draw();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDestroy() override;

  REFLECT(Debugger);

 private:
  void TakePending();
  void DrawWindow();
  void DrawConsole();
  void DrawMemory();
  void DrawSystem();
  void DrawScreen();
  void DrawQuality();
  void DrawEnvironment();
  void StopCapture();

  DebugType debugType_ = DebugType::Console;
  std::vector<LogData> logInformations_;
  int currentLogIndex_ = -1;
  int infoLogCount_ = 0;
  int warningLogCount_ = 0;
  int errorLogCount_ = 0;
  int fatalLogCount_ = 0;
  bool showInfoLog_ = true;
  bool showWarningLog_ = true;
  bool showErrorLog_ = true;
  bool showFatalLog_ = true;
  Vector2 scrollLogView_;
  Vector2 scrollCurrentLogView_;
  Vector2 scrollSystemView_;
  bool expansion_ = false;
  Core::Rect windowRect_{0, 0, 100, 60};
  int fps_ = 0;
  Core::Color fpsColor_{1, 1, 1, 1};
  int frameNumber_ = 0;
  float lastShowFPSTime_ = 0;

  Engine::Log::HookToken hook_;
  bool capturing_ = false;
  bool drawing_ = false;
  // Entries logged on other threads wait here for the main thread.
  struct Waiting {
    LogData data;
    Engine::StackTrace trace;
  };
  struct Pending {
    std::mutex lock;
    std::vector<Waiting> entries;
  };
  static void Enqueue(Pending& pending, const Engine::LogEntry& entry);
  std::shared_ptr<Pending> pending_;
};

/// Puts a console on a hidden object named "Debugger" that is kept across scenes; a second call adds none. The
/// program calls this when asked to debug.
Debugger& InstallConsole();

}  // namespace Zyn::DebugTool
