/*
 * Draws a debug console through an immediate-mode GUI on an offscreen display and clicks its first
 * button with a simulated pointer. The drawer is registered once and then runs as the engine makes
 * frames, reading and changing one static Console, which the test inspects afterwards. Pointer
 * positions are worked out from the window's layout, so a change to the window's origin, the scale
 * or the button's size must be carried over to them.
 */
#include "engine/ui/debug_gui.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

struct Console {
  Core::Rect window{10, 10, 420, 300};
  bool info = true;
  int clears = 0;
  Vector2 scroll;
};

// The drawer is a plain function without arguments, so the state it keeps between frames lives in
// a static.
Console& TheConsole() {
  static Console console;
  return console;
}

void DrawConsole() {
  Console& console = TheConsole();
  // Makes the screen 600 x 1024 GUI units whatever its pixels: at 540 x 960 a unit is 0.9 pixels
  // wide and 0.9375 high.
  DebugGui::SetScale(float(Display::ScreenWidth()) / 600.f, float(Display::ScreenHeight()) / 1024.f);
  if (DebugGui::BeginWindow("DEBUGGER", console.window)) {
    if (DebugGui::Button("清除", {100, 30})) ++console.clears;
    DebugGui::SameLine();
    DebugGui::Toggle("信息 [3]", console.info);
    DebugGui::BeginScroll("Log", console.scroll, 150);
    DebugGui::Label("[Info] [09:00:01] 游戏开始");
    DebugGui::Label("[Warning] [09:00:02] 网络较慢", {1, 0.9f, 0.2f, 1});
    DebugGui::Label("[Error] [09:00:03] 广告加载失败", {1, 0.3f, 0.3f, 1});
    DebugGui::EndScroll();
    DebugGui::Heading("System Information");
    DebugGui::Label("操作系统：Linux");
  }
  // Called outside the if, so the window is closed even when BeginWindow returns false.
  DebugGui::EndWindow();
}

TEST(DebugGui, DrawsAWindowWithChineseTextAndTakesClicks) {
  ::Testing::TestEngine engine;
  Display::Open({.mode = DisplayMode::Offscreen, .width = 540, .height = 960});
  DebugGui::AddDrawer(&DrawConsole);
  engine.Frames(2);
  // The button's middle: the window starts at (10, 10) GUI units, the button below its title bar. Screen pixels
  // are GUI units scaled, counted from the bottom.
  const float sx = 540.f / 600.f, sy = 960.f / 1024.f;
  const float x = (10 + 8 + 50) * sx;
  // The 15 is half the button's height, as the 50 above is half its width; the point comes to
  // (61.2, 915).
  const float y = 960 - (10 + 19 + 4 + 15) * sy;
  Input::MovePointer({x, y});
  engine.Frames(1);
  Input::PressPointer({x, y});
  engine.Frames(1);
  Input::ReleasePointer({x, y});
  engine.Frames(2);
  EXPECT_EQ(TheConsole().clears, 1);
  EXPECT_FALSE(DebugGui::InPass());
  std::filesystem::create_directories(::Testing::BuildPath("ui"));
  Renderer::SaveFrame(::Testing::BuildPath("ui/debug-gui-540x960.png"));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Engine
