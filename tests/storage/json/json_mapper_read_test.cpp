/*
 * Checks how JSON text becomes typed values through JsonMapper::ToObject. The sample types
 * describe their members to the reflection layer, and the mapper finds the target of a JSON name
 * through those descriptions. The tests go from single scalars over round trips, objects and
 * dictionaries to empty, damaged and very deep text, comparing either the value or the kind of
 * exception. Importers are registered on JsonMapper itself, not on an object, so the test that
 * adds some also removes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/guid.h"
#include "core/maths/vector3.h"
#include "core/text/decimal.h"
#include "core/text/number_text.h"
#include "core/time/date_time.h"
#include "core/type_builder.h"
#include "engine/render/texture.h"
#include "storage/json/json_ignore.h"
#include "storage/json/json_mapper.h"

namespace JsonReadSample {

// None takes -1, so Ready is 0 and Start is 1. The text 1 must therefore give Start, and the
// dictionary key "-1" must give None.
enum class Phase { None = -1, Ready, Start };
REFLECT_ENUM(Phase, None, Ready, Start);

struct Scalars {
  int I = 0;
  int64_t L = 0;
  int16_t H = 0;
  uint8_t B = 0;
  uint32_t U = 0;
  uint64_t UL = 0;
  float F = 0;
  double D = 0;
  Core::Decimal M;
  bool Flag = false;
  char16_t C = 0;
  // Starts with text, as N below starts with 5, so that reading null, which must empty them, shows
  // as a change.
  std::string S = "old";
  std::optional<std::string> OS;
  std::optional<int> N = 5;
  Phase E = Phase::Ready;
  Core::Vector3 V;
  Core::Any Anything;
  bool operator==(const Scalars&) const = default;
};
// The names given here serve as the JSON names and also as the keys for FindField in the scalar
// test, so each member in that test's table must be listed here.
void Describe(Core::TypeBuilder<Scalars>& type) {
  type.Name("Scalars", "JsonReadSample")
      .Field("I", &Scalars::I)
      .Field("L", &Scalars::L)
      .Field("H", &Scalars::H)
      .Field("B", &Scalars::B)
      .Field("U", &Scalars::U)
      .Field("UL", &Scalars::UL)
      .Field("F", &Scalars::F)
      .Field("D", &Scalars::D)
      .Field("M", &Scalars::M)
      .Field("Flag", &Scalars::Flag)
      .Field("C", &Scalars::C)
      .Field("S", &Scalars::S)
      .Field("OS", &Scalars::OS)
      .Field("N", &Scalars::N)
      .Field("E", &Scalars::E)
      .Field("V", &Scalars::V)
      .Field("Anything", &Scalars::Anything);
}

// The defaults 1 and 2 differ from zero and from the 7 and 8 in Node, so a test can tell where the
// value of a left-out name came from.
struct Point {
  int x = 1;
  int y = 2;
  bool operator==(const Point&) const = default;
};
void Describe(Core::TypeBuilder<Point>& type) {
  type.Name("Point", "JsonReadSample").Field("x", &Point::x).Field("y", &Point::y);
}

class Node {
 public:
  virtual ~Node() = default;
  std::string Name;
  std::vector<std::shared_ptr<Node>> Children;
  Point Where{7, 8};
  std::map<std::string, int> Counts;
  int Ignored = 4;
  int Score() const { return score_; }
  void SetScore(int value) { score_ = value; }
  int Fixed() const { return 42; }
  REFLECT(Node);

 private:
  int score_ = 0;
};
// Mark applies to the entry added just before it, here Ignored.
void Describe(Core::TypeBuilder<Node>& type) {
  type.Name("Node", "JsonReadSample")
      .Property("Score", &Node::Score, &Node::SetScore)
      .Property("Fixed", &Node::Fixed)
      .Field("Name", &Node::Name)
      .Field("Children", &Node::Children)
      .Field("Where", &Node::Where)
      .Field("Counts", &Node::Counts)
      .Field("Ignored", &Node::Ignored)
      .Mark(Zyn::Data::Json::JsonIgnore{});
}

struct Numbers {
  double D = 0;
  float F = 0;
  uint64_t UL = 0;
  int64_t L = 0;
  Core::Decimal M;
  bool operator==(const Numbers&) const = default;
};
void Describe(Core::TypeBuilder<Numbers>& type) {
  type.Name("Numbers", "JsonReadSample")
      .Field("D", &Numbers::D)
      .Field("F", &Numbers::F)
      .Field("UL", &Numbers::UL)
      .Field("L", &Numbers::L)
      .Field("M", &Numbers::M);
}

struct Stamped {
  Core::DateTime Time;
  Core::Guid Id;
  std::shared_ptr<Engine::Texture> Picture;
};
void Describe(Core::TypeBuilder<Stamped>& type) {
  type.Name("Stamped", "JsonReadSample")
      .Field("Time", &Stamped::Time)
      .Field("Id", &Stamped::Id)
      .Field("Picture", &Stamped::Picture);
}

}  // namespace JsonReadSample

namespace Zyn::Data::Json {
namespace {

using namespace JsonReadSample;

enum class Fails { No, Json, Overflow, Format, Index, Argument };

TEST(JsonMapperRead, ConvertsScalarsIntoMembers) {
  struct Case {
    const char* member;
    const char* json;
    Core::Any expected;  // the member's value afterwards, when `fails` is No
    Fails fails = Fails::No;
  };
  // Two kinds of refusal are kept apart. A number of the wrong form raises JsonException, even 3.0
  // for an int, while a whole number outside the member's range raises OverflowError: 300 is above
  // the 255 of uint8_t, -40000 below the -32768 of int16_t. For a vector, "1,2" has too few parts
  // and gives the index error, while "1,x,2" has a part that is no number and gives the format
  // error.
  const Case cases[] = {
      {"F", "1.5", 1.5f},
      {"F", "3", 3.0f},
      {"I", "3.0", {}, Fails::Json},
      {"I", "\"3\"", {}, Fails::Json},
      {"I", "null", {}, Fails::Json},
      {"B", "200", uint8_t{200}},
      {"B", "300", {}, Fails::Overflow},
      {"H", "-40000", {}, Fails::Overflow},
      {"U", "4000000000", uint32_t{4000000000}},
      {"U", "-1", {}, Fails::Overflow},
      {"L", "5", int64_t{5}},
      {"L", "9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"D", "0.1", 0.1},  // from the digits, not the float 0.1 widened
      {"D", "7", 7.0},
      {"D", "1e300", 1e300},
      {"UL", "3000000000", uint64_t{3000000000}},
      {"UL", "18446744073709551615", std::numeric_limits<uint64_t>::max()},
      {"UL", "-1", {}, Fails::Overflow},
      {"UL", "18446744073709551616", {}, Fails::Overflow},
      {"UL", "1.5", {}, Fails::Json},
      {"M", "1.50", Core::Decimal::Parse("1.50")},
      {"M", "12345678901234567890", Core::Decimal::Parse("12345678901234567890")},
      {"Flag", "true", true},
      {"C", "\"\\u00e9\"", char16_t{0xE9}},
      {"C", "\"ab\"", {}, Fails::Format},
      {"S", "null", std::string()},
      {"OS", "null", std::optional<std::string>()},
      {"OS", "\"x\"", std::optional<std::string>("x")},
      {"N", "null", std::optional<int>()},
      {"N", "6", std::optional<int>(6)},
      {"E", "1", Phase::Start},
      {"E", "7", Phase(7)},  // a number that names no member
      {"E", "\"Ready\"", {}, Fails::Argument},
      {"V", "\"1.5, 0 ,2.25\"", Core::Vector3{1.5f, 0, 2.25f}},
      {"V", "\"1,2\"", {}, Fails::Index},
      {"V", "\"1,x,2\"", {}, Fails::Format},
      {"Anything", "\"t\"", Core::Any(std::string("t"))},
      {"Anything", "2.5", Core::Any(2.5f)},
  };
  const Core::Type& type = Core::Type::Of<Scalars>();
  for (const Case& c : cases) {
    const std::string json = std::string("{\"") + c.member + "\":" + c.json + "}";
    // Put off into a lambda so that a failing row can run it inside EXPECT_THROW and a good row
    // can keep its result.
    const auto read = [&] { return JsonMapper::ToObject<Scalars>(json); };
    switch (c.fails) {
      case Fails::No: {
        const Scalars value = read();
        const Core::Any got = type.FindField(c.member)->GetValue(&value);
        // Anything is itself a Core::Any, so reflection hands back an Any inside an Any, and one
        // layer comes off before comparing. The std::string makes the name comparison go by
        // content, not by pointer.
        EXPECT_TRUE(c.member == std::string("Anything") ? got.Get<Core::Any>() == c.expected : got == c.expected)
            << json;
        break;
      }
      case Fails::Json: EXPECT_THROW(read(), JsonException) << json; break;
      case Fails::Overflow: EXPECT_THROW(read(), Core::OverflowError) << json; break;
      case Fails::Format: EXPECT_THROW(read(), Core::FormatError) << json; break;
      case Fails::Index: EXPECT_THROW(read(), Core::IndexOutOfRangeError) << json; break;
      case Fails::Argument: EXPECT_THROW(read(), Core::ArgumentError) << json; break;
    }
  }
  try {
    JsonMapper::ToObject<Scalars>(R"({"I":3.5})");
  } catch (const JsonException& error) {
    EXPECT_STREQ(error.what(), "Can't assign value '3.5' (type Single) to type Int32");
  }
}

TEST(JsonMapperRead, WhatWasWrittenReadsBack) {
  const Numbers numbers[] = {
      {0.1, 0.1f, std::numeric_limits<uint64_t>::max(), std::numeric_limits<int64_t>::min(),
       Core::Decimal::Parse("1.50")},
      {1.0 / 3, 1.0f / 3, 9223372036854775808u, -1, Core::Decimal::Parse("-79228162514264337593543950335")},
      {1e300, 3.4e38f, 0, 0, Core::Decimal::Parse("0.0000000000000000000000000001")},
      {-2.5e-300, 1e-30f, 1, 1, Core::Decimal()},
  };
  // D and F are compared with their written text and not with the original: 1.0 / 3 is written as
  // 0.333333333333333, which reads back as a slightly different double.
  for (const Numbers& written : numbers) {
    const std::string json = JsonMapper::ToJson(written);
    const Numbers read = JsonMapper::ToObject<Numbers>(json);
    // Doubles and floats keep the 15 and 7 digits that were written.
    EXPECT_EQ(read.D, std::stod(Core::DoubleToString(written.D))) << json;
    EXPECT_EQ(read.F, std::stof(Core::FloatToString(written.F))) << json;
    EXPECT_EQ(read.UL, written.UL) << json;
    EXPECT_EQ(read.L, written.L) << json;
    EXPECT_EQ(read.M, written.M) << json;
    EXPECT_EQ(read.M.Scale(), written.M.Scale()) << json;
  }
}

TEST(JsonMapperRead, DateTimesIdentifiersAndPicturesTravelAsStrings) {
  Stamped written;
  written.Time = Core::DateTime(2026, 12, 18, 13, 50, 56, 789);
  written.Id = Core::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  written.Picture = std::make_shared<Engine::Texture>(3, 2);
  written.Picture->SetPixel32(2, 1, {10, 20, 30, 40});
  const std::string json = JsonMapper::ToJson(written);
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this prefix. The picture is compared by its first letters here and by its pixels after reading
  // back.
  EXPECT_EQ(
      json.rfind(R"({"Time":"12/18/2026 13:50:56","Id":"0f8fad5b-d9cb-469f-a165-70867728950e","Picture":"iVBOR)", 0),
      0u)
      << json;

  const Stamped read = JsonMapper::ToObject<Stamped>(json);
  // The 789 milliseconds are gone, because the written text stops at the seconds.
  EXPECT_EQ(read.Time, Core::DateTime(2026, 12, 18, 13, 50, 56));
  EXPECT_EQ(read.Id, written.Id);
  ASSERT_TRUE(read.Picture);
  EXPECT_EQ(read.Picture->Width(), 3);
  EXPECT_EQ(read.Picture->Height(), 2);
  EXPECT_EQ(read.Picture->GetPixels32(), written.Picture->GetPixels32());

  // A text that is no image still gives a texture, of 1 x 1.
  for (const char* text : {"bm90IGFuIGltYWdl", "not Base64!"}) {
    // One text is well-formed Base64 and the other holds characters outside that alphabet; both
    // must end in the same fallback. A bad time or identifier, further down, is an error instead.
    const auto blank = JsonMapper::ToObject<Stamped>(std::string(R"({"Picture":")") + text + "\"}").Picture;
    ASSERT_TRUE(blank) << text;
    EXPECT_EQ(blank->Width(), 1) << text;
  }
  EXPECT_THROW(JsonMapper::ToObject<Stamped>(R"({"Time":"yesterday"})"), Core::FormatError);
  EXPECT_THROW(JsonMapper::ToObject<Stamped>(R"({"Id":"0f8fad5b"})"), Core::FormatError);
}

TEST(JsonMapperRead, BuildsObjectsListsAndDictionaries) {
  // Three names in this text must not be stored: Fixed has no setter, Ignored is marked, and
  // Unknown matches no member. The nested value of Unknown has to be skipped whole, or Where and
  // the names after it would be misread.
  const auto node = JsonMapper::ToObject<std::shared_ptr<Node>>(
      R"({"Name":"root","Score":5,"Fixed":1,"Ignored":9,"Unknown":{"a":[[1],{"b":[]}]},"Where":{"x":3},
          "Children":[{"Name":"leaf","Children":[]},null],"Counts":{"Count":2,"b":3}})");
  ASSERT_TRUE(node);
  EXPECT_EQ(node->Name, "root");
  EXPECT_EQ(node->Score(), 5);
  EXPECT_EQ(node->Ignored, 4);
  // A member object is made new: what the text leaves out has the default of its type, not of the member.
  EXPECT_EQ(node->Where, (Point{3, 2}));
  ASSERT_EQ(node->Children.size(), 2u);
  EXPECT_EQ(node->Children[0]->Name, "leaf");
  EXPECT_EQ(node->Children[1], nullptr);
  // Every name of a dictionary is an entry, also one that a dictionary class would have as a member.
  EXPECT_EQ(node->Counts, (std::map<std::string, int>{{"Count", 2}, {"b", 3}}));

  // An enum key may be a member's name or its number as text. An enum value is stricter: the
  // scalar test expects an ArgumentError for "Ready".
  EXPECT_EQ((JsonMapper::ToObject<std::map<Phase, int>>(R"({"Start":1,"-1":2})")),
            (std::map<Phase, int>{{Phase::Start, 1}, {Phase::None, 2}}));
  EXPECT_EQ((JsonMapper::ToObject<std::map<int, std::string>>(R"({"1":"a"," 2":"b"})")),
            (std::map<int, std::string>{{1, "a"}, {2, "b"}}));
  // A repeated key is an error; neither the first nor the last value wins.
  EXPECT_THROW((JsonMapper::ToObject<std::map<std::string, int>>(R"({"a":1,"a":2})")), Core::DuplicateKeyError);
  // Keys in their text forms, as the writer gives them.
  const Core::Guid id = Core::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ((JsonMapper::ToObject<std::map<Core::Guid, int>>(JsonMapper::ToJson(std::map<Core::Guid, int>{{id, 1}}))),
            (std::map<Core::Guid, int>{{id, 1}}));
  EXPECT_EQ((JsonMapper::ToObject<std::map<Core::DateTime, int>>(R"({"12/18/2026 01:50:56":1})")),
            (std::map<Core::DateTime, int>{{Core::DateTime(2026, 12, 18, 1, 50, 56), 1}}));
  EXPECT_EQ((JsonMapper::ToObject<std::map<Core::Decimal, int>>(R"({"1.50":1})")).begin()->first.ToString(), "1.50");
  // A fixed-size array accepts fewer elements and has 0 in the rest, but more elements than it has
  // room for are refused.
  EXPECT_EQ((JsonMapper::ToObject<std::array<int, 3>>("[1,2]")), (std::array<int, 3>{1, 2, 0}));
  EXPECT_THROW((JsonMapper::ToObject<std::array<int, 1>>("[1,2]")), JsonException);
  EXPECT_EQ(JsonMapper::ToObject<std::vector<bool>>("[true,false]"), (std::vector<bool>{true, false}));
  EXPECT_THROW(JsonMapper::ToObject<Point>("[1]"), JsonException);
  EXPECT_THROW(JsonMapper::ToObject<std::vector<int>>("{}"), JsonException);

  // With the type given at run time the result comes in an Any. For Node that holds a shared
  // pointer to the object, not the object itself.
  const Core::Any made = JsonMapper::ToObject(Core::Type::Of<Node>(), R"({"Name":"n"})");
  ASSERT_TRUE(made.Is<std::shared_ptr<Node>>());
  EXPECT_EQ(made.Get<std::shared_ptr<Node>>()->Name, "n");
}

// What empty text gives depends on whether the target can be null: a pointer becomes null, a
// runtime type gives an empty Any, and a plain int or Point raises an exception.
TEST(JsonMapperRead, EmptyTextIsNull) {
  EXPECT_EQ(JsonMapper::ToObject<std::shared_ptr<Node>>(""), nullptr);
  EXPECT_FALSE(JsonMapper::ToObject(Core::Type::Of<Point>(), " /* nothing */ ").HasValue());
  try {
    JsonMapper::ToObject<int>("");
    ADD_FAILURE();
  } catch (const JsonException& error) {
    EXPECT_STREQ(error.what(), "Can't assign null to an Instance of type Int32");
  }
  EXPECT_THROW(JsonMapper::ToObject<Point>(""), JsonException);
}

