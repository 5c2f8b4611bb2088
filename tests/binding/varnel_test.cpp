// Reflection binders through the entry class: getter and setter pairs, members by name, whole objects, and ends
// destroyed while bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "binding/bind_updater.h"
#include "binding/varnel.h"
#include "core/maths/color.h"
#include "core/maths/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Sample {

// `Doubled` has no storage of its own and works on Coins, so a write through either member shows
// in the other: with Coins at 5 it reads 10, and setting it to 40 makes Coins 20.
class Wallet {
 public:
  int Coins = 5;
  float Rate = 1.5f;
  Core::Color Tint{1, 1, 1, 1};
  Core::Vector3 Spot;
  Core::Any Anything;
  std::string Note;
  int Doubled() const { return Coins * 2; }
  void SetDoubled(int value) { Coins = value / 2; }
  REFLECT(Wallet);
};
// A whole-object binder makes one binder for each of the seven members described here. A member
// added or moved changes the count and the positions that a test below checks.
void Describe(Core::TypeBuilder<Wallet>& type) {
  type.Name("Wallet", "Sample")
      .Property("Doubled", &Wallet::Doubled, &Wallet::SetDoubled)
      .Field("Coins", &Wallet::Coins)
      .Field("Rate", &Wallet::Rate)
      .Field("Tint", &Wallet::Tint)
      .Field("Spot", &Wallet::Spot)
      .Field("Anything", &Wallet::Anything)
      .Field("Note", &Wallet::Note);
}

// A component, unlike Wallet, so a test can destroy it with its scene object while binders still
// refer to it.
class Counter : public Engine::Component {
 public:
  int Count = 0;
  REFLECT(Counter);
};
void Describe(Core::TypeBuilder<Counter>& type) {
  type.Name("Counter", "Sample").Base<Engine::Component>().Field("Count", &Counter::Count);
}

}  // namespace Sample

