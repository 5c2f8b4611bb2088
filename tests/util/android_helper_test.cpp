/*
 * Runs the helper against a small set of Java classes built in memory, so no device or virtual
 * machine is needed. The fixture registers string, array and SDK classes with the bridge; the
 * helper gets its object from the SDK's factory and then finds methods and fields by name and
 * argument kinds. What the SDK methods receive is written to a list that the tests compare. The
 * registry is shared by the process, so it is filled before each test and emptied after it.
 */
#include "util/android_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zyn::Platform {
namespace {

using Java::Arguments;
using Java::ClassRef;
using Java::ObjectRef;

// A small Java side: strings, reflective arrays and an SDK class whose factory returns a subclass's object.
class AndroidHelperTest : public testing::Test {
 protected:
  AndroidHelperTest() {
    auto string = std::make_shared<Java::Class>("java.lang.String");
    // The text is kept under "value", the field that the array's set method below reads back.
    string->Constructor({&Type::Of<std::string>()},
                        [](Java::Object& self, Arguments args) { self.Set("value", args[0]); });
    Java::Bridge::Register(string);

    auto array = std::make_shared<Java::Class>("java.lang.reflect.Array");
    // The declared argument types are part of the lookup, so they must match what the helper
    // passes: a class and a 32-bit length. The component class is ignored, and the result is a
    // list of that many empty strings.
    array->StaticMethod(
        "newInstance", {&Type::Of<ClassRef>(), &Type::Of<int32_t>()}, [](Java::Object*, Arguments args) {
          auto made = std::make_shared<Java::Object>(std::make_shared<Java::Class>("[Ljava.lang.String;"));
          made->Set("items", Any(std::vector<std::string>(size_t(args[1].Get<int32_t>()))));
          return Any(ObjectRef(made));
        });
    array->StaticMethod("set", {&Type::Of<ObjectRef>(), &Type::Of<int32_t>(), &Type::Of<ObjectRef>()},
                        [](Java::Object*, Arguments args) {
                          const ObjectRef& target = args[0].Get<ObjectRef>();
                          // This is a copy of the list, so the change has to be stored back with
                          // Set or it would be lost. An index past the end makes at() throw.
                          auto items = target->Get("items").Get<std::vector<std::string>>();
                          items.at(size_t(args[1].Get<int32_t>())) =
                              args[2].Get<ObjectRef>()->Get("value").Get<std::string>();
                          target->Set("items", Any(items));
                          return Any();
                        });
    Java::Bridge::Register(array);

    // The factory sits on the base class but returns an object of the subclass, so the tests can
    // tell which of the two classes a lookup starts from.
    auto base = std::make_shared<Java::Class>("com.studio.Sdk");
    auto derived = std::make_shared<Java::Class>("com.studio.SdkImpl", base);
    // Held weakly: the subclass holds its superclass, which holds this factory.
    std::weak_ptr<Java::Class> weak = derived;
    base->StaticMethod("getInstance", {}, [weak](Java::Object*, Arguments) { return Any(weak.lock()->New()); });
    base->Method("login", {&Type::Of<std::string>()}, [this](Java::Object*, Arguments args) {
      calls.push_back("login " + args[0].Get<std::string>());
      return Any();
    });
    base->Method("count", {}, [](Java::Object*, Arguments) { return Any(int32_t(7)); });
    // The entry is the first argument, the number of items and the first item, if there is one.
    // The first argument turns out to be the method's own name, so {"gold", "gem"} gives "pay
    // 2gold" and an empty list gives "pay 0".
    base->Method("pay", {&Type::Of<std::string>(), &Type::Of<ObjectRef>()}, [this](Java::Object*, Arguments args) {
      const auto items = args[1].Get<ObjectRef>()->Get("items").Get<std::vector<std::string>>();
      calls.push_back(args[0].Get<std::string>() + " " + std::to_string(items.size()) +
                      (items.empty() ? "" : items[0]));
      return Any();
    });
    // channel and debug exist on the subclass alone, so a lookup on the class the helper was named
    // with would not find them.
    derived->StaticMethod("channel", {}, [](Java::Object*, Arguments) { return Any(std::string("store")); });
    derived->StaticField("debug", Any(false));
    Java::Bridge::Register(base);
    // The registration has to keep the subclass alive: the local pointer ends with this
    // constructor and the factory holds a weak one.
    Java::Bridge::Register(derived);
  }
  // The registered methods capture this fixture, so they must be gone before it is. The body runs
  // before calls is destroyed.
  ~AndroidHelperTest() override { Java::Bridge::Reset(); }
  std::vector<std::string> calls;
};

TEST_F(AndroidHelperTest, CallsMethodsByNameAndArgumentKinds) {
  AndroidHelper helper("com.studio.Sdk", "getInstance");
  // The class is that of the returned object, not the one named above. login, count and pay are
  // then found through its superclass.
  EXPECT_EQ(helper.JavaInstance->GetClass().Name(), "com.studio.SdkImpl");
  helper.Invoke("login", {Any(std::string("token"))});
  EXPECT_EQ(helper.Invoke<int32_t>("count"), 7);
  helper.Invoke("pay", std::vector<std::string>{});
  helper.Invoke("pay", std::vector<std::string>{"gold", "gem"});
  EXPECT_EQ(calls, (std::vector<std::string>{"login token", "pay 0", "pay 2gold"}));
  EXPECT_THROW(helper.Invoke("login", {Any(int32_t(1))}), MissingMemberError) << "no overload takes an int";
  EXPECT_THROW(helper.Invoke("logout"), MissingMemberError);
  EXPECT_EQ(helper.Invoke<int32_t>("count"), 7) << "the helper stays usable";
}

TEST_F(AndroidHelperTest, StaticMembersAreSeenFromTheReturnedObjectsClass) {
  AndroidHelper helper("com.studio.Sdk", "getInstance");
  EXPECT_EQ(helper.InvokeStatic<std::string>("channel"), "store");
  EXPECT_FALSE(helper.GetStatic<bool>("debug"));
  helper.SetStatic("debug", true);
  EXPECT_TRUE(helper.GetStatic<bool>("debug"));
  // Neither class declares level; setting it on the object is enough to read it back.
  helper.Set("level", int32_t(3));
  EXPECT_EQ(helper.Get<int32_t>("level"), 3);
  // An unknown class and an unknown factory method both fail in the constructor, so no helper
  // without an object comes into being.
  EXPECT_THROW(AndroidHelper("com.studio.Missing", "getInstance"), MissingMemberError);
  EXPECT_THROW(AndroidHelper("com.studio.Sdk", "create"), MissingMemberError);
}

}  // namespace
}  // namespace Zyn::Platform