TEST(JsonMapperRead, ReadsOnlyTheFirstValue) {
  // The reader looks one symbol past the first value. A bracket is a symbol it knows, so the
  // second list is simply left unread; x can't begin a symbol and raises the error.
  EXPECT_EQ(JsonMapper::ToObject<std::vector<int>>("[1] [2]"), (std::vector<int>{1}));
  EXPECT_THROW(JsonMapper::ToObject<std::vector<int>>("[1]x"), JsonException);
  JsonReader reader(R"({"x":5,"z":1})");
  // Turns an unknown name from something to skip into an error. Point has a member x, so the
  // failure comes at z.
  reader.SkipNonMembers = false;
  try {
    JsonMapper::ToObject<Point>(reader);
    ADD_FAILURE();
  } catch (const JsonException& error) {
    EXPECT_STREQ(error.what(), "The type JsonReadSample.Point doesn't have the property 'z'");
  }
}

TEST(JsonMapperRead, TakesTruncatedGarbledAndDeepTextWithJsonException) {
  const std::string good =
      R"({"Name":"a\u00e9","Score":-3,"Where":{"x":1,"y":2},"Children":[{"Name":"b"}],"Counts":{"k":1},"U":[1.5e3,true,null]})";
  ASSERT_NO_THROW(JsonMapper::ToObject<std::shared_ptr<Node>>(good));
  const char garbage[] = {'{', '}', '[', ']', '"', ',', ':', '\\', 'x', '0', '\0', '\xC3'};
  for (size_t i = 0; i < good.size(); ++i) {
    // The empty prefix is left out because it reads as null and doesn't throw. Each longer one
    // lacks at least the closing brace of the outer object, so it must.
    if (i > 0) {
      EXPECT_THROW(JsonMapper::ToObject<std::shared_ptr<Node>>(good.substr(0, i)), JsonException) << i;
    }
    for (char c : garbage) {
      std::string garbled = good;
      garbled[i] = c;
      try {
        // Some replacements still leave readable text, for example a 1 changed to 0, so no
        // exception is demanded. One that isn't a Core::Error would leave the try block and fail
        // the test.
        JsonMapper::ToObject<std::shared_ptr<Node>>(garbled);
      } catch (const Core::Error&) {
        // JsonException, or a conversion error of the garbled value; never a crash.
      }
    }
  }
  // The long run of opening brackets comes at the top, inside an unknown member and inside a real
  // list member. Whichever check stops it first, the caller must see a JsonException.
  for (const std::string& deep : {std::string(100000, '['), R"({"Unknown":)" + std::string(100000, '{'),
                                  std::string(R"({"Children":)") + std::string(100000, '[')}) {
    EXPECT_THROW(JsonMapper::ToObject<std::shared_ptr<Node>>(deep), JsonException);
  }
}

TEST(JsonMapperRead, ARegisteredImporterComesAfterTheExactKind) {
  // Makes a Point whose x is the length of the text, so "abc" gives {3, 0}. An object in the same
  // list is still read member by member and gives {4, 2}, with y at its default.
  JsonMapper::RegisterImporter<std::string, Point>([](const std::string& text) { return Point{int(text.size()), 0}; });
  // Would turn the 5 below into 0 if it were used, but an int read for an int is stored directly.
  JsonMapper::RegisterImporter<int32_t, int32_t>([](int32_t) { return 0; });
  EXPECT_EQ((JsonMapper::ToObject<std::vector<Point>>(R"(["abc",{"x":4}])")), (std::vector<Point>{{3, 0}, {4, 2}}));
  EXPECT_EQ(JsonMapper::ToObject<std::vector<int>>("[5]"), (std::vector<int>{5}));
  // Registration would otherwise last into later tests of the same process. Afterwards a string
  // must no longer convert to Point.
  JsonMapper::UnRegisterImporters();
  EXPECT_THROW(JsonMapper::ToObject<std::vector<Point>>(R"(["abc"])"), JsonException);
}

}  // namespace
}  // namespace Zyn::Data::Json
