// Renderer, mesh filter, line, sprite and material shortcuts.
#include "extensions/renderer_extension.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "extensions/line_renderer_extension.h"
#include "extensions/material_extension.h"
#include "extensions/mesh_filter_extension.h"
#include "extensions/scene_object_extension.h"
#include "extensions/sprite_renderer_extension.h"

namespace Zyn::Extension {
namespace {

// Checks bounds, visibility, and line, sprite and material shortcuts. Cube and Boxed build small
// scenes whose boxes can be worked out by hand. The bounds tests merge those boxes over a
// hierarchy, first from renderers and then from mesh filters, and the visibility test holds them
// against a camera. The remaining tests write through a shortcut and read the component or
// material back.
void ExpectNear(const Bounds& actual, const Bounds& expected, const std::string& what) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual.center[axis], expected.center[axis], 1e-4f) << what << " centre " << axis;
    EXPECT_NEAR(actual.extents[axis], expected.extents[axis], 1e-4f) << what << " extents " << axis;
  }
}

// A unit cube mesh, from (-0.5, -0.5, -0.5) to (0.5, 0.5, 0.5).
std::shared_ptr<Mesh> Cube() {
  auto mesh = std::make_shared<Mesh>();
  // Two opposite corners already fix the box; the third vertex only completes a triangle. The
  // bounds tests need no real cube faces.
  mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}});
  mesh->SetTriangles({0, 1, 2});
  // The filters are handed a plain pointer, so each test keeps this shared pointer in a local
  // variable for as long as its objects use the mesh.
  return mesh;
}

// An object with a cube mesh and a renderer for it, at `position`, scaled by `scale`.
SceneObject& Boxed(const Mesh& mesh, Vector3 position, float scale = 1, SceneObject* parent = nullptr) {
  SceneObject& object = SceneObject::Create("box");
  if (parent) object.GetTransform().SetParent(&parent->GetTransform());
  // The world position is set after the parent. In the other order, attaching to a parent could
  // change what the given coordinates mean.
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetLocalScale({scale, scale, scale});
  object.AddComponent<MeshFilter>().SetSharedMesh(const_cast<Mesh*>(&mesh));
  object.AddComponent<MeshRenderer>();
  return object;
}

TEST(RendererExtension, BoundsGrowFromTheObjectOverItsActiveRenderers) {
  const auto cube = Cube();
  SceneObject& parent = Boxed(*cube, {10, 0, 0});
  // Scale 2 at x = 14 spans 13 to 15 in x and -1 to 1 in y and z. Joined with the parent's 9.5 to
  // 10.5, this gives the expected box from 9.5 to 15.
  Boxed(*cube, {14, 0, 0}, 2, &parent);
  SceneObject& hidden = Boxed(*cube, {-50, 0, 0}, 1, &parent);
  // If the inactive box were counted, the minimum x would be -50.5.
  hidden.SetActive(false);
  const Renderer& renderer = *parent.GetComponent<Renderer>();

  ExpectNear(RendererExtension::GetBounds(renderer, false), {{10, 0, 0}, {0.5f, 0.5f, 0.5f}}, "own");
  ExpectNear(RendererExtension::GetBounds(renderer, true), Bounds::FromMinMax({9.5f, -1, -1}, {15, 1, 1}), "children");
  ExpectNear(SceneObjectExtension::GetBounds(parent), Bounds::FromMinMax({9.5f, -1, -1}, {15, 1, 1}), "object");

  // Without children the box still starts at the object: a renderer away from it stretches the box.
  SceneObject& lone = SceneObject::Create("lone");
  lone.GetTransform().SetPosition({0, 5, 0});
  SceneObject& far = Boxed(*cube, {0, 9, 0}, 1, &lone);
  // The child's box spans y 8.5 to 9.5, yet the centre stays at the object's own position.
  EXPECT_EQ(SceneObjectExtension::GetBounds(lone).center, Vector3(0, 5, 0)) << "no renderer of its own: a point";
  ExpectNear(RendererExtension::GetBounds(*far.GetComponent<Renderer>(), true), {{0, 9, 0}, {0.5f, 0.5f, 0.5f}},
             "a leaf");
}

TEST(MeshFilterExtension, BoundsWithChildrenMergeInWorldSpace) {
  const auto cube = Cube();
  SceneObject& parent = SceneObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.AddComponent<MeshFilter>().SetSharedMesh(cube.get());
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  // A local offset of 4 under a parent at 10 puts the child at x = 14, so the merged box equals
  // that of the renderer test.
  child.GetTransform().SetLocalPosition({4, 0, 0});
  child.GetTransform().SetLocalScale({2, 2, 2});
  child.AddComponent<MeshFilter>().SetSharedMesh(cube.get());
  SceneObject& empty = SceneObject::Create("empty");
  empty.GetTransform().SetParent(&parent.GetTransform());
  empty.AddComponent<MeshFilter>();  // no mesh: skipped

  const MeshFilter& filter = *parent.GetComponent<MeshFilter>();
  // Without children the result is in the mesh's own space: the centre is 0 although the object
  // stands at x = 10.
  ExpectNear(MeshFilterExtension::GetBounds(filter, false), {{0, 0, 0}, {0.5f, 0.5f, 0.5f}}, "the mesh's own box");
  ExpectNear(MeshFilterExtension::GetBounds(filter, true), Bounds::FromMinMax({9.5f, -1, -1}, {15, 1, 1}), "world");
  ExpectNear(SceneObjectExtension::GetBounds(parent), Bounds::FromMinMax({9.5f, -1, -1}, {15, 1, 1}),
             "an object with a filter and no renderer");
  // The missing mesh is skipped while merging children, but asking such a filter for its own box
  // throws.
  EXPECT_THROW(MeshFilterExtension::GetBounds(*empty.GetComponent<MeshFilter>(), false), NullReferenceError);

  SceneObject& bare = SceneObject::Create("bare");
  bare.GetTransform().SetPosition({1, 2, 3});
  EXPECT_EQ(SceneObjectExtension::GetBounds(bare), (Bounds{{1, 2, 3}, Vector3::zero}));
}

