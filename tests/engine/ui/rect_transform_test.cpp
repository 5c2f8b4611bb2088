#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using namespace UiTest;

void ExpectVector(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.001f);
  EXPECT_NEAR(actual.y, expected.y, 0.001f);
}

TEST(RectTransform, AnchorsOffsetsAndSizesFollowTheParent) {
  ::Testing::TestEngine engine;
  SceneObject& parent = SceneObject::CreateWith<RectTransform>("Parent");
  RectTransform& area = Rect(parent);
  area.SetSizeDelta({400, 200});
  SceneObject& child = Element("Child", &area);
  RectTransform& rect = Rect(child);

  // Stretched with insets: offsets give the size, the anchored position stays at the middle.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({10, 20});
  rect.SetOffsetMax({-30, -40});
  EXPECT_FLOAT_EQ(rect.Rect().width, 360);
  EXPECT_FLOAT_EQ(rect.Rect().height, 140);
  ExpectVector(rect.SizeDelta(), {-40, -60});
  ExpectVector(rect.AnchoredPosition(), {-10, -10});
  // The world corners: lower left first, then counter-clockwise from upper left.
  const auto corners = rect.GetWorldCorners();
  EXPECT_NEAR(corners[0].x, -200 + 10, 0.001f);
  EXPECT_NEAR(corners[0].y, -100 + 20, 0.001f);
  EXPECT_NEAR(corners[2].x, 200 - 30, 0.001f);
  EXPECT_NEAR(corners[1].y, 100 - 40, 0.001f);

  // The parent grows: the insets are kept.
  area.SetSizeDelta({600, 200});
  EXPECT_FLOAT_EQ(rect.Rect().width, 560);
  EXPECT_NEAR(rect.GetWorldCorners()[0].x, -300 + 10, 0.001f);

  // Anchored to the top right edge with a size and inset.
  rect.SetInsetAndSizeFromParentEdge(RectEdge::Right, 15, 100);
  rect.SetInsetAndSizeFromParentEdge(RectEdge::Top, 5, 50);
  EXPECT_NEAR(rect.GetWorldCorners()[2].x, 300 - 15, 0.001f);
  EXPECT_NEAR(rect.GetWorldCorners()[2].y, 100 - 5, 0.001f);
  EXPECT_FLOAT_EQ(rect.Rect().width, 100);
  rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, 80);
  EXPECT_FLOAT_EQ(rect.Rect().height, 80);
}

TEST(RectTransform, KeepsTheAnchoredPositionOrTheWorldPoseAcrossParents) {
  ::Testing::TestEngine engine;
  SceneObject& left = Element("Left", nullptr, {-300, 0}, {200, 200});
  SceneObject& right = Element("Right", nullptr, {300, 0}, {400, 400});
  SceneObject& child = Element("Child", &left.GetTransform(), {10, 0}, {50, 50}, {1, 0.5f});
  RectTransform& rect = Rect(child);
  EXPECT_NEAR(rect.Position().x, -300 + 100 + 10, 0.001f);

  // Keeping the local pose keeps the anchored position: the child sits at the new parent's right edge.
  rect.SetParent(&right.GetTransform(), false);
  ExpectVector(rect.AnchoredPosition(), {10, 0});
  EXPECT_NEAR(rect.Position().x, 300 + 200 + 10, 0.001f);
  // Keeping the world pose changes the anchored position instead.
  rect.SetParent(&left.GetTransform(), true);
  EXPECT_NEAR(rect.Position().x, 510, 0.001f);
  ExpectVector(rect.AnchoredPosition(), {510 - (-300 + 100), 0});
  // A plain write of the local position is taken into the anchored position.
  rect.SetLocalPosition({100 + 5, 7, 0});
  ExpectVector(rect.AnchoredPosition(), {5, 7});

  // A clone under another parent keeps its anchored position there too.
  SceneObject& copy = Instantiate(child, &right.GetTransform());
  EXPECT_NEAR(copy.GetTransform().Position().x, 300 + 200 + 5, 0.001f);
}

TEST(RectTransform, SettersNotifyOnlyOnARealChange) {
  struct Counter : UiBehaviour {
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
  };
  ::Testing::TestEngine engine;
  SceneObject& object = Element("Object", nullptr, {}, {100, 100});
  Counter& counter = object.AddComponent<Counter>();
  RectTransform& rect = Rect(object);
  rect.SetSizeDelta({100, 100});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({});
  EXPECT_EQ(counter.changes, 0);
  const uint64_t version = rect.RectVersion();
  rect.SetSizeDelta({120, 100});
  rect.SetAnchoredPosition({30, 0});  // moves, does not resize
  EXPECT_EQ(counter.changes, 1);
  EXPECT_GT(rect.RectVersion(), version);
}

}  // namespace
}  // namespace Engine
