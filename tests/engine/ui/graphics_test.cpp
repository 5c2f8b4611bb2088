/*
 * Checks the meshes that images and labels build, by vertex count, bounds, position and colour.
 * The tests change a graphic and mostly call Rebuild themselves, so the new mesh can be read at
 * once without running a frame. Lift is a mesh modifier on the label's own object: it shows what a
 * modifier is handed and that its changes end up in the final mesh. The last test covers a label
 * whose vertex buffers can be edited from outside.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using namespace UiTest;

/// Lifts every vertex by 5 and counts the vertices it was given.
class Lift : public UiBehaviour, public IMeshModifier {
 public:
  // Holds the count from the latest call only, so it shows what the last rebuild handed over.
  int seen = 0;
  void ModifyMesh(VertexHelper& mesh) override {
    seen = mesh.CurrentVertCount();
    for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
      UIVertex vertex;
      // The vertex is a copy: it must be written back with SetUIVertex for the change to reach the
      // mesh.
      mesh.PopulateUIVertex(vertex, i);
      vertex.position.y += 5;
      mesh.SetUIVertex(vertex, i);
    }
  }
};

TEST(Graphics, ImagesFillSliceAndKeepTheirAspect) {
  ::Testing::TestEngine engine;
  SpriteShelf shelf;
  SceneObject& canvas = MakeCanvas();
  SceneObject& object = Element("Image", &canvas.GetTransform(), {}, {200, 100});
  Image& image = AddImage(object);
  image.SetSprite(&shelf.Rounded(10));  // 40 x 40, borders of 12
  engine.Frames(1);

  struct Case {
    const char* name;
    ImageType type;
    FillMethod method;
    int origin;
    float amount;
    bool preserve;
    Core::Rect bounds;  // of the mesh's vertices
    int vertices;
  };
  // The image is 200 x 100 around its centre. Keeping the aspect of the square sprite shrinks it
  // to 100 x 100, x from -50 to 50. Slicing makes nine quads of 4 vertices, 36 in all. Half filled
  // from the right covers x from 0 to 100, and a quarter turn clockwise from the top covers the
  // upper right quadrant.
  const Case cases[] = {
      {"simple", ImageType::Simple, FillMethod::Horizontal, 0, 1, false, {-100, -50, 200, 100}, 4},
      {"aspect kept", ImageType::Simple, FillMethod::Horizontal, 0, 1, true, {-50, -50, 100, 100}, 4},
      {"sliced", ImageType::Sliced, FillMethod::Horizontal, 0, 1, false, {-100, -50, 200, 100}, 36},
      {"half from the right", ImageType::Filled, FillMethod::Horizontal, 1, 0.5f, false, {0, -50, 100, 100}, 4},
      {"quarter from the top, clockwise",
       ImageType::Filled,
       FillMethod::Radial360,
       2,
       0.25f,
       false,
       {0, 0, 100, 50},
       6},
      {"empty", ImageType::Filled, FillMethod::Vertical, 0, 0, false, {0, 0, 0, 0}, 0},
  };
  // One image serves all cases, so each case sets every property; one left out would keep the
  // value of the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.SetType(c.type);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    image.SetPreserveAspect(c.preserve);
    image.Rebuild();
    const VertexHelper& mesh = image.Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), c.vertices);
    // An empty mesh has no bounds: the minimum and maximum would stay at their infinite starting
    // values.
    if (c.vertices == 0) continue;
    float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    for (const UIVertex& vertex : mesh.Vertices()) {
      xMin = std::min(xMin, vertex.position.x);
      yMin = std::min(yMin, vertex.position.y);
      xMax = std::max(xMax, vertex.position.x);
      yMax = std::max(yMax, vertex.position.y);
    }
    EXPECT_NEAR(xMin, c.bounds.XMin(), 0.01f);
    EXPECT_NEAR(yMin, c.bounds.YMin(), 0.01f);
    EXPECT_NEAR(xMax, c.bounds.XMax(), 0.01f);
    EXPECT_NEAR(yMax, c.bounds.YMax(), 0.01f);
  }
}

TEST(Graphics, MeshEffectsSeeAQuadPerCharacterAndTheirChangesAreDrawn) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  SceneObject& object = Element("Label", &canvas.GetTransform(), {}, {600, 200});
  Text& label = AddText(object, "金 币\n+5", 40);
  Lift& lift = object.AddComponent<Lift>();
  label.Rebuild();
  // Six characters, the space and the line break included.
  EXPECT_EQ(lift.seen, 6 * 4);
  // Includes the 5 units that Lift has added.
  const float raised = label.Mesh().Vertices()[0].position.y;
  lift.SetEnabled(false);
  // Marks the vertices as outdated, so that the rebuild makes them anew and runs the modifier
  // while it is disabled.
  label.SetVerticesDirty();
  label.Rebuild();
  EXPECT_EQ(lift.seen, 6 * 4);  // called whatever its state; this one does not check
  EXPECT_NEAR(label.Mesh().Vertices()[0].position.y, raised, 0.001f);

  // An outline draws four copies under the label.
  object.AddComponent<Outline>().SetEffectDistance({2, -2});
  label.Rebuild();
  // Six characters, now with 6 vertices each, as two separate triangles instead of a quad of 4,
  // times five for the label and its four copies: 180.
  EXPECT_EQ(label.Mesh().CurrentVertCount(), 6 * 6 * 5);
}

TEST(Graphics, TextMeshLabelGivesItsBuffersAndLinks) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  SceneObject& object = Element("Label", &canvas.GetTransform(), {}, {800, 100});
  TextMeshLabel& label = object.AddComponent<TextMeshLabel>();
  label.SetFontSize(40);
  label.SetText("阅读<link=\"terms\">《用户协议》</link>后同意");
  engine.Frames(1);
  TextInfo& info = label.TextInfo();
  // The link's tags are not counted: 2 characters before the link, 6 in it with its brackets, and
  // 3 after it make 11.
  ASSERT_EQ(info.characterCount, 11);
  ASSERT_EQ(info.meshInfo.size(), 1u);
  EXPECT_EQ(info.meshInfo[0].vertices.size(), 16u * 4);  // the capacity rounds up to a power of two
  ASSERT_EQ(info.linkCount, 1);
  EXPECT_EQ(info.linkInfo[0].GetLinkID(), "terms");
  EXPECT_EQ(info.linkInfo[0].linkTextfirstCharacterIndex, 2);
  EXPECT_EQ(info.linkInfo[0].linkTextLength, 6);

  // The link lies under its characters, in screen pixels (the canvas's middle is the screen's).
  const TextCharacterInfo& inside = info.characterInfo[4];
  // Index 4 is the third of the link's characters, which run from 2 to 7. Its corners are in the
  // label's local units, and the label sits at the canvas's centre, so adding half the screen
  // gives pixels.
  const Vector2 middle{(inside.bottomLeft.x + inside.topRight.x) / 2, (inside.bottomLeft.y + inside.topRight.y) / 2};
  EXPECT_EQ(label.FindIntersectingLink({540 + middle.x, 960 + middle.y}), 0);
  // The label reaches 400 to the left of its middle, so this point is still on the label but on no
  // link.
  EXPECT_EQ(label.FindIntersectingLink({540 - 390, 960}), -1);

  // Vertices written by code are drawn until the label changes.
  label.ForceMeshUpdate(true, false);
  info.meshInfo[0].vertices[0].y += 30;
  info.meshInfo[0].colors32[0] = {255, 0, 0, 255};
  // The edits above went straight into the label's own buffers through the reference; this call
  // hands them over for the next rebuild.
  label.UpdateVertexData();
  label.Rebuild();
  EXPECT_NEAR(label.Mesh().Vertices()[0].position.y, info.meshInfo[0].vertices[0].y, 0.001f);
  EXPECT_EQ(label.Mesh().Vertices()[0].color, (Color32{255, 0, 0, 255}));
  label.SetText("同意");
  label.Rebuild();
  EXPECT_EQ(label.TextInfo().characterCount, 2);
  // Two characters get room for eight, so the size of the buffers does not tell how many
  // characters there are; characterCount does.
  EXPECT_EQ(label.TextInfo().meshInfo[0].vertices.size(), 8u * 4);
}

}  // namespace
}  // namespace Engine
