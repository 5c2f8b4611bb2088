// The test engine's pointer: taps and drags by screen position or on a named object, and frames saved as PNG.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(PointerFixture, TapsANamedButtonAndSavesTheFrame) {
  ::Testing::TestEngine engine;
  RegisterUiTypes();
  engine.OpenScreen(270, 480);
  SceneObject::Create("Camera").AddComponent<Camera>();
  SceneObject& canvas = UiTest::MakeCanvas();
  SceneObject& buy = UiTest::Element("Buy", &canvas.GetTransform(), {0, -400}, {400, 160});
  UiTest::AddImage(buy, Core::Color{0.2f, 0.8f, 0.3f, 1});
  int clicks = 0;
  buy.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  engine.Frames(1);

  engine.Tap("Buy");
  EXPECT_EQ(clicks, 1);
  // A drag that starts on the button and leaves it is no click.
  const Core::Vector2 centre = engine.ScreenPoint("Buy");
  engine.Drag(centre, centre + Core::Vector2{0, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_THROW(engine.ScreenPoint("Nothing"), ArgumentError);

  const std::string png = engine.DataFolder() / "frame.png";
  engine.SaveFrame(png);
  EXPECT_GT(std::filesystem::file_size(png), 100u);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Engine