namespace Zyn::DataBinding {
namespace {

using Sample::Counter;
using Sample::Wallet;

TEST(Varnel, AGetterAndSetterPairFollowFromTheNextFrame) {
  Testing::TestEngine engine;
  // The -1 is neither a value the source gives nor the int default, so it shows that no write has
  // happened yet.
  int source = 3, received = -1;
  // Both delegates capture the locals by reference, which is why the two binders are unbound
  // before the test ends.
  auto [out, in] = Varnel::Bind<int>("score", Core::Delegate<int()>([&] { return source; }),
                                     Core::ActionOf<int>([&](int value) { received = value; }));
  EXPECT_EQ(out->Direction, DataDirection::Source);
  EXPECT_EQ(in->Direction, DataDirection::Target);
  EXPECT_EQ(received, -1);  // nothing moves at binding
  engine.Frames(1);
  EXPECT_EQ(received, 3);
  source = 8;
  engine.Frames(1);
  EXPECT_EQ(received, 8);
  out->UnBind();
  in->UnBind();
}

TEST(Varnel, AMemberBinderReadsTheFieldFirstAndWritesBothConvertingToEachType) {
  Testing::TestEngine engine;
  auto wallet = std::make_shared<Wallet>();
  const Core::Type& type = Core::Type::Of<Wallet>();
  // The binder is given a property and a field that disagree: Doubled would read 10 and Coins
  // reads 5, so the value shows which one is asked first.
  auto both =
      Varnel::Bind("k", DataDirection::Both, Core::Any(wallet), type.FindProperty("Doubled"), type.FindField("Coins"));
  EXPECT_EQ(both->Property, "Coins");
  EXPECT_EQ(both->Value(), Core::Any(5));
  // The kept property is named otherwise than `Property`, so a look-up by "Coins" replaces it: only the field is set.
  both->SetValue(Core::Any(std::string("40")));
  // Had the property been written 40 after the field, Coins would have ended at 20.
  EXPECT_EQ(wallet->Coins, 40);
  EXPECT_EQ(both->PropertyInfo(), nullptr);
  // Text that is not a number raises here, whereas the common converter gives zero for the same
  // failure.
  EXPECT_THROW(both->SetValue(Core::Any(std::string("many"))), Core::FormatError);

  // An unknown member name is accepted at binding; the binder then reads as absent and ignores
  // writes.
  auto missing = Varnel::BindSource("k", Core::Any(wallet), "Nothing");
  EXPECT_FALSE(missing->Value().HasValue());
  missing->SetValue(Core::Any(1));  // writes nothing
  both->UnBind();
  missing->UnBind();
}

TEST(Varnel, ColoursVectorsAndObjectsArriveWholeThroughMemberBinders) {
  Testing::TestEngine engine;
  auto from = std::make_shared<Wallet>();
  auto to = std::make_shared<Wallet>();
  // Set apart from the defaults in `to`, whose Tint is white and whose Anything is empty, so
  // equality afterwards means the values really travelled.
  from->Tint = Core::Color(0.5f, 0.25f, 0, 1);
  from->Spot = Core::Vector3(1, 2, 3);
  from->Anything = Core::Any(std::string("held"));
  std::vector<std::shared_ptr<RuntimePropertyBinder>> binders;
  // Each member gets a key of its own, such as "m.Tint", with one source and one destination, so
  // the three do not mix.
  for (const char* member : {"Tint", "Spot", "Anything"}) {
    binders.push_back(Varnel::BindSource(std::string("m.") + member, Core::Any(from), member));
    binders.push_back(Varnel::BindTarget(std::string("m.") + member, Core::Any(to), member));
  }
  engine.Frames(1);
  EXPECT_EQ(to->Tint, from->Tint);
  EXPECT_EQ(to->Spot, from->Spot);
  EXPECT_EQ(to->Anything, from->Anything);
  for (auto& binder : binders) binder->UnBind();
}

TEST(Varnel, AWholeObjectPublishesEachMemberUnderTypeMemberAndKey) {
  Testing::TestEngine engine;
  auto wallet = std::make_shared<Wallet>();
  auto typeBinder = Varnel::BindSource("w", Core::Any(wallet));
  ASSERT_EQ(typeBinder->BinderCaches().size(), 7u);
  EXPECT_EQ(typeBinder->BinderCaches()[0]->Key, "Wallet.Doubled.w");  // properties first
  EXPECT_EQ(typeBinder->BinderCaches()[1]->Key, "Wallet.Coins.w");

  std::string shown;
  // The key joins type name, member name and the key given at binding, so a destination for a
  // single member can listen to an object that was published whole.
  auto label = Varnel::BindTarget<std::string>("Wallet.Coins.w",
                                               Core::ActionOf<std::string>([&](std::string text) { shown = text; }));
  engine.Frames(1);
  EXPECT_EQ(shown, "5");
  wallet->Coins = 9;
  engine.Frames(1);
  EXPECT_EQ(shown, "9");

  // A whole object bound as destination pulls every member as it binds.
  auto copy = std::make_shared<Wallet>();
  copy->Coins = 0;
  // No frame runs before the checks, so the values must arrive during the call itself. Doubled
  // comes as 18, which its setter turns into 9, and Coins brings the same 9.
  auto pull = Varnel::BindTarget("w", Core::Any(copy));
  EXPECT_EQ(copy->Coins, 9);
  EXPECT_EQ(copy->Rate, 1.5f);
  typeBinder->UnBind();
  pull->UnBind();
  label->UnBind();
}

TEST(Varnel, DestroyingEitherEndWhileBoundIsHarmless) {
  Testing::TestEngine engine;
  Engine::SceneObject& a = Engine::SceneObject::Create("a");
  Engine::SceneObject& b = Engine::SceneObject::Create("b");
  Counter& source = a.AddComponent<Counter>();
  Counter& target = b.AddComponent<Counter>();
  source.Count = 4;
  // The binders receive a Ref and not a bare pointer, which lets them find out that the component
  // has been destroyed.
  auto out = Varnel::BindSource("count", Core::Any(Core::Ref<Counter>(source)), "Count");
  auto in = Varnel::BindTarget("count", Core::Any(Core::Ref<Counter>(target)), "Count");
  engine.Frames(1);
  EXPECT_EQ(target.Count, 4);

  Engine::Destroy(b);
  engine.Frames(1);
  source.Count = 6;
  engine.Frames(2);  // the destination is gone: its writes do nothing

  int last = -1;
  // Bound only after the first destination is gone, to show that the key goes on serving new ones.
  auto watch = Varnel::BindTarget<int>("count", Core::ActionOf<int>([&](int value) { last = value; }));
  Engine::Destroy(a);
  engine.Frames(2);  // the source reads absent once, and destinations get the default
  // An absent source reaches an int destination as 0, which differs both from the last count of 6
  // and from the -1 that would mean nothing was delivered.
  EXPECT_EQ(last, 0);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
  out->UnBind();
  in->UnBind();
  watch->UnBind();
}

}  // namespace
}  // namespace Zyn::DataBinding
