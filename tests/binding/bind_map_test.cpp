// Members that bind themselves by their marks, and the scene type binder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "binding/bind_map.h"
#include "binding/bind_updater.h"
#include "binding/bindable_component.h"
#include "binding/bindable_object.h"
#include "binding/type_binder.h"
#include "binding/varnel.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Sample {

using namespace Zyn::DataBinding;

// Carries no marks of its own: its fields are published because the member that holds it is marked
// as a type source.
class Stats {
 public:
  int Level = 3;
  std::string Title = "Captain";
  REFLECT(Stats);
};
void Describe(Core::TypeBuilder<Stats>& type) {
  type.Name("Stats", "Sample").Module("Game").Field("Level", &Stats::Level).Field("Title", &Stats::Title);
}

// Holds one member for each kind of mark: a single value, a held object whose fields are
// published, and a plain mark.
class Hud : public BindableComponent {
 public:
  int Coins = 12;
  std::shared_ptr<Stats> Player;
  std::string Unmarked = "-";
  REFLECT(Hud);
};
// A mark belongs to the field named just before it, so the order of these calls matters. Unmarked
// has a mark in spite of its name, a plain one, which the scan lists but which makes no binder.
void Describe(Core::TypeBuilder<Hud>& type) {
  type.Name("Hud", "Sample")
      .Base<BindableComponent>()
      .Field("Coins", &Hud::Coins)
      .Mark(BindValueSourceAttribute("coins"))
      .Field("Player", &Hud::Player)
      .Mark(BindTypeSourceAttribute("player"))
      .Field("Unmarked", &Hud::Unmarked)
      .Mark(BindAttribute("plain", DataDirection::Source));
}

class Label : public Engine::Component {
 public:
  std::string text;
  REFLECT(Label);
};
void Describe(Core::TypeBuilder<Label>& type) {
  type.Name("Label", "Sample").Base<Engine::Component>().Field("text", &Label::text);
}

class Profile : public BindableObject {
 public:
  int Gold = 0;
  // Binding comes after Gold has its value. There is no component life cycle here, so the
  // constructor has to do it.
  explicit Profile(int gold) : Gold(gold) { BindMembers(this); }
  REFLECT(Profile);
};
void Describe(Core::TypeBuilder<Profile>& type) {
  // The two names are the context and the key, so Gold is bound under gold in Bank and not in the
  // default context.
  type.Name("Profile", "Sample")
      .Base<BindableObject>()
      .Field("Gold", &Profile::Gold)
      .Mark(BindValueBothAttribute("Bank", "gold"));
}

}  // namespace Sample

