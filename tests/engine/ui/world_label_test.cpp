// World labels: text drawn at scene objects, authored as content and seen through a camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/world_draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/world_label.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

constexpr const char* Signs = R"(name: Signs
children:
  - name: Station
    position: [0, 2, 0]
    components:
      - class: WorldLabel
        text: 充电站 Dock
        fontSize: 60
        unitSize: 0.02
        color: [1, 0.1, 0.1, 1]
        outlineWidth: 4
        outlineColor: [1, 1, 1, 1]
  - name: Score
    position: [-1.5, -2, 0]
    rotation: [0, 30, 0]
    components:
      - class: WorldLabel
        text: "42"
        fontSize: 80
        unitSize: 0.02
        color: [0.1, 1, 0.1, 1]
        alignment: LowerCenter
        facing: Fixed
)";

std::shared_ptr<Texture> ReadPicture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return LoadImage(bytes, false);
}

/// Pixels close to `color` in a box of `radius` around a screen point.
int CountNear(const Texture& picture, Vector3 at, int radius, Color32 color) {
  int count = 0;
  for (int y = int(at.y) - radius; y <= int(at.y) + radius; ++y) {
    for (int x = int(at.x) - radius; x <= int(at.x) + radius; ++x) {
      if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) continue;
      const Color32 pixel = picture.GetPixel32(x, y);
      if (std::abs(pixel.r - color.r) < 40 && std::abs(pixel.g - color.g) < 40 && std::abs(pixel.b - color.b) < 40)
        ++count;
    }
  }
  return count;
}

TEST(WorldLabel, AuthoredLabelsDrawWhereTheCameraSeesThem) {
  ::Testing::TestEngine engine;
  RegisterUiTypes();
  Resources::SetRoot(engine.DataFolder().Path());
  engine.DataFolder().Write("Signs.yaml", Signs);
  const Ref<Template> signs = Resources::Load<Template>("Signs");
  ASSERT_TRUE(signs);
  engine.OpenScreen(540, 960);

  SceneObject& view = SceneObject::Create("Main Camera");
  Camera& camera = view.AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.1f, 0.1f, 0.3f, 1};
  // Off to the side and turned, so that facing the camera differs from lying in the world's x-y plane.
  view.GetTransform().SetPosition({-3, 1, -10});
  view.GetTransform().LookAt({0, 0, 0}, Vector3::up);
  SceneObject& root = Instantiate(*signs->Root());
  Transform* station = root.GetTransform().Find("Station");
  Transform* score = root.GetTransform().Find("Score");
  ASSERT_NE(station, nullptr);
  ASSERT_NE(score, nullptr);
  const WorldLabel* sign = station->Owner().GetComponent<WorldLabel>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->text, "充电站 Dock");
  EXPECT_EQ(score->Owner().GetComponent<WorldLabel>()->facing, LabelFacing::Fixed);

  const std::string path = ::Testing::BuildPath("worldlabel/label.png");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  engine.SaveFrame(path);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
  const auto picture = ReadPicture(path);
  ASSERT_TRUE(picture);

  // Centred on the station; the score stands on its point, so its glyphs are just above it.
  const Vector3 stationAt = camera.WorldToScreenPoint(station->Position());
  const Vector3 scoreAt = camera.WorldToScreenPoint(score->Position() + Vector3{0, 0.4f, 0});
  EXPECT_GT(CountNear(*picture, stationAt, 40, {255, 26, 26, 255}), 50);
  EXPECT_GT(CountNear(*picture, stationAt, 60, {255, 255, 255, 255}), 50) << "the outline";
  EXPECT_GT(CountNear(*picture, scoreAt, 30, {26, 255, 26, 255}), 50);
  // Nothing of either colour far from the labels.
  EXPECT_EQ(CountNear(*picture, {270, 80, 0}, 60, {255, 26, 26, 255}), 0);
  EXPECT_EQ(CountNear(*picture, stationAt, 40, {26, 255, 26, 255}), 0);

  // The sign faces the camera: its quads span the camera's right, not the world's x axis.
  const WorldDrawList& none = Renderer::WorldOverlay();
  EXPECT_TRUE(none.Empty()) << "the overlay is cleared once drawn";
  WorldDrawList list;
  station->Owner().GetComponent<WorldLabel>()->Draw(list, &camera);
  ASSERT_FALSE(list.Vertices().empty());
  const Vector3 across = list.Vertices()[3].position - list.Vertices()[0].position;
  EXPECT_NEAR(Vector3::Dot(across.Normalized(), view.GetTransform().Forward()), 0, 1e-3);
}

}  // namespace
}  // namespace Engine
