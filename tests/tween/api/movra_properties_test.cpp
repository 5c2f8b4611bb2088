/*
 * Tweens members of a small reflected component by name and checks what lands in them. Describe
 * ties each name to an accessor pair or a field, and the tweens find their target through those
 * names. One test covers each kind of value, the other the form that is given only an end value,
 * and a name that does not exist.
 */
#include "tween/api/movra_properties.h"

#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/library/sample_cases.h"

namespace Zyn::Movrakit {
namespace {

// Speed is reached through its getter and setter, the other members directly as fields, so both
// ways of writing are covered.
class Gadget : public Behaviour {
 public:
  float Speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = value; }
  bool lit = false;
  int count = 0;
  Color tint;
  Vector3 offset;
  Vector2Int cell;
  std::string label;
  REFLECT(Gadget);

 private:
  // The second test relies on this value as the start of its tween.
  float speed_ = 0.5f;
};
// The strings here must match the names that the tests pass to the tweens.
void Describe(TypeBuilder<Gadget>& type) {
  type.Name("Gadget")
      .Base<Behaviour>()
      .Property("Speed", &Gadget::Speed, &Gadget::SetSpeed)
      .Field("lit", &Gadget::lit)
      .Field("count", &Gadget::count)
      .Field("tint", &Gadget::tint)
      .Field("offset", &Gadget::offset)
      .Field("cell", &Gadget::cell)
      .Field("label", &Gadget::label);
}

TEST(MovraProperties, EachKindWritesTheNamedMember) {
  ::Testing::TestEngine engine;
  Gadget& g = SceneObject::Create("gadget").AddComponent<Gadget>();
  // Each check expects the value half-way: 0 to 4 gives 2, the bool has already switched to false,
  // and "abcd" shows two of its four letters. All cases share one gadget, each with a member of
  // its own.
  const std::vector<Testing::SampleCase> cases = {
      {"float property", [&]() -> Tweener& { return Movra::Property(g, "Speed", 0.f, 4.f, 1); },
       [&] { EXPECT_FLOAT_EQ(g.Speed(), 2); }},
      {"bool field", [&]() -> Tweener& { return Movra::Property(g, "lit", true, false, 1); },
       [&] { EXPECT_FALSE(g.lit); }},
      {"int field", [&]() -> Tweener& { return Movra::Property(g, "count", 0, 8, 1); }, [&] { EXPECT_EQ(g.count, 4); }},
      {"colour",
       [&]() -> Tweener& {
         return Movra::Property(g, "tint", Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 1);
       },
       [&] {
         EXPECT_EQ(g.tint, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
       }},
      {"vector",
       [&]() -> Tweener& {
         return Movra::Property(g, "offset", Vector3{0, 0, 0}, Vector3{2, 4, 6}, 1);
       },
       [&] {
         EXPECT_EQ(g.offset, (Vector3{1, 2, 3}));
       }},
      {"integer vector",
       [&]() -> Tweener& {
         return Movra::Property(g, "cell", Vector2Int{0, 0}, Vector2Int{4, 6}, 1);
       },
       [&] {
         EXPECT_EQ(g.cell, (Vector2Int{2, 3}));
       }},
      {"text", [&]() -> Tweener& { return Movra::Property(g, "label", std::string(""), std::string("abcd"), 1); },
       [&] { EXPECT_EQ(g.label, "ab"); }},
  };
  Testing::RunSampleCases(engine, cases);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(MovraProperties, ToFormsStartFromTheMemberAndMissingNamesChangeNothing) {
  ::Testing::TestEngine engine;
  Gadget& g = SceneObject::Create("gadget").AddComponent<Gadget>();
  // Only the end 3 and the duration are given; From is already filled from the member before any
  // frame runs.
  TweenPropertyFloat& speed = ComponentExtension::TweenProperty(g, "Speed", 3.f, 0.5f);
  EXPECT_EQ(speed.From, 0.5f);
  EXPECT_EQ(speed.PropertyData.Property, "Speed");
  // An unknown name is passed over without an error in the log.
  Movra::Property(g, "missing", 0.f, 9.f, 0.5f);
  engine.Seconds(1);
  EXPECT_EQ(g.Speed(), 3);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::Movrakit