namespace Zyn::DataBinding {
namespace {

using Sample::Hud;
using Sample::Label;

TEST(BindMap, AScanFindsEveryMarkedMemberOnceForAllObjectsOfAClass) {
  Testing::TestEngine engine;
  // The map is made from the type alone, before any object exists, and lists the members in the
  // order they were described.
  const BindMap& map = BindMap::GetBindMap(Core::Type::Of<Hud>());
  ASSERT_EQ(map.FieldInfos.size(), 3u);
  EXPECT_EQ(map.FieldInfos[0].second.kind, BindAttribute::Kind::Value);
  EXPECT_EQ(map.FieldInfos[0].second.Direction, DataDirection::Source);
  EXPECT_EQ(map.FieldInfos[1].second.kind, BindAttribute::Kind::Type);
  EXPECT_EQ(map.FieldInfos[2].second.kind, BindAttribute::Kind::Plain);
  Engine::SceneObject& object = Engine::SceneObject::Create("hud");
  Hud& one = object.AddComponent<Hud>();
  Hud& two = object.AddComponent<Hud>();
  // Comparing addresses shows that both objects use the one map and were not scanned again.
  EXPECT_EQ(&one.BindMap(), &map);
  EXPECT_EQ(&two.BindMap(), &map);
}

TEST(BindMap, AnActiveComponentPublishesItsMarkedValueAndItsHeldObjectsMembers) {
  Testing::TestEngine engine;
  std::string coins, title;
  auto coinLabel =
      Varnel::BindTarget<std::string>("coins", Core::ActionOf<std::string>([&](std::string t) { coins = t; }));
  // The key is made of the type name, the field and the key of the mark: Stats, Title and player.
  auto titleLabel = Varnel::BindTarget<std::string>("Stats.Title.player",
                                                    Core::ActionOf<std::string>([&](std::string t) { title = t; }));

  Engine::SceneObject& object = Engine::SceneObject::Create("hud");
  // Binding happens at activation, so Player is set while the object is inactive; set later, it
  // would not be bound.
  object.SetActive(false);
  Hud& hud = object.AddComponent<Hud>();
  hud.Player = std::make_shared<Sample::Stats>();
  object.SetActive(true);
  engine.Frames(1);
  // The source is an int and the target a string, so the value is converted on its way: 12 arrives
  // as text.
  EXPECT_EQ(coins, "12");
  EXPECT_EQ(title, "Captain");
  // Plain assignments that notify nobody; the change is found when the next frame polls the
  // members.
  hud.Player->Title = "Admiral";
  hud.Coins = 13;
  engine.Frames(1);
  EXPECT_EQ(coins, "13");
  EXPECT_EQ(title, "Admiral");

  // Deactivating unbinds every binder of the object, and activating again does not pile them up.
  const size_t made = BindMap::BindersOf(&hud)->size();
  // One binder for Coins and one for the whole of Player, however many fields it has; the plain
  // mark adds none.
  EXPECT_EQ(made, 2u);
  object.SetActive(false);
  EXPECT_EQ(BindMap::BindersOf(&hud), nullptr);
  EXPECT_TRUE(DataContext::GetContext(DataContext::Default).GetSources("coins").empty());
  object.SetActive(true);
  // The same 2 as before; binders left over from the first activation would make it 4.
  EXPECT_EQ(BindMap::BindersOf(&hud)->size(), made);
  coinLabel->UnBind();
  titleLabel->UnBind();
}

TEST(BindMap, AnAbsentHeldObjectBindsNothingUntilTheObjectBindsAgain) {
  Testing::TestEngine engine;
  Engine::SceneObject& object = Engine::SceneObject::Create("hud");
  // The object is active, so the component binds here, while Player is still null.
  Hud& hud = object.AddComponent<Hud>();
  DataContext& context = DataContext::GetContext(DataContext::Default);
  EXPECT_TRUE(context.GetSources("Stats.Level.player").empty());
  // Neither the assignment nor a frame makes up for the missed binding; the held object is looked
  // at only when the component binds.
  hud.Player = std::make_shared<Sample::Stats>();
  engine.Frames(1);
  EXPECT_TRUE(context.GetSources("Stats.Level.player").empty());
  // Switching the component off and on binds it anew, and now Player is there to be published.
  hud.SetEnabled(false);
  hud.SetEnabled(true);
  EXPECT_EQ(context.GetSources("Stats.Level.player").size(), 1u);
}

TEST(BindMap, APlainObjectBindsFromItsConstructionToItsDestruction) {
  Testing::TestEngine engine;
  DataContext& bank = DataContext::GetContext("Bank");
  int seen = -1;
  auto watch = Varnel::BindTarget<int>("Bank", "gold", Core::ActionOf<int>([&](int gold) { seen = gold; }));
  {
    // The inner block ends the life of the profile while the watch goes on, so the two can be told
    // apart below.
    Sample::Profile profile(40);
    EXPECT_EQ(bank.GetSources("gold").size(), 1u);
    engine.Frames(1);
    EXPECT_EQ(seen, 40);
    watch->Direction = DataDirection::Source;  // settings changed while bound do not move it
  }
  EXPECT_TRUE(bank.GetSources("gold").empty());
  // The watch is still listed as a destination, although its Direction now says Source: its place
  // was settled when it was bound.
  EXPECT_EQ(bank.GetDestinations("gold").size(), 1u);
  // Gold no longer exists, so a poll of the old binder would read a dead object.
  engine.Frames(2);  // the unbound binders are not read any more
  watch->UnBind();
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(TypeBinder, RowsShowAWholeObjectsMembersOnTheirComponents) {
  Testing::TestEngine engine;
  auto stats = std::make_shared<Sample::Stats>();
  // Publishes the object as a whole under one key; the rows below pick single fields out of it.
  auto source = Varnel::BindSource("player", Core::Any(stats));

  Engine::SceneObject& object = Engine::SceneObject::Create("panel");
  // Kept inactive until the key, type and rows are set, as the binders are made from them at
  // activation.
  object.SetActive(false);
  Label& level = object.AddComponent<Label>();
  Label& title = object.AddComponent<Label>();
  TypeBinder& binder = object.AddComponent<TypeBinder>();
  binder.Key = "player";
  binder.Assembly = "Game";
  binder.Type = "Sample.Stats";
  // Each row gives the field, the component and the member to write. Four rows give three binders:
  // a wrong member name still makes one, a null component does not.
  binder.Map = {{"Level", Core::Ref<Engine::Component>(&level), "text"},
                {"Title", Core::Ref<Engine::Component>(&title), "text"},
                {"Title", Core::Ref<Engine::Component>(&title), "missing"},
                {"Level", nullptr, "text"}};
  object.SetActive(true);
  EXPECT_EQ(binder.BinderCaches().size(), 3u);  // the row without a component binds nothing
  EXPECT_EQ(level.text, "3");                   // pulled at activation
  EXPECT_EQ(title.text, "Captain");
  stats->Level = 4;
  engine.Frames(1);
  EXPECT_EQ(level.text, "4");

  binder.Type = "Sample.Nothing";  // later settings do not reach the binders
  object.SetActive(false);
  object.SetActive(true);
  // The binders made at first activation are kept, so the unknown type name set above changes
  // nothing.
  EXPECT_EQ(binder.BinderCaches().size(), 3u);
  source->UnBind();
}

TEST(TypeBinder, AnUnknownTypeMakesNoBinders) {
  Testing::TestEngine engine;
  Engine::SceneObject& object = Engine::SceneObject::Create("panel");
  object.SetActive(false);
  TypeBinder& binder = object.AddComponent<TypeBinder>();
  binder.Assembly = "Game";
  // The assembly is a known one and the row is complete, so only the type name can be the reason
  // that no binder is made.
  binder.Type = "Sample.Missing";
  binder.Map = {{"Level", Core::Ref<Engine::Component>(&object.AddComponent<Label>()), "text"}};
  object.SetActive(true);
  EXPECT_TRUE(binder.BinderCaches().empty());
}

}  // namespace
}  // namespace Zyn::DataBinding
