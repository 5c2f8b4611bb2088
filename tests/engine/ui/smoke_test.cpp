/*
 * Draws one small scene offscreen, a rounded panel of wrapped Chinese text on a flat background
 * with a bold outlined number above it, saves the picture to the build folder and passes when the
 * engine has logged no error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using namespace UiTest;

TEST(Smoke, DrawsAPanelWithChineseText) {
  ::Testing::TestEngine engine;
  Display::Open({.mode = DisplayMode::Offscreen, .width = 540, .height = 960, .drawEachFrame = false});
  SpriteShelf shelf;
  SceneObject& canvas = MakeCanvas();
  SceneObject& background = Stretched("Background", &canvas.GetTransform());
  AddImage(background, {0.45f, 0.75f, 0.95f, 1});
  SceneObject& panel = Element("Panel", &canvas.GetTransform(), {0, 0}, {900, 600});
  Image& image = AddImage(panel, {1, 1, 1, 1});
  image.SetSprite(&shelf.Rounded(40));
  // Slicing keeps the corners at their own size while the middle stretches to 900 by 600.
  image.SetType(ImageType::Sliced);
  SceneObject& label = Stretched("Label", &panel.GetTransform(), 40, 40, 40, 40);
  AddText(label, "你好，世界！这是一段很长的中文文字，用来检查换行是否正确。", 56).SetColor({0.2f, 0.2f, 0.3f, 1});
  SceneObject& number = Element("Number", &canvas.GetTransform(), {0, 500}, {600, 160});
  TextMeshLabel& big = number.AddComponent<TextMeshLabel>();
  big.SetText("12,580");
  big.SetFontSize(120);
  big.SetAlignment(TextAnchor::MiddleCenter);
  big.SetOutlineWidth(8);
  big.SetOutlineColor({0.3f, 0.15f, 0, 1});
  big.SetColor({1, 0.85f, 0.2f, 1});
  big.SetFontStyle(FontStyle::Bold);
  // Lets layout and text settle first; nothing is drawn until DrawFrame() because drawEachFrame is
  // off.
  engine.Frames(2);
  std::filesystem::create_directories(::Testing::BuildPath("ui"));
  Renderer::DrawFrame();
  Renderer::SaveFrame(::Testing::BuildPath("ui/smoke-540x960.png"));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Engine
