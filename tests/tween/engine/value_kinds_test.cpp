/*
 * Checks the arithmetic of the value types a tweener can carry: rounding, saturation, axis masks,
 * gradients and object-valued offsets. The tweeners here have no engine target, so a sample lands
 * in StoredValue, which also serves as the current value that masked axes are kept from. PreSample
 * prepares a run and Sample then interpolates at a given factor, without clamping it to 0..1.
 * Delegates for the end and for writing take over once a run has been prepared.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {
namespace {

// T cannot be deduced and is named by the caller, while V comes from the ends, so both ends must
// have the same type.
template <class T, class V>
V SampleAt(V from, V to, float factor) {
  T& tweener = Movra::Create<T>();
  tweener.SetFrom(from).SetTo(to);
  tweener.PreSample();
  tweener.Sample(factor);
  return tweener.StoredValue;
}

TEST(ValueKinds, NumbersRoundToTheNearestWithTiesToEven) {
  Testing::TestEngine engine;
  struct Case {
    int from, to;
    float factor;
    int expected;
  };
  // The raw results are 0.5, 1.5, 1.5 and 12.6. The ties go to the even neighbour, giving 0, 2 and
  // 2, and 12.6 goes to 13.
  for (const Case& c : {Case{0, 1, 0.5f, 0}, Case{1, 2, 0.5f, 2}, Case{0, 3, 0.5f, 2}, Case{0, 10, 1.26f, 13}}) {
    EXPECT_EQ(SampleAt<TweenInteger>(c.from, c.to, c.factor), c.expected) << c.from << ".." << c.to;
  }
  // The 64-bit kind adds in single precision: 2^24 + 1 is out of its reach.
  EXPECT_EQ(SampleAt<TweenLong>(int64_t{1} << 24, (int64_t{1} << 24) + 1, 1), int64_t{1} << 24);
  EXPECT_EQ(SampleAt<TweenLong>(int64_t{0}, INT64_MAX, 2), INT64_MAX);  // saturates, never overflows
  EXPECT_FALSE(SampleAt<TweenBoolean>(false, true, 0.5f));
  EXPECT_TRUE(SampleAt<TweenBoolean>(false, true, 0.51f));
  // Overshooting from true (1) to false (0) at 1.2 gives -0.2, which still reads as false.
  EXPECT_FALSE(SampleAt<TweenBoolean>(true, false, 1.2f));
  EXPECT_DOUBLE_EQ(SampleAt<TweenDouble>(0.0, 1e12, 0.5f), 5e11);
  EXPECT_FLOAT_EQ(SampleAt<TweenFloat>(0.f, 10.f, 1.5f), 15);  // overshoots
}

TEST(ValueKinds, AMaskedSampleKeepsTheCurrentValueOfItsOffAxes) {
  Testing::TestEngine engine;
  TweenVector3& tweener = Movra::Create<TweenVector3>();
  tweener.SetFrom({0, 0, 0}).SetTo({10, 10, 10}).SetAxis(AxisConstraint(10));
  EXPECT_TRUE(tweener.AxisX());
  EXPECT_FALSE(tweener.AxisY());
  // Y is masked off, so its 7 has to survive the sample while the other two axes move to 5.
  tweener.StoredValue = {0, 7, 0};
  tweener.PreSample();
  tweener.Sample(0.5f);
  EXPECT_EQ(tweener.StoredValue, (Vector3{5, 7, 5}));

  // With all axes off a sample changes nothing, not even at the end of the run.
  tweener.SetAxis(false);
  tweener.Sample(1);
  EXPECT_EQ(tweener.StoredValue, (Vector3{5, 7, 5}));
  tweener.DisableIndependentAxis();
  tweener.SetAxisY(false);  // writing false turns the mask on
  EXPECT_TRUE(tweener.EnableAxis);
  EXPECT_EQ(tweener.Axis, AxisConstraint(26));
}

TEST(ValueKinds, ColourGradientsAndTheirMirror) {
  Testing::TestEngine engine;
  TweenColor& tweener = Movra::Create<TweenColor>();
  // Blue sits exactly at 0.25, so sampling there gives a pure key colour; the alpha of 0.3 comes
  // from the stored value because W is masked off.
  auto gradient = std::make_shared<Gradient>(
      std::vector<GradientColorKey>{{Color::red, 0}, {Color::blue, 0.25f}, {Color::green, 1}},
      std::vector<GradientAlphaKey>{{1, 0}, {1, 1}});
  tweener.ColorMode = ColorMode::Gradient;
  tweener.Gradient = gradient;
  tweener.SetAxisW(false);
  tweener.StoredValue = {0, 0, 0, 0.3f};
  tweener.PreSample();
  tweener.Sample(0.25f);
  EXPECT_EQ(tweener.StoredValue, (Color{0, 0, 1, 0.3f}));

  TweenColor& sharer = Movra::Create<TweenColor>();
  sharer.Gradient = gradient;
  // Reversing mirrors the gradient object itself: the key at 0.25 moves to 0.75 and green becomes
  // first. Another tweener holding the same pointer sees the change.
  tweener.ReverseFromTo();
  EXPECT_EQ(tweener.From, Color::white);
  ASSERT_EQ(gradient->ColorKeys().size(), 3u);
  EXPECT_EQ(gradient->ColorKeys()[1].time, 0.75f);
  EXPECT_EQ(gradient->ColorKeys()[0].color, Color::green);
  EXPECT_EQ(sharer.Gradient->ColorKeys()[0].color, Color::green);
}

TEST(ValueKinds, RectOffsetsAreNewObjectsUnlessMasked) {
  Testing::TestEngine engine;
  TweenRectOffset& tweener = Movra::Create<TweenRectOffset>();
  tweener.SetTo(std::make_shared<RectOffset>(10, 20, 30, 40));
  tweener.PreSample();
  tweener.Sample(0.5f);
  // Holding the first object keeps its address from being reused, so the inequality below really
  // proves a new allocation.
  const std::shared_ptr<RectOffset> first = tweener.StoredValue;
  EXPECT_EQ(first->right, 10);
  tweener.Sample(0.5f);
  EXPECT_NE(tweener.StoredValue, first);
  // With a masked axis the existing object is edited in place: left stays at the 5 of the half-way
  // sample while bottom goes on to 40.
  tweener.SetAxisX(false);
  tweener.Sample(1);
  const RectOffset* edited = tweener.StoredValue.get();
  tweener.Sample(1);
  EXPECT_EQ(tweener.StoredValue.get(), edited);
  EXPECT_EQ(edited->left, 5);
  EXPECT_EQ(edited->bottom, 40);
}

TEST(ValueKinds, QuaternionsRectsAndBoundsResetToTheirOwnDefaults) {
  Testing::TestEngine engine;
  EXPECT_EQ(Movra::Create<TweenQuaternion>().To, Quaternion::identity);
  EXPECT_EQ(Movra::Create<TweenRect>().To.width, 0);
  EXPECT_EQ(Movra::Create<TweenBounds>().To.extents, (Vector3{0.5f, 0.5f, 0.5f}));
  // Components round one by one with ties to even: position 1.5 becomes 2, and size 0.5 becomes 0.
  const BoundsInt sampled =
      SampleAt<TweenBoundsInt>(BoundsInt{{0, 0, 0}, {0, 0, 0}}, BoundsInt{{3, 3, 3}, {1, 1, 1}}, 0.5f);
  EXPECT_EQ(sampled.position, (Vector3Int{2, 2, 2}));
  EXPECT_EQ(sampled.size, (Vector3Int{0, 0, 0}));
}

TEST(ValueKinds, GettersAndTheValueSetterReplaceTheStoredEndsFromTheNextRun) {
  Testing::TestEngine engine;
  TweenFloat& tweener = Movra::Create<TweenFloat>();
  float moving = 4;
  float received = 0;
  int told = 0;
  tweener.SetToGetter([&moving] { return moving; })
      .SetValueSetter([&received](float value) { received = value; })
      .SetOnUpdate([&told](float) { ++told; });
  tweener.Sample(1);  // not prepared since: the stored end and the property
  EXPECT_EQ(tweener.StoredValue, 1);
  tweener.PreSample();
  // The getter is read while sampling, not frozen by PreSample: half-way from 0 to 8 delivers 4,
  // where a frozen end of 4 would deliver 2.
  moving = 8;
  tweener.Sample(0.5f);
  EXPECT_EQ(received, 4);
  // The value setter receives the sample in place of the property, so StoredValue keeps its 1, yet
  // the update callback has counted both samples.
  EXPECT_EQ(tweener.StoredValue, 1);
  EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace Zyn::Movrakit
