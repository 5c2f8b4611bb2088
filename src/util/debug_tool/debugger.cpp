/*
 * Carries log entries from whichever thread logs them to a console window that the main thread
 * draws. The hook stamps an entry and puts it into a mutex-guarded queue; TakePending later
 * empties that queue, names the stack traces, counts the entries and settles the button's colour.
 * Frames, draws and reads drain the queue first, so the list and the counts need no lock but
 * belong to the main thread. OnStart adds the hook and OnEnable the drawer, each with a flag that
 * makes a repeated start or stop do nothing.
 */
#include "util/debug_tool/debugger.h"

#include <malloc.h>

#include <array>
#include <string>

#include "core/time/date_time.h"
#include "engine/render/display.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/environment.h"
#include "engine/ui/debug_gui.h"
#include "util/debug_tool/platform_info.h"
#include "util/gc_watcher.h"

namespace Zyn::DebugTool {
namespace {

namespace Gui = Engine::DebugGui;

const Core::Color White{1, 1, 1, 1};
const Core::Color Gray{0.5f, 0.5f, 0.5f, 1};
const Core::Color Yellow{1, 0.92f, 0.016f, 1};
const Core::Color Red{1, 0, 0, 1};

// The returned names double as keys: TakePending counts by them, RowColor colours by them and the
// console's filters compare them, so a new spelling must be changed in those places too. An assert
// becomes "Fatal", an exception counts as "Error", and a kind outside the enumeration gets an
// empty type.
const char* TypeOf(Engine::LogKind kind) {
  switch (kind) {
    case Engine::LogKind::Assert: return "Fatal";
    case Engine::LogKind::Warning: return "Warning";
    case Engine::LogKind::Log: return "Info";
    case Engine::LogKind::Error:
    case Engine::LogKind::Exception: return "Error";
  }
  return "";
}

Core::Color RowColor(const std::string& type) {
  if (type == "Fatal" || type == "Error") return Red;
  if (type == "Warning") return Yellow;
  return White;
}

bool TabButton(const char* label, bool open) {
  Gui::PushColor(open ? White : Gray);
  const bool pressed = Gui::Button(label, {0, 30});
  Gui::PopColor();
  return pressed;
}

// The colour is picked before the toggle can change `on`, so a click shows its new colour from the
// next pass. Push and pop must stay paired, or the colour would spill onto later controls.
bool FilterToggle(const std::string& label, bool& on) {
  Gui::PushColor(on ? White : Gray);
  const bool clicked = Gui::Toggle(label, on);
  Gui::PopColor();
  return clicked;
}

void Line(const std::string& label, const std::string& value) { Gui::Label(label + value); }

}  // namespace

Debugger::Debugger() : pending_(std::make_shared<Pending>()) {}

Debugger::~Debugger() {
  StopCapture();
  OnDisable();
}

// Runs on the logging thread, so it touches the queue and none of the console's other state. The
// entry is built with its arrival time before the lock is taken, which keeps the guarded part to
// one push.
void Debugger::Enqueue(Pending& pending, const Engine::LogEntry& entry) {
  // Naming the trace's calls is slow: the main thread does it, outside the log's lock.
  Waiting waiting{{DateTime::Now().ToString("HH:mm:ss"), TypeOf(entry.kind), entry.message, {}}, entry.trace};
  const std::lock_guard<std::mutex> guard(pending.lock);
  pending.entries.push_back(std::move(waiting));
}

void Debugger::Receive(const Engine::LogEntry& entry) { Enqueue(*pending_, entry); }

// Swapping with an empty vector holds the lock for a moment only; the traces are named after it is
// released, so other threads can go on logging. New entries go to the end, which keeps
// currentLogIndex_ on the same entry.
void Debugger::TakePending() {
  std::vector<Waiting> taken;
  {
    const std::lock_guard<std::mutex> guard(pending_->lock);
    taken.swap(pending_->entries);
  }
  for (Waiting& waiting : taken) {
    LogData& data = waiting.data;
    data.stackTrace = waiting.trace.Text();
    if (data.type == "Fatal")
      ++fatalLogCount_;
    else if (data.type == "Warning")
      ++warningLogCount_;
    else if (data.type == "Info")
      ++infoLogCount_;
    else if (data.type == "Error")
      ++errorLogCount_;
    logInformations_.push_back(std::move(data));
    // The order of these two tests lets red win: a warning that follows an error sets yellow and
    // then red again in the same step. The counts decide, not this entry's type, so red lasts
    // until Clear.
    if (warningLogCount_ > 0) fpsColor_ = Yellow;
    if (errorLogCount_ > 0) fpsColor_ = Red;
  }
}

const std::vector<LogData>& Debugger::Logs() {
  TakePending();
  return logInformations_;
}

Debugger::Counts Debugger::LogCounts() {
  TakePending();
  return {infoLogCount_, warningLogCount_, errorLogCount_, fatalLogCount_};
}

Core::Color Debugger::FpsColor() {
  TakePending();
  return fpsColor_;
}

void Debugger::Clear() {
  // Draining the queue first also drops entries that were logged before the call but not yet taken
  // in; otherwise they would turn up in the emptied list at the next frame.
  TakePending();
  logInformations_.clear();
  infoLogCount_ = warningLogCount_ = errorLogCount_ = fatalLogCount_ = 0;
  currentLogIndex_ = -1;
  fpsColor_ = White;
}

void Debugger::OnStart() {
  // Set before the early return, so that the first frame rate is measured from the console's start
  // and not from time 0.
  lastShowFPSTime_ = Engine::Time::RealtimeSinceStartup();
  if (!AllowDebugging || capturing_) return;
  // The hook holds the queue, not the console, so an entry logged while the console goes away finds the queue alive.
  std::shared_ptr<Pending> pending = pending_;
  hook_ = Engine::Log::AddHook([pending](const Engine::LogEntry& entry) { Enqueue(*pending, entry); });
  capturing_ = true;
}

// Reached from both OnDestroy and the destructor; clearing capturing_ makes the second call return
// at once, so the token is given back a single time.
void Debugger::StopCapture() {
  // Removed whatever AllowDebugging says now: it may have changed since the hook was added.
  if (!capturing_) return;
  Engine::Log::RemoveHook(hook_);
  hook_ = {};
  capturing_ = false;
}

void Debugger::OnDestroy() { StopCapture(); }

void Debugger::OnEnable() {
  if (drawing_) return;
  Gui::AddDrawer(Action(this, &Debugger::Draw));
  drawing_ = true;
}

// The destructor calls this too, because the drawer points at this object and must not outlive it.
// The action has to name the same object and method as in OnEnable.
void Debugger::OnDisable() {
  if (!drawing_) return;
  Gui::RemoveDrawer(Action(this, &Debugger::Draw));
  drawing_ = false;
}

void Debugger::OnFrame() {
  // Entries are taken in even while AllowDebugging is off, so the queue does not grow when the
  // flag is cleared after the hook was added.
  TakePending();
  if (!AllowDebugging) return;
  ++frameNumber_;
  const float now = Engine::Time::RealtimeSinceStartup();
  const float passed = now - lastShowFPSTime_;
  // The rate is an average over at least one second, cut to a whole number: 61 frames in 1.01
  // seconds give 60.39, shown as 60. Dividing by the time really passed keeps one long frame from
  // inflating it.
  if (passed >= 1) {
    fps_ = int(float(frameNumber_) / passed);
    frameNumber_ = 0;
    lastShowFPSTime_ = now;
  }
}

void Debugger::Draw() {
  TakePending();
  const float width = float(Engine::Display::ScreenWidth()), height = float(Engine::Display::ScreenHeight());
  // The shorter side maps to 600 units and the longer to 1024, so a 1200 x 2048 screen gets a
  // scale of 2 on both axes. A square screen counts as portrait.
  if (height >= width)
    Gui::SetScale(width / 600, height / 1024);
  else
    Gui::SetScale(width / 1024, height / 600);
  // Tested on each pass, so changing the flag hides or shows the window from the next draw,
  // whereas the log hook is decided once in OnStart.
  if (!AllowDebugging) return;
  if (Gui::BeginWindow("DEBUGGER", windowRect_)) DrawWindow();
  Gui::EndWindow();
}

void Debugger::DrawWindow() {
  const std::string fps = "FPS:" + std::to_string(fps_);
  Gui::PushColor(fpsColor_);
  const bool fpsPressed = Gui::Button(fps, expansion_ ? Vector2{0, 30} : Vector2{80, 30});
  Gui::PopColor();
  // Both branches return right after a resize, so the tabs first appear, or are first left out, in
  // the pass after the press.
  if (!expansion_) {
    if (fpsPressed) {
      expansion_ = true;
      windowRect_.width = 600;
      windowRect_.height = 360;
    }
    return;
  }
  if (fpsPressed) {
    expansion_ = false;
    windowRect_.width = 100;
    windowRect_.height = 60;
    return;
  }
  // An index is cast straight to DebugType, so this order must match the enumeration's values:
  // "System" is at index 2 and DebugType::System is 2. A new tab needs a name here, an enumerator
  // and a case in the switch below.
  static constexpr std::array<const char*, 6> tabs{"Console", "Memory", "System", "Screen", "Quality", "Environment"};
  for (size_t i = 0; i < tabs.size(); ++i) {
    Gui::SameLine();
    if (TabButton(tabs[i], int(debugType_) == int(i))) debugType_ = DebugType(int(i));
  }
  switch (debugType_) {
    case DebugType::Console: DrawConsole(); break;
    case DebugType::Memory: DrawMemory(); break;
    case DebugType::System: DrawSystem(); break;
    case DebugType::Screen: DrawScreen(); break;
    case DebugType::Quality: DrawQuality(); break;
    case DebugType::Environment: DrawEnvironment(); break;
  }
}

void Debugger::DrawConsole() {
  // Clearing comes before the lists are drawn, so the rest of this pass already sees no entries
  // and a selection of -1.
  if (Gui::Button("Clear", {0, 20})) Clear();
  Gui::SameLine();
  FilterToggle("Info [" + std::to_string(infoLogCount_) + "]", showInfoLog_);
  Gui::SameLine();
  FilterToggle("Warning [" + std::to_string(warningLogCount_) + "]", showWarningLog_);
  Gui::SameLine();
  FilterToggle("Error [" + std::to_string(errorLogCount_) + "]", showErrorLog_);
  Gui::SameLine();
  FilterToggle("Fatal [" + std::to_string(fatalLogCount_) + "]", showFatalLog_);

  Gui::BeginScroll("Log", scrollLogView_, 165);
  for (size_t i = 0; i < logInformations_.size(); ++i) {
    const LogData& data = logInformations_[i];
    const bool shown = (data.type == "Info" && showInfoLog_) || (data.type == "Warning" && showWarningLog_) ||
                       (data.type == "Error" && showErrorLog_) || (data.type == "Fatal" && showFatalLog_);
    if (!shown) continue;
    // The toggle works on a copy. Clicking the selected row turns the copy off, which the test
    // below ignores, so the row stays selected. The index counts unfiltered entries, so hiding a
    // kind does not move the selection.
    bool selected = currentLogIndex_ == int(i);
    // The toggle's label must be unique in the window; the part after "##" is not shown.
    if (Gui::Toggle("##entry" + std::to_string(i), selected) && selected) currentLogIndex_ = int(i);
    Gui::SameLine();
    Gui::Label("[" + data.type + "] [" + data.time + "] " + data.message, RowColor(data.type));
  }
  Gui::EndScroll();

  Gui::BeginScroll("Entry", scrollCurrentLogView_, 100);
  if (currentLogIndex_ >= 0 && currentLogIndex_ < int(logInformations_.size())) {
    const LogData& data = logInformations_[size_t(currentLogIndex_)];
    Gui::Label(data.message + "\r\n\r\n" + data.stackTrace);
  }
  Gui::EndScroll();
}

void Debugger::DrawMemory() {
  Gui::Heading("Memory Information");
  // A scroll position that lives for one pass is enough, since this area has no content to scroll.
  Vector2 none;
  Gui::BeginScroll("Memory", none, 60);
  Gui::EndScroll();
  // The engine counts no users of an asset, so none is known to be unused and this frees nothing.
  Gui::Button("卸载未使用的资源", {0, 30});
  // Memory is freed as it goes: collecting reports watched objects that are gone and hands free heap back.
  if (Gui::Button("使用GC垃圾回收", {0, 30})) {
    Test::GCWatcher::Collect();
    malloc_trim(0);
  }
}

void Debugger::DrawSystem() {
  const PlatformInfo::SystemFacts& facts = PlatformInfo::System();
  Gui::Heading("System Information");
  Gui::BeginScroll("System", scrollSystemView_, 0);
  Line("操作系统：", facts.operatingSystem);
  Line("系统内存：", std::to_string(facts.systemMemoryMegabytes) + "MB");
  Line("处理器：", facts.processorType);
  Line("处理器数量：", std::to_string(facts.processorCount));
  Line("显卡：", facts.graphicsDeviceName);
  Line("显卡类型：", facts.graphicsDeviceType);
  Line("显存：", std::to_string(facts.graphicsMemoryMegabytes) + "MB");
  Line("显卡标识：", std::to_string(facts.graphicsDeviceId));
  Line("显卡供应商：", facts.graphicsDeviceVendor);
  Line("显卡供应商标识码：", std::to_string(facts.graphicsDeviceVendorId));
  Line("设备模式：", facts.deviceModel);
  Line("设备名称：", facts.deviceName);
  Line("设备类型：", facts.deviceType);
  Line("设备标识：", facts.deviceUniqueIdentifier);
  Gui::EndScroll();
}

void Debugger::DrawScreen() {
  Gui::Heading("Screen Information");
  Line("DPI：", std::to_string(int(PlatformInfo::ScreenDpi())));
  Line("分辨率：", PlatformInfo::ResolutionText());
  if (Gui::Button("全屏", {0, 30}))
    PlatformInfo::SetResolution(Engine::Display::ScreenWidth(), Engine::Display::ScreenHeight(),
                                !PlatformInfo::FullScreen());
}

void Debugger::DrawQuality() {
  const std::vector<std::string>& names = PlatformInfo::QualityNames();
  const int level = PlatformInfo::QualityLevel();
  const int last = int(names.size()) - 1;
  Gui::Heading("Quality Information");
  // QualityLevel gives an index into the table that the names are made from, so it is in range
  // here.
  Line("图形质量：", names[size_t(level)] + (level == 0 ? " [最低]" : level == last ? " [最高]" : ""));
  // At level 0 this asks for -1, which SetQualityLevel clamps back to 0; the top end works the
  // same way. The label above shows the new level on the next pass.
  if (Gui::Button("降低一级图形质量", {0, 30})) PlatformInfo::SetQualityLevel(level - 1);
  Gui::SameLine();
  if (Gui::Button("提升一级图形质量", {0, 30})) PlatformInfo::SetQualityLevel(level + 1);
}

void Debugger::DrawEnvironment() {
  Gui::Heading("Environment Information");
  Line("项目名称：", Engine::Environment::ProductName());
  Line("项目版本：", Engine::Environment::Version());
  Line("Vessa版本：", PlatformInfo::EngineVersion());
  Line("公司名称：", PlatformInfo::CompanyName());
  if (Gui::Button("退出程序", {0, 30})) Engine::Application::Quit();
}

// Looks for an existing console first, so a repeated call returns that one. The caller gets a
// reference, not ownership.
Debugger& InstallConsole() {
  if (Debugger* found = Engine::FindObjectOfType<Debugger>()) return *found;
  Engine::SceneObject& object = Engine::SceneObject::Create("Debugger");
  Engine::KeepAcrossScenes(object);
  return object.AddComponent<Debugger>();
}

void Describe(TypeBuilder<Debugger>& type) {
  type.Name("Debugger", "Zyn.DebugTool")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("AllowDebugging", &Debugger::AllowDebugging);
}

}  // namespace Zyn::DebugTool
