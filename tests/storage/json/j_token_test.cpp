/*
 * Checks the JSON tree: parsing text into tokens, reading values from them, editing containers and
 * writing text again. Three families of accessors recur throughout: As... throws when the token
 * has the wrong type, Get... returns an empty optional, and Opt... converts where it can and
 * otherwise falls back. Parse and OptParse differ in a similar way on bad text. The last tests
 * feed cut off and deeply nested text, which has to end in a JsonException.
 */
#include "storage/json/j_token.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "storage/json/j_array.h"
#include "storage/json/j_object.h"
#include "storage/json/json_reader.h"

namespace Zyn::Data::Json {
namespace {

constexpr const char* E1 = R"({"a":{"b":1},"items":[5,6]})";

// Catches JsonException only; another exception type escapes and fails the test. A call that does
// not throw yields a text that matches no expected message.
template <class F>
std::string ErrorOf(F call) {
  try {
    call();
  } catch (const JsonException& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(JToken, ParsesRepliesTolerantly) {
  const auto reply = JObject::OptParse(R"({"code":"0","reason":""})");
  EXPECT_EQ((*reply)["code"]->AsString(), "0");
  // A missing member is a None token and no null pointer. It carries the requested name, so a
  // later error can say which member was absent.
  const JTokenPtr missing = (*reply)["missing"];
  EXPECT_TRUE(missing->IsNone());
  EXPECT_FALSE(missing->IsValid());
  EXPECT_EQ(missing->Name, "missing");
  EXPECT_EQ(missing->OptString(), "");
  EXPECT_EQ(missing->GetString(), std::nullopt);
  EXPECT_EQ(missing->OptInt(7), 7);
  EXPECT_EQ(ErrorOf([&] { missing->AsString(); }), R"(Try to do AsString() on None token! (name="missing"))");
  EXPECT_EQ(reply->Count(), 2);

  // OptParse always gives a usable object, empty for bad text, whereas Parse gives null for empty
  // text or the wrong kind of root.
  for (const char* bad : {"[1,2]", "", "not json", "{\"a\":"}) {
    const auto object = JObject::OptParse(bad);
    ASSERT_TRUE(object) << bad;
    EXPECT_EQ(object->Count(), 0);
  }
  EXPECT_EQ(JObject::Parse("[1]"), nullptr);
  EXPECT_EQ(JObject::Parse(""), nullptr);
  EXPECT_EQ(JArray::Parse("[1]")->Count(), 1);
  EXPECT_EQ(JArray::OptParse("{}")->Count(), 0);
  EXPECT_THROW(JToken::Parse("12"), JsonException);
  EXPECT_THROW(JToken::Parse("\"text\""), JsonException);
  const JTokenPtr fallback = std::make_shared<JNull>();
  EXPECT_EQ(JToken::OptParse("12", fallback), fallback);
  // Empty text gives null and ignores the fallback, unlike the bare number above.
  EXPECT_EQ(JToken::OptParse("", fallback), nullptr);
}

TEST(JToken, TypesNumbersAsTheReaderDoes) {
  const auto code = JObject::Parse(R"({"code":0})");
  EXPECT_EQ(ErrorOf([&] { (*code)["code"]->AsString(); }), R"(Try to do AsString() on Number token! (name="code"))");
  EXPECT_EQ((*code)["code"]->OptString("x"), "0");
  EXPECT_EQ((*code)["code"]->AsInt(), 0);

  const auto numbers = JObject::Parse(R"({"v":1.5,"w":0.1,"big":9223372036854775807,"huge":1e400})");
  EXPECT_EQ(typeid(*(*numbers)["v"]), typeid(JFloat));
  EXPECT_EQ((*numbers)["v"]->AsDouble(), 1.5);
  // Fractions are read as float, so 0.1 comes back as the float nearest to it, widened to double.
  EXPECT_EQ((*numbers)["w"]->AsDouble(), double(0.1f));
  EXPECT_EQ(typeid(*(*numbers)["big"]), typeid(JLong));
  // The low 32 bits of the largest 64-bit value are all ones, which is -1 as an int.
  EXPECT_EQ((*numbers)["big"]->AsInt(), -1);
  // One above the signed maximum still fits 64 bits unsigned, and this is the range that throws.
  // Larger integers, as in the array below, turn into doubles.
  EXPECT_THROW(JToken::Parse(R"({"big":9223372036854775808})"), Core::InvalidCastError);
  EXPECT_EQ(JToken::OptParse(R"({"big":9223372036854775808})", nullptr), nullptr);
  // An integer beyond 64 bits is a double.
  EXPECT_EQ(JArray::Parse("[100000000000000000000]")->First()->AsDouble(), 1e20);

  const auto duplicate = JObject::Parse(R"({"a":1,"b":0,"a":2})");
  EXPECT_EQ(duplicate->Count(), 2);
  EXPECT_EQ((*duplicate)["a"]->AsInt(), 2);
  // A repeated name keeps its first position but takes the last value.
  EXPECT_EQ(duplicate->ToString(), R"({"a":2,"b":0})");
}

TEST(JToken, ConvertsNumbersAndText) {
  struct Case {
    JTokenPtr node;
    int32_t asInt;
    int64_t asLong;
    double asDouble;
  };
  // Integers are cut to their low bits: 4294967301 is 2^32 + 5 and gives 5. Fractions are
  // truncated toward zero, doubles out of range stop at the nearest limit, and NaN becomes 0.
  const Case cases[] = {
      {JToken::From(-7), -7, -7, -7},
      {JToken::From(int64_t{4294967301}), 5, 4294967301, 4294967301.0},
      {JToken::From(-2.7f), -2, -2, double(-2.7f)},
      {JToken::From(1e20), std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max(), 1e20},
      {JToken::From(-1e20), std::numeric_limits<int32_t>::min(), std::numeric_limits<int64_t>::min(), -1e20},
      {JToken::From(std::nan("")), 0, 0, std::nan("")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.node->AsInt(), c.asInt) << c.node->ToString();
    EXPECT_EQ(c.node->GetLong(), c.asLong) << c.node->ToString();
    // NaN is unequal even to itself, so that case cannot be compared.
    if (!std::isnan(c.asDouble)) {
      EXPECT_EQ(c.node->OptDouble(0), c.asDouble) << c.node->ToString();
    }
    EXPECT_EQ(c.node->GetString(), std::nullopt);
  }

  const JTokenPtr twelve = JToken::From(" 12 ");
  // Only the Opt accessors read numbers out of text, with blanks and thousands separators allowed.
  // A value too large for the type gives the default and does not wrap.
  EXPECT_EQ(twelve->OptInt(0), 12);
  EXPECT_EQ(twelve->GetInt(), std::nullopt);
  EXPECT_THROW(twelve->AsInt(), JInvalidTypeException);
  EXPECT_EQ(JToken::From("1,000.5")->OptDouble(0), 1000.5);
  EXPECT_EQ(JToken::From("99999999999")->OptInt(3), 3);
  EXPECT_TRUE(JToken::From(" true ")->OptBool(false));
  EXPECT_FALSE(JToken::From("yes")->OptBool(false));
  EXPECT_EQ(JToken::From(1.5f)->ToString(), "1.5");
  EXPECT_EQ(JToken::From(3.0)->ToString(), "3");
  EXPECT_EQ(JToken::From(true)->ToString(), "True");
  EXPECT_EQ(JToken::From(true)->OptString(), "True");
  EXPECT_EQ(JToken::From(std::optional<int>())->Type, JType::Null);
}

TEST(JToken, StoresNodesByReferenceAndWritesUnderTheMapKey) {
  const auto first = std::make_shared<JObject>();
  const auto second = std::make_shared<JObject>();
  const JTokenPtr shared = JToken::From(1);
  first->Set("a", shared);
  second->Set("b", shared);
  // One node sits in both objects and its Name holds the latest key, "b". Writing uses the key of
  // the map instead, so the first object still prints "a".
  EXPECT_EQ(shared->Name, "b");
  EXPECT_EQ(first->ToString(), R"({"a":1})");

  // A null pointer is stored as a JSON null token, so members never hold null pointers.
  first->Set("n", nullptr);
  EXPECT_TRUE((*first)["n"]->IsNull());
  first->Add("a", JToken::From("x"));  // replaces in place
  first->Set(3, JToken::From(false));
  EXPECT_EQ(first->ToString(), R"({"a":"x","n":null,"3":false})");
  EXPECT_EQ(std::vector<std::string>(first->Keys().begin(), first->Keys().end()),
            (std::vector<std::string>{"a", "n", "3"}));
  first->Remove("n");
  first->Remove("never");
  int members = 0;
  for (const JTokenPtr& node : *first) members += node ? 1 : 0;
  EXPECT_EQ(members, 2);

  const JString empty(std::nullopt);
  EXPECT_EQ(empty.ToString(), "");
  EXPECT_EQ(empty.Hash(), 0u);
  EXPECT_EQ(empty.AsString(), std::nullopt);
  // A string token without text still counts as a string, so the default is not used.
  EXPECT_EQ(empty.OptString("d"), std::nullopt);
  const auto holder = std::make_shared<JArray>();
  holder->Add(std::make_shared<JString>(std::nullopt));
  EXPECT_EQ(holder->ToString(), "[null]");
}

TEST(JToken, LooksUpPaths) {
  const JTokenPtr root = JToken::Parse(E1);
  EXPECT_EQ(root->Get("a.b")->AsInt(), 1);
  EXPECT_EQ(root->Get("a.x")->Name, "x");
  EXPECT_TRUE(root->Get("a.x")->IsNone());
  // Stepping into a number ends in a None token named after the step that failed, while a bad
  // array index or a name used on an array throws.
  EXPECT_EQ(root->Get("a.b.c")->Name, "c");
  EXPECT_EQ(root->Get("items.1")->AsInt(), 6);
  EXPECT_EQ(ErrorOf([&] { root->Get("items.2"); }), R"(Index 2 out of array range! (count=2,name="items"))");
  EXPECT_EQ(ErrorOf([&] { root->Get("items.x"); }), R"(Try to do Get[string]() on Array token! (name="items"))");
  EXPECT_TRUE(root->Get("")->IsNone());
  // A token that is no container does not split the path, so the entire text becomes the name.
  EXPECT_EQ(JToken::From(1)->Get("a.b")->Name, "a.b");
}

TEST(JToken, ArraysFromPlainValues) {
  const std::vector<Core::Any> values{1, "a", Core::Any(), std::vector<Core::Any>{true}};
  const JArray array(values);
  EXPECT_EQ(array.ToString(), R"([1,"a",null,[true]])");
  EXPECT_EQ(JToken::Create(std::vector<float>{0.5f})->ToString(), "[0.5]");
  EXPECT_EQ(JToken::Create(std::optional<double>(2))->ToString(), "2");
  const JTokenPtr node = JToken::From("n");
  // A value that already is a token is passed through as the same node, not wrapped or copied.
  EXPECT_EQ(JToken::Create(node), node);
  EXPECT_EQ(ErrorOf([] { JArray(std::vector<Core::Any>{int16_t{1}}); }),
            "Can not cast from Int16 to Zyn.Data.Json.JToken!");
  EXPECT_THROW(JToken::Create(uint32_t{1}), JInvalidTypeException);

  JArray list;
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  list.Name = "list";
  EXPECT_EQ(ErrorOf([&] { list[0]; }), R"(Index 0 out of array range! (count=0,name="list"))");
  list.Add(nullptr);
  list.Insert(0, JToken::From(1.5f));
  // The list holds 1.5 and null at this point, so 3 lies beyond its end, and 2 is no element to
  // remove.
  EXPECT_THROW(list.Insert(3, nullptr), Core::ArgumentOutOfRangeError);
  EXPECT_THROW(list.RemoveAt(2), Core::ArgumentOutOfRangeError);
  // The search uses token equality, which accepts small float differences: 1.5000004 finds 1.5.
  // The null below is likewise matched by value, not by address.
  EXPECT_EQ(list.IndexOf(JToken::From(1.5000004f)), 0);
  EXPECT_TRUE(list.Remove(std::make_shared<JNull>()));
  EXPECT_EQ(list.ToString(), "[1.5]");
  EXPECT_EQ((*JArray::Parse("[3]"))[" 0 "]->AsInt(), 3);
}

TEST(JToken, Equality) {
  EXPECT_TRUE(*JToken::From(0.1f) == *JToken::From(0.1000004f));
  // The number types must agree before values are compared, so a float never equals a double, nor
  // an int a long.
  EXPECT_FALSE(*JToken::From(0.1f) == *JToken::From(0.1));
  EXPECT_FALSE(*JToken::From(1) == *JToken::From(int64_t{1}));
  EXPECT_TRUE(*JToken::From("a") == *JToken::From(std::string("a")));
  EXPECT_TRUE(JNone("x") == JNone("y"));
  EXPECT_FALSE(JNone() == JNull());
  const JTokenPtr object = JToken::Parse("{}");
  // Containers are equal only when they are the same node; two empty objects differ.
  EXPECT_FALSE(*object == *JToken::Parse("{}"));
  EXPECT_TRUE(JToken::AreEqual(object, object));
  EXPECT_FALSE(JToken::AreEqual(object, nullptr));
  EXPECT_EQ(JToken::From(5)->Hash(), JToken::From(5)->Hash());
}

TEST(JToken, TextOutput) {
  const JTokenPtr quoted = JToken::From("a\"b");
  // A string on its own prints as plain text; quotes and escapes appear once it is inside a
  // container.
  EXPECT_EQ(quoted->ToString(), "a\"b");
  auto holder = std::make_shared<JObject>();
  holder->Set("k", quoted);
  EXPECT_EQ(holder->ToString(), R"({"k":"a\"b"})");
  EXPECT_EQ(ErrorOf([&] { quoted->ToFormatString(); }), "Can't add a value here");
  EXPECT_EQ(JNull().ToString(), "null");
  // Names shorter than four letters are filled up, so the colons after "Name" and "Sub" line up,
  // while the longer "Items" pushes its colon one place further.
  EXPECT_EQ(JObject::Parse(R"({"Name":"ab","Sub":{"x":1.5},"Items":[1]})")->ToFormatString(),
            "{\n\t\"Name\" : \"ab\",\n\t\"Sub\"  : {\n\t\t\"x\" : 1.5\n\t},\n\t\"Items\" : [\n\t\t1\n\t]\n}");
  EXPECT_EQ(JToken::From(1.0f)->OptObject()->Count(), 0);
  // Inside a container a whole float keeps its ".0", so it is still a fraction when read again.
  EXPECT_EQ(JArray::Parse("[1.0]")->ToString(), "[1.0]");
}

TEST(JToken, TruncatedTextFailsWithJsonException) {
  const std::string text = R"({"a":[1,-2.5e3,"x\u00e9",true,null,{"b":{}}],"c":'d'})";
  // The full text must parse, so that each failure below comes from the cut alone.
  ASSERT_EQ(JToken::Parse(text)->Count(), 2);
  // Tries each proper beginning of the text, stopping inside numbers, escapes and words; the empty
  // one is left out.
  for (size_t length = 1; length < text.size(); ++length) {
    EXPECT_THROW(JToken::Parse(text.substr(0, length)), JsonException) << length;
  }
}

TEST(JToken, DeepTextFailsWithoutRecursingPastTheLimit) {
  EXPECT_THROW(JToken::Parse(std::string(100000, '[')), JsonException);
  // These brackets are balanced, so nothing but the depth can make the text fail. The limit has to
  // act while reading, before the nesting uses up the stack.
  EXPECT_THROW(JToken::Parse(std::string(100000, '[') + std::string(100000, ']')), JsonException);
  const std::string deepest =
      std::string(JsonReader::MaxNestingDepth, '[') + std::string(JsonReader::MaxNestingDepth, ']');
  // Nesting of exactly the permitted depth still parses; the outermost array holds the one next
  // level.
  EXPECT_EQ(JToken::Parse(deepest)->Count(), 1);
}

}  // namespace
}  // namespace Zyn::Data::Json
