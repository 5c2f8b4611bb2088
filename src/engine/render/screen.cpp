/*
 * Forwards the view size to Display and derives the safe area from it on each call, unless an
 * override is set.
 */
#include "engine/render/screen.h"

#include <optional>

#include "engine/render/display.h"

namespace Engine {
namespace {

// Empty means no override; a stored rectangle of zero size still counts as one.
std::optional<Core::Rect>& Override() {
  static std::optional<Core::Rect> area;
  return area;
}

}  // namespace

int Screen::Width() { return Display::ScreenWidth(); }
int Screen::Height() { return Display::ScreenHeight(); }

Core::Rect Screen::SafeArea() {
  if (Override()) return *Override();
  return {0, 0, float(Width()), float(Height())};
}

void Screen::SetSafeArea(const Core::Rect& area) { Override() = area; }
void Screen::ResetSafeArea() { Override().reset(); }

}  // namespace Engine
