/*
 * Checks tweeners that reach their value through a property name or an event instead of a fixed
 * member. A small reflected component offers a float behind an accessor pair and a plain integer
 * field; the property test finds them by text, and the event test sends its samples to an authored
 * call and a code listener. Results are read back from the component, so a sample that did not
 * arrive would show.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/tween_properties.h"
#include "tween/engine/tween_vessa_events.h"

namespace Zyn::Movrakit {
namespace {

class Lamp : public Behaviour {
 public:
  float Brightness() const { return brightness_; }
  void SetBrightness(float value) { brightness_ = value; }
  int count = 0;
  REFLECT(Lamp);

 private:
  float brightness_ = 0.25f;
};
// The text lookup relies on this registration: "Brightness" goes through the getter and setter,
// while "count" is bound straight to the int.
void Describe(TypeBuilder<Lamp>& type) {
  type.Name("Lamp")
      .Base<Behaviour>()
      .Property("Brightness", &Lamp::Brightness, &Lamp::SetBrightness)
      .Field("count", &Lamp::count);
}

TEST(TweenProperties, AMemberNamedByTextIsReadAndWritten) {
  Testing::TestEngine engine;
  Lamp& lamp = SceneObject::Create("lamp").AddComponent<Lamp>();
  TweenPropertyFloat& tweener = Movra::Create<TweenPropertyFloat>();
  // SetCurrent2From reads the target by name, so it has to follow SetTarget and SetProperty; here
  // it puts 0.25 in From.
  tweener.SetTarget(lamp).SetProperty("Brightness").SetCurrent2From().SetTo(1);
  EXPECT_EQ(tweener.From, 0.25f);
  tweener.PreSample();
  tweener.Sample(1);
  EXPECT_EQ(lamp.Brightness(), 1);

  tweener.SetProperty("missing");
  tweener.Sample(0);
  EXPECT_EQ(tweener.Value(), 0);  // reads the default, drops the write
  EXPECT_EQ(lamp.Brightness(), 1);

  TweenPropertyFloat& wrongType = Movra::Create<TweenPropertyFloat>();
  // An int member does not pass as a float, and the mismatch surfaces at Sample, not at
  // SetProperty.
  wrongType.SetTarget(lamp).SetProperty("count");
  EXPECT_THROW(wrongType.Sample(1), InvalidCastError);
  TweenPropertyInteger& counter = Movra::Create<TweenPropertyInteger>();
  counter.SetTarget(lamp).SetProperty("count").SetTo(10);
  counter.PreSample();
  counter.Sample(0.5f);
  EXPECT_EQ(lamp.count, 5);
  counter.Reset();
  EXPECT_EQ(counter.PropertyData.Property, "");
  EXPECT_EQ(Movra::Create<TweenPropertyColor>().Value(), Color{});  // no target: the default
}

TEST(TweenProperties, EventTweenersPublishEverySampleOnce) {
  Testing::TestEngine engine;
  TweenVessaEventFloat& tweener = Movra::Create<TweenVessaEventFloat>();
  Lamp& lamp = SceneObject::Create("lamp").AddComponent<Lamp>();
  tweener.Event.Calls.push_back({Ref<Object>(&lamp), "Brightness"});
  std::vector<float> heard;
  tweener.Event.AddListener([&heard](float value) { heard.push_back(value); });
  tweener.SetTarget(&lamp);  // ignored: no target
  EXPECT_EQ(tweener.TargetObject(), nullptr);
  tweener.SetTo(10);
  tweener.PreSample();
  tweener.Sample(0.5f);
  EXPECT_EQ(heard, (std::vector<float>{5}));
  EXPECT_EQ(lamp.Brightness(), 5);
  EXPECT_EQ(tweener.Value(), 5);
  tweener.Reset();
  // Reset also took To from 10 back to its default, which is why a full sample now writes 1.
  tweener.PreSample();
  tweener.Sample(1);
  EXPECT_EQ(heard.size(), 1u);  // the code listener is gone, the authored call stays
  EXPECT_EQ(lamp.Brightness(), 1);
}

}  // namespace
}  // namespace Zyn::Movrakit
