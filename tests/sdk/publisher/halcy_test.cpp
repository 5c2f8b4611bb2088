#include "sdk/publisher/halcy.h"

#include <gtest/gtest.h>

#include <thread>

#include "desktop/java/java_side_fixture.h"
#include "sdk/publisher/main_thread_dispatcher.h"

namespace Halcy {
namespace {

using Desktop::Java::ClassNameOf;
using Desktop::Java::MapEntries;
using Desktop::Java::Unboxed;
using Engine::Java::ObjectRef;

class HalcyTest : public Testing::JavaSideTest {};

TEST_F(HalcyTest, DictionariesBecomeJavaMapsWithBoxedValues) {
  Dictionary nested;
  nested.Add("depth", Core::Any(int32_t(2)));
  Dictionary dictionary;
  dictionary.Add("int", Core::Any(int32_t(7)));
  dictionary.Add("float", Core::Any(1.5f));
  dictionary.Add("double", Core::Any(0.25));
  // Does not fit in 32 bits, so a value cut to an int would show.
  dictionary.Add("long", Core::Any(int64_t(9'000'000'000)));
  dictionary.Add("bool", Core::Any(true));
  dictionary.Add("text", Core::Any(std::string("abc")));
  dictionary.Add("null", Core::Any());
  dictionary.Add("nested", Core::Any(nested));

  const auto entries = MapEntries(Utility::Dictionary2Map(dictionary));
  struct Expected {
    const char* key;
    // "" skips the class check, as for the text and the null, which are not compared as boxed
    // objects.
    const char* javaClass;
    Core::Any value;
  };
  const Expected expected[] = {
      {"int", "java.lang.Integer", Core::Any(int32_t(7))},
      {"float", "java.lang.Float", Core::Any(1.5f)},
      {"double", "java.lang.Double", Core::Any(0.25)},
      {"long", "java.lang.Long", Core::Any(int64_t(9'000'000'000))},
      {"bool", "java.lang.Boolean", Core::Any(true)},
      {"text", "", Core::Any(std::string("abc"))},
      {"null", "", Core::Any()},
  };
  // Eight entries against seven expected rows: the nested map, at index 7, is checked on its own
  // below.
  ASSERT_EQ(entries.size(), 8u);
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].key);
    // Comparing by index also pins that the map keeps the order in which the keys were added.
    EXPECT_EQ(entries[i].first, expected[i].key);
    if (*expected[i].javaClass) {
      EXPECT_EQ(ClassNameOf(entries[i].second.Get<ObjectRef>()), expected[i].javaClass);
    }
    // Both sides are compared through their text description, which works for every type in the
    // table, null included.
    EXPECT_EQ(Desktop::Java::DescribeValue(Unboxed(entries[i].second)),
              Desktop::Java::DescribeValue(expected[i].value));
  }
  const auto inner = MapEntries(entries[7].second.Get<ObjectRef>());
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(Unboxed(inner[0].second).Get<int32_t>(), 2);
  EXPECT_TRUE(MapEntries(Utility::Dictionary2Map({})).empty());
  EXPECT_EQ(Desktop::Java::DescribeValue(Core::Any(Utility::ToJavaAnyList(std::vector<int32_t>{3, 4}))), "[3, 4]");
}

TEST_F(HalcyTest, TheModulesReachTheSdk) {
  Halcy& halcy = Halcy::Instance();
  EXPECT_TRUE(MainThreadDispatcher::Exists()) << "made with the wrapper";
  EXPECT_EQ(&Halcy::Instance(), &halcy);

  java.Faults().WithholdToken(true);
  EXPECT_EQ(halcy.Usage().getToken(), "");
  java.Faults().WithholdToken(false);
  // The token comes one step of the Java side's clock later. Until then the SDK returns null,
  // which reads as "", and pumping that step makes the 32-character token appear.
  java.Faults().DelayToken(1, java.Threads().Now());
  EXPECT_EQ(halcy.Usage().getToken(), "") << "null reads as no token";
  java.Pump(1);
  EXPECT_EQ(halcy.Usage().getToken().size(), 32u);

  Dictionary pairs;
  pairs.Add("level", Core::Any(int32_t(3)));
  halcy.Usage().record("path_main", pairs);
  halcy.Usage().record("path_login", {});
  const auto records = java.UsageRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].path, "path_main");
  // The number 3 is recorded as text.
  EXPECT_EQ(records[0].Value("level"), "3");
  EXPECT_TRUE(records[1].values.empty());

  halcy.ABTest().triggerDiversion("DIV_PRESET_1");
  EXPECT_EQ(java.Diversions(), std::vector<std::string>{"DIV_PRESET_1"});
  // A key the server knows wins over the caller's default; an unknown key returns the default.
  EXPECT_EQ(halcy.ABTest().GetParamStringValue("switch", "0"), "1");
  EXPECT_EQ(halcy.ABTest().GetParamStringValue("absent", "0"), "0");
  EXPECT_EQ(Utility::GetChannelCode(), "desktop");
}

TEST_F(HalcyTest, ThreadActionsFromManyThreadsRunOnTheMainThreadInPostingOrder) {
  Halcy::Instance();
  const std::thread::id main = std::this_thread::get_id();
  // Touched only by the actions and by this thread, so it needs no lock as long as the actions run
  // on the main thread.
  std::vector<int> ran;
  bool onMain = true;
  std::mutex order;  // the posting order, as the threads took turns
  std::vector<int> posted;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        // Held over both the note and the post. Without it another thread could slip in between,
        // and the noted order would differ from the queue's.
        std::lock_guard hold(order);
        // Unique per action, since i stays below 100: thread 2 with i = 7 gives 207.
        const int tag = t * 100 + i;
        posted.push_back(tag);
        // The tag is captured by value because it is gone by the time the action runs.
        MainThreadDispatcher::Post(Core::Action([&, tag] {
          onMain &= std::this_thread::get_id() == main;
          ran.push_back(tag);
        }));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
  engine.Frames(1);
  EXPECT_EQ(ran, posted);
  EXPECT_TRUE(onMain);

  // An action posted by a running action waits for the next frame; one that throws is logged.
  ran.clear();
  // The inner post comes before the throw, so it is already queued when the action fails. The
  // first frame logs the error and still runs the second action, giving {1}; the next frame runs
  // the inner one, giving {1, 2}.
  MainThreadDispatcher::Post(Core::Action([&] {
    MainThreadDispatcher::Post(Core::Action([&] { ran.push_back(2); }));
    throw Core::InvalidOperationError("boom");
  }));
  MainThreadDispatcher::Post(Core::Action([&] { ran.push_back(1); }));
  engine.Frames(1);
  EXPECT_EQ(ran, std::vector<int>{1});
  engine.Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(Logged("boom"), 1);
}

// Uses no fixture and never creates the wrapper. A post must then throw at once instead of being
// held for later.
TEST(HalcyDispatcherTest, PostingBeforeTheWrapperExistsFails) {
  EXPECT_FALSE(MainThreadDispatcher::Exists());
  EXPECT_THROW(MainThreadDispatcher::Instance(), Core::InvalidOperationError);
  EXPECT_THROW(MainThreadDispatcher::Post(Core::Action([] {})), Core::InvalidOperationError);
}

}  // namespace
}  // namespace Halcy
