/*
 * Turns pixel positions into reference-UI units with half sizes and per-axis ratios that are
 * worked out together on the first call to any function here.
 */
#include "game/entity/content.h"

#include "engine/render/display.h"

namespace Content {
namespace {

struct Ratios {
  float widthHalf, heightHalf, widthRatio, heightRatio;
};

const Ratios& Screen() {
  static const Ratios ratios = [] {
    const float width = float(Engine::Display::ScreenWidth());
    const float height = float(Engine::Display::ScreenHeight());
    return Ratios{width * 0.5f, height * 0.5f, UiWidth / width, UiHeight / height};
  }();
  return ratios;
}

}  // namespace

float ScreenWidthHalf() { return Screen().widthHalf; }
float ScreenHeightHalf() { return Screen().heightHalf; }
float ScreenWidthRatio() { return Screen().widthRatio; }
float ScreenHeightRatio() { return Screen().heightRatio; }

// On a 540 by 960 view both ratios are 2, so x 405 becomes (405 - 270) * 2 = 270 and y 0 becomes
// -960.
void FormatPosition(Core::Vector3& position) {
  position.x = (position.x - ScreenWidthHalf()) * ScreenWidthRatio();
  position.y = (position.y - ScreenHeightHalf()) * ScreenHeightRatio();
  position.z = 0;
}

}  // namespace Content