TEST(RendererExtension, IsVisibleTestsTheBoxAgainstTheViewVolume) {
  const auto cube = Cube();
  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
  struct Case {
    Vector3 position;
    bool visible;
  };
  // The camera keeps its default pose and looks along positive z. The last box is centred only 0.1
  // in front of it and reaches from -0.4 to 0.6, so it counts as visible because part of the box
  // is in view.
  const std::vector<Case> cases = {
      {{0, 0, 10}, true}, {{0, 0, -10}, false}, {{100, 0, 10}, false}, {{0, 0, 2000}, false}, {{0, 0, 0.1f}, true}};
  for (const Case& c : cases) {
    const Renderer& renderer = *Boxed(*cube, c.position).GetComponent<Renderer>();
    EXPECT_EQ(RendererExtension::IsVisible(renderer, camera), c.visible) << c.position.ToString();
  }
}

TEST(LineRendererExtension, SetPathAndClear) {
  LineRenderer& line = SceneObject::Create("line").AddComponent<LineRenderer>();
  const std::vector<Vector3> list = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  EXPECT_EQ(&LineRendererExtension::SetPath(line, list), &line);
  EXPECT_EQ(line.Positions(), list);
  const std::array<Vector3, 2> array = {Vector3(5, 5, 5), Vector3(6, 6, 6)};
  // A new path replaces the old one completely: the count falls from 3 to 2.
  LineRendererExtension::SetPath(line, array);
  EXPECT_EQ(line.PositionCount(), 2);
  EXPECT_EQ(line.GetPosition(1), Vector3(6, 6, 6));
  EXPECT_EQ(LineRendererExtension::Clear(line).PositionCount(), 0);
}

TEST(SpriteRendererExtension, ChannelSettersDoNotClamp) {
  using namespace SpriteRendererExtension;
  SpriteRenderer& sprite = SceneObject::Create("sprite").AddComponent<SpriteRenderer>();
  // The calls run from the inside out, red first and alpha last, each passing the same renderer
  // on. The 2 and the -1 must survive as given.
  EXPECT_EQ(&SetColorA(SetColorB(SetColorG(SetColorR(sprite, 2), 0.5f), -1), 0.25f), &sprite);
  EXPECT_EQ(sprite.color, (Color{2, 0.5f, -1, 0.25f}));
}

TEST(MaterialExtension, RenderingModesSetTheirBlendStateAndQueue) {
  using namespace MaterialExtension;
  struct Case {
    RenderingMode mode;
    int source, destination, zWrite;
    bool alphaTest, alphaBlend, premultiply;
    int queue;
  };
  // Each mode other than Opaque turns on exactly one of the three keywords. Fade and Transparent
  // share queue and destination, and differ in source factor and keyword.
  const std::vector<Case> cases = {
      {RenderingMode::Opaque, 1, 0, 1, false, false, false, -1},
      {RenderingMode::Cutout, 1, 0, 1, true, false, false, 2450},
      {RenderingMode::Fade, 5, 10, 0, false, true, false, 3000},
      {RenderingMode::Transparent, 1, 10, 0, false, false, true, 3000},
  };
  for (const Case& c : cases) {
    Material material;
    material.EnableKeyword("_ALPHATEST_ON");  // switched off where the mode says so
    // A queue that no mode uses shows that the setter really writes one, even the -1 of Opaque.
    material.renderQueue = 1234;
    EXPECT_EQ(&SetRenderingMode(material, c.mode), &material);
    const int number = static_cast<int>(c.mode);
    EXPECT_EQ(GetRenderingMode(material), c.mode) << number;
    EXPECT_EQ(material.GetInt("_SrcBlend"), c.source) << number;
    EXPECT_EQ(material.GetInt("_DstBlend"), c.destination) << number;
    EXPECT_EQ(material.GetInt("_ZWrite"), c.zWrite) << number;
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), c.alphaTest) << number;
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), c.alphaBlend) << number;
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply) << number;
    EXPECT_EQ(material.renderQueue, c.queue) << number;
  }
  Material other;
  other.renderQueue = 1234;
  SetRenderingMode(other, RenderingMode(7));
  EXPECT_EQ(other.GetFloat("_Mode"), 7);
  EXPECT_EQ(other.renderQueue, 1234) << "an unknown mode only stores its number";
  EXPECT_FALSE(other.HasProperty("_SrcBlend"));
  // The mode is read back by rounding the stored float: 2.4 becomes 2, which is Fade. The 2.5
  // below also goes to 2, where rounding halves up would give 3.
  other.SetFloat("_Mode", 2.4f);
  EXPECT_EQ(GetRenderingMode(other), RenderingMode::Fade);
  other.SetFloat("_Mode", 2.5f);
  EXPECT_EQ(GetRenderingMode(other), RenderingMode::Fade) << "halves to even";
}

}  // namespace
}  // namespace Zyn::Extension
