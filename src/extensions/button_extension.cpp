/*
 * Four colour setters that share one read, change and write-back helper, each naming its colour by
 * a member pointer.
 */
#include "extensions/button_extension.h"

namespace Zyn::Extension::ButtonExtension {
namespace {

Button& Replace(Button& button, Color ColorBlock::*which, const Color& color) {
  // A local copy: the change reaches the button only through SetColors, which must therefore come
  // last.
  ColorBlock colors = button.Colors();
  colors.*which = color;
  button.SetColors(colors);
  return button;
}

}  // namespace

Button& SetNormalColor(Button& button, const Color& color) { return Replace(button, &ColorBlock::normalColor, color); }
Button& SetHighLightedColor(Button& button, const Color& color) {
  return Replace(button, &ColorBlock::highlightedColor, color);
}
Button& SetPressedColor(Button& button, const Color& color) {
  return Replace(button, &ColorBlock::pressedColor, color);
}
Button& SetDisabledColor(Button& button, const Color& color) {
  return Replace(button, &ColorBlock::disabledColor, color);
}

}  // namespace Zyn::Extension::ButtonExtension
