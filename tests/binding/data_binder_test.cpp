// Contexts, typed binders, change detection by hash and the key's current value.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "binding/bind_updater.h"
#include "binding/data_binder.h"
#include "binding/data_binder_collections.h"
#include "binding/runtime_value_binder.h"
#include "core/maths/color.h"
#include "support/engine_fixture.h"

namespace Zyn::DataBinding {
namespace {

/// A binder over a plain value, told of changes by hand (not polled).
template <class T>
class Holder : public DataBinderOf<T> {
 public:
  // Value-initialised, so a binder made without a value starts at the zero of its type: 0, an
  // empty string or an empty Any.
  T held{};
  // Counts each write, even one that repeats the held value, which lets a test tell a second write
  // from none at all.
  int writes = 0;
  T Value() const override { return held; }
  void SetValue(const T& value) override {
    held = value;
    ++writes;
  }
};

// The binder comes back unbound, so a test can still change its settings and decides itself in
// which order binders enter the lists.
template <class T>
std::shared_ptr<Holder<T>> Make(const std::string& key, DataDirection direction, T value = T{},
                                const std::string& context = DataContext::Default) {
  auto binder = std::make_shared<Holder<T>>();
  binder->Key = key;
  binder->Context = context;
  binder->Direction = direction;
  binder->held = value;
  return binder;
}

TEST(DataBinder, SourceBroadcastsChangesToEveryDestinationOfItsKeyInItsContext) {
  Testing::TestEngine engine;
  auto source = Make<int>("coins", DataDirection::Source, 5);
  auto text = Make<std::string>("coins", DataDirection::Target);
  auto number = Make<float>("coins", DataDirection::Target);
  auto elsewhere = Make<int>("coins", DataDirection::Target, 0, "Other");
  // The order of binding does not matter here, since nothing is sent until UpdateSource. One int
  // source faces a string, a float and an int destination, the last under the same key in another
  // context.
  for (auto binder : std::vector<std::shared_ptr<DataBinder>>{source, text, number, elsewhere}) binder->Bind();

  int changes = 0;
  source->OnValueChanged = Core::ActionOf<const int&>([&](const int&) { ++changes; });
  // Stands for one poll. The 5 is converted to each destination's own type, "5" and 5.0f, and the
  // source's own change event is raised once for the broadcast, not once per destination.
  source->UpdateSource();
  EXPECT_EQ(text->held, "5");
  EXPECT_EQ(number->held, 5.0f);
  EXPECT_EQ(elsewhere->writes, 0);
  EXPECT_EQ(changes, 1);

  source->UpdateSource();  // unchanged: nothing goes out
  EXPECT_EQ(text->writes, 1);
  // Changing the field alone sends nothing; the next UpdateSource notices that 7 hashes
  // differently from the 5 sent last.
  source->held = 7;
  source->UpdateSource();
  EXPECT_EQ(text->held, "7");
  EXPECT_EQ(changes, 2);
}

TEST(DataBinder, BindingTwiceKeepsOneEntryAndUnbindLeavesTheListsItWasBoundIn) {
  Testing::TestEngine engine;
  auto both = Make<int>("k", DataDirection::Both, 3);
  both->Bind();
  both->Bind();
  DataContext& context = DataContext::GetContext(DataContext::Default);
  EXPECT_EQ(context.GetSources("k").size(), 1u);
  EXPECT_EQ(context.GetDestinations("k").size(), 1u);
  EXPECT_EQ(both->BoundContext(), &context);

  // Settings changed while bound: unbinding still takes it out of the lists it stands in.
  both->Key = "renamed";
  // With key, context and direction all changed, a look-up by the present settings would search
  // "renamed" in "Other" among destinations only and leave both entries under "k" behind. UnBind
  // therefore has to go by where the binder was bound.
  both->Context = "Other";
  both->Direction = DataDirection::Target;
  both->UnBind();
  EXPECT_TRUE(context.GetSources("k").empty());
  EXPECT_TRUE(context.GetDestinations("k").empty());
  EXPECT_EQ(both->BoundContext(), nullptr);

  auto never = Make<int>("k", DataDirection::Source);
  never->UnBind();  // not bound: nothing changes
  EXPECT_TRUE(context.GetSources("k").empty());
}

TEST(DataBinder, ABothBinderIsWrittenItsOwnValueAndBroadcastsGoToTheContextItWasBoundIn) {
  Testing::TestEngine engine;
  auto both = Make<int>("k", DataDirection::Both, 4);
  auto target = Make<int>("k", DataDirection::Target);
  both->Bind();
  target->Bind();
  // Changed after binding to show that the two directions use different contexts: broadcasts use
  // the one recorded by Bind, while pulls look up the name as it is now.
  both->Context = "Other";
  both->UpdateSource();
  // A Both binder stands in the source list and in the destination list, so its own broadcast
  // writes it once with the 4 it already holds.
  EXPECT_EQ(both->writes, 1);
  EXPECT_EQ(both->held, 4);
  EXPECT_EQ(target->held, 4);
  // UpdateTarget reads by the new name, where the key has no source.
  both->UpdateTarget();
  EXPECT_EQ(both->held, 0);
}

TEST(DataBinder, ValuesWhoseHashIsZeroAreNotBroadcastAtTheFirstPoll) {
  Testing::TestEngine engine;
  auto target = Make<std::string>("k", DataDirection::Target, std::string("untouched"));
  target->Bind();
  // A new source starts with a last hash of zero, so a first value that hashes to zero looks
  // unchanged. With check(0, 1) the first poll writes nothing, and the second, holding 1, writes
  // once.
  auto check = [&](auto first, auto changed) {
    using T = decltype(first);
    auto source = Make<T>("k", DataDirection::Source, first);
    source->Bind();
    // The target is shared by all the calls, so its count is reset for each. The source is new
    // each time, which gives it a fresh last hash, and it is unbound at the end so that it does
    // not remain a source of "k".
    target->writes = 0;
    source->UpdateSource();
    EXPECT_EQ(target->writes, 0) << typeid(T).name();
    source->held = changed;
    source->UpdateSource();
    EXPECT_EQ(target->writes, 1) << typeid(T).name();
    source->UnBind();
  };
  // The starting values are zero, false, 0.0f and a colour with all four components zero, one for
  // each type checked.
  check(0, 1);
  check(false, true);
  check(0.0f, 0.5f);
  check(Core::Color(0, 0, 0, 0), Core::Color(1, 0, 0, 1));
}

TEST(DataBinder, EqualHashesCountAsUnchanged) {
  Testing::TestEngine engine;
  auto target = Make<float>("k", DataDirection::Target);
  target->Bind();
  auto source = Make<float>("k", DataDirection::Source, 1.0f);
  source->Bind();
  source->UpdateSource();
  // The writes run 1.0 (one), -0.0 (two), then +0.0, which counts as unchanged and leaves two.
  // Comparing held values would not show this, as the two zeros compare equal.
  source->held = -0.0f;
  source->UpdateSource();
  source->held = 0.0f;
  source->UpdateSource();  // +0 and -0 hash alike
  EXPECT_EQ(target->writes, 2);
  // Wrapping a value in Any leaves its hash as it was, so a change is judged alike for typed and
  // untyped binders.
  EXPECT_EQ(BindingHash(Core::Color(1, 2, 3, 4)), BindingHash(Core::Any(Core::Color(1, 2, 3, 4))));
}

TEST(DataBinder, GetDataPrefersATypedSourceThenConvertsTheFirstSource) {
  Testing::TestEngine engine;
  DataContext& context = DataContext::GetContext("Data");
  // A key without sources gives the default of the type asked for and raises nothing.
  EXPECT_EQ(context.GetData<int>("none"), 0);
  EXPECT_EQ(context.GetData<std::string>("none"), "");

  auto text = Make<std::string>("k", DataDirection::Source, std::string("12"), "Data");
  auto number = Make<int>("k", DataDirection::Source, 30, "Data");
  // The text is bound before the number and so is the first source. That order decides which one
  // is converted when neither has the type asked for.
  text->Bind();
  number->Bind();
  // The int source wins although it was bound second; converting the first one would have given
  // 12. The float request below finds no float source and gets 12 from the text, not 30.
  EXPECT_EQ(context.GetData<int>("k"), 30);
  EXPECT_EQ(context.GetData<std::string>("k"), "12");
  EXPECT_EQ(context.GetData<float>("k"), 12.0f);  // no float source: the first one, converted
  EXPECT_EQ(DataContext::GetData<int>("Data", "k"), 30);

  // A destination pulls the key's value; with no source it is cleared.
  auto label = Make<std::string>("k", DataDirection::Target, std::string("x"), "Data");
  // The label is never bound: a pull needs only its context and key, not a place in the
  // destination list.
  label->UpdateTarget();
  EXPECT_EQ(label->held, "12");
  label->Key = "missing";
  label->UpdateTarget();
  EXPECT_EQ(label->held, "");
}

TEST(DataBinder, GetDataRaisesWhenARegisteredConverterGivesAnotherType) {
  Testing::TestEngine engine;
  // Answers with a string whatever type is asked for, which the caller cannot store as its T.
  struct Wrong : DataConverter {
    Core::Any To(const Core::Any&, const Core::Type&) const override { return Core::Any(std::string("no")); }
  };
  DataConverter::Register(Core::Type::Of<int16_t>(), Core::Type::Of<int>(), std::make_shared<Wrong>());
  auto source = Make<int16_t>("k", DataDirection::Source, int16_t(3));
  source->Bind();
  // The key's only source is an int16_t, so a request for int must go through the registered
  // converter. The string it returns is refused with an exception and not replaced by zero.
  EXPECT_THROW(DataContext::GetContext(DataContext::Default).GetData<int>("k"), Core::InvalidCastError);
}

TEST(DataBinder, ABroadcastWalksTheListAsItStandsWhileDestinationsBindAndUnbind) {
  Testing::TestEngine engine;
  auto source = Make<int>("k", DataDirection::Source, 1);
  auto late = Make<int>("k", DataDirection::Target);
  // When the walk starts, this is the only destination. Its delegate binds `late` under the same
  // key, so the list grows while it is being walked, and the walk has to reach the new entry in
  // the same pass.
  auto first = std::make_shared<RuntimeValueBinder<int>>(DataContext::Default, "k",
                                                         Core::ActionOf<int>([&](int) { late->Bind(); }));
  source->Bind();
  first->Bind();
  source->UpdateSource();
  EXPECT_EQ(late->held, 1);  // bound during the walk, and reached by it

  // A destination that unbinds itself and drops its last share while being written.
  std::shared_ptr<RuntimeValueBinder<int>> self;
  self = std::make_shared<RuntimeValueBinder<int>>(DataContext::Default, "k", Core::ActionOf<int>([&](int) {
                                                     // This copy keeps the binder alive once `self` is
                                                     // reset, until UnBind has returned. The entry leaves
                                                     // the list while the broadcast is still inside this
                                                     // delegate, so the walk must cope with a list that
                                                     // shrinks under it.
                                                     auto keep = self;
                                                     self.reset();
                                                     keep->UnBind();
                                                   }));
  self->Bind();
  source->held = 2;
  source->UpdateSource();
  EXPECT_EQ(self, nullptr);
  EXPECT_EQ(late->held, 2);
}

TEST(DataBinder, CollectionsCompareByInstanceWhilePresentAndAbsentOnesGoOutAtEveryPoll) {
  Testing::TestEngine engine;
  using List = std::vector<int>;
  // The value is a shared pointer to the list, so what is compared from poll to poll is which list
  // is held, not what it contains.
  struct ListHolder : DataBinderList<Core::Any, List> {
    std::shared_ptr<List> held;
    std::shared_ptr<List> Value() const override { return held; }
    void SetValue(const std::shared_ptr<List>& value) override { held = value; }
  };
  auto source = std::make_shared<ListHolder>();
  source->Key = "list";
  source->Direction = DataDirection::Source;
  auto target = Make<Core::Any>("list", DataDirection::Target);
  source->Bind();
  target->Bind();
  ASSERT_TRUE(source->IsBoundSource());
  // Two absent lists do not count as equal, which is why both polls below write to the target.
  EXPECT_FALSE(source->CheckEquals(nullptr, nullptr));

  source->UpdateSource();
  source->UpdateSource();
  EXPECT_EQ(target->writes, 2);  // absent, and absent counts as different
  source->held = std::make_shared<List>(List{1, 2});
  source->UpdateSource();
  source->held->push_back(3);  // edited in place: same instance, same hash
  source->UpdateSource();
  EXPECT_EQ(target->writes, 3);
  // A copy with the same elements 1, 2, 3 is another instance and goes out, whereas the push_back
  // above changed the elements and did not.
  source->held = std::make_shared<List>(*source->held);
  source->UpdateSource();
  EXPECT_EQ(target->writes, 4);

  // The element-wise comparison, reached only when called directly.
  auto a = std::make_shared<List>(List{1, 2, 2});
  auto b = std::make_shared<List>(List{2, 1, 1});
  EXPECT_TRUE(source->CheckEquals(a, b));
  EXPECT_FALSE(source->CheckEquals(a, std::make_shared<List>(List{1, 2})));
  EXPECT_FALSE(source->CheckEquals(nullptr, nullptr));
}

}  // namespace
}  // namespace Zyn::DataBinding
