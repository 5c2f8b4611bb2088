// Loads the showcase scene, written wholly as content (tests/engine/fixtures/showcase), through the scene manager and
// keeps pictures of it at both screen sizes in the build folder (showcase/showcase-*.png), so that a person can judge
// the look: a lit, shadowed island diorama with particles under a panel that holds every widget.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/render/display.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

std::shared_ptr<Texture> ReadPicture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return LoadImage(bytes);
}

TEST(ShowcaseScene, LoadsFromContentAndDrawsAtBothSizes) {
  ::Testing::TestEngine engine;
  Resources::SetRoot(::Testing::SourcePath("tests/engine/fixtures/showcase"));
  const std::vector<std::string> faults = ContentLoader::Check();
  EXPECT_TRUE(faults.empty()) << faults.front();

  engine.OpenScreen(540, 960);
  SceneManager::SetSource(ContentLoader::MakeSceneSource());
  SceneManager::LoadScene("Showcase");
  // Long enough for the particles to fill out and the layout to settle.
  engine.Seconds(1.5);

  // The widgets took their authored state.
  const auto* toggles = SceneObject::Find("Canvas/Panel/List/Vibrate/Switch");
  ASSERT_NE(toggles, nullptr);
  EXPECT_FALSE(toggles->GetComponent<Toggle>()->IsOn());
  EXPECT_FLOAT_EQ(FindObjectOfType<Slider>()->Value(), 0.7f);
  EXPECT_EQ(FindObjectOfType<Dropdown>()->options.size(), 3u);
  EXPECT_EQ(FindObjectOfType<InputField>()->GetText(), "扫地小能手");
  FindObjectOfType<ScrollRect>()->SetVerticalNormalizedPosition(1);

  const FrameStats stats = Renderer::Stats();
  EXPECT_GT(stats.visibleRenderers, 150);
  EXPECT_GT(stats.shadowDrawCalls, 0);

  std::filesystem::create_directories(::Testing::BuildPath("showcase"));
  const std::string small = ::Testing::BuildPath("showcase/showcase-540x960.png");
  const std::string large = ::Testing::BuildPath("showcase/showcase-1080x1920.png");
  engine.SaveFrame(small);
  Display::SetScreenSize(1080, 1920);
  engine.Frames(2);
  engine.SaveFrame(large);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();

  for (const auto& [path, width, height] : {std::tuple{small, 540, 960}, std::tuple{large, 1080, 1920}}) {
    const auto picture = ReadPicture(path);
    ASSERT_TRUE(picture) << path;
    EXPECT_EQ(picture->Width(), width);
    EXPECT_EQ(picture->Height(), height);
  }
}

}  // namespace
}  // namespace Engine
