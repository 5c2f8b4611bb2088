/*
 * Checks the text that JsonMapper::ToJson produces from C++ values. The sample types describe
 * their members to the reflection layer, and the expected strings fix which of them are written,
 * in what order and in what form. Further tests cover pretty printing, a writer supplied by the
 * caller, refused values and the depth limit. Exporters are registered on JsonMapper itself and
 * outlast the call that uses them, so the test that adds some removes them again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/guid.h"
#include "core/maths/color.h"
#include "core/maths/quaternion.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/text/decimal.h"
#include "core/time/date_time.h"
#include "core/type_builder.h"
#include "storage/json/json_ignore.h"
#include "storage/json/json_mapper.h"

namespace JsonWriteSample {

// As a value an enum is written as its number, as a dictionary key by its name: the value C gives
// 2, the key B gives "B".
enum class Small : uint8_t { A, B, C };
REFLECT_ENUM(Small, A, B, C);
enum class Wide : uint64_t { Low = 1, High = 0x8000000000000000 };
REFLECT_ENUM(Wide, Low, High);
// The 64 bits of the value are written as an unsigned number, so -1 comes out as
// 18446744073709551615, which is 2^64 - 1.
enum class Signed64 : int64_t { Minus = -1 };
REFLECT_ENUM(Signed64, Minus);

struct Spot {
  int Area = 0;
  Core::Vector3 Pos;
  bool operator==(const Spot&) const = default;
};
void Describe(Core::TypeBuilder<Spot>& type) {
  type.Name("Spot", "JsonWriteSample").Field("Area", &Spot::Area).Field("Pos", &Spot::Pos);
}

// Holds a member for each rule about what gets written: a getter alone is written, a setter alone
// is not, and a static field counts like any other unless it is marked as ignored.
class Record {
 public:
  int Count = 3;
  bool Flag = false;
  std::vector<Spot> Items{{1, {1.5f, 0, 2.25f}}};
  int Hidden = 9;
  static inline int Shared = 7;
  static inline int SharedIgnored = 8;
  std::string Label() const { return "L" + std::to_string(Count); }
  void SetSecret(int value) { Hidden = value; }
  REFLECT(Record);
};
// Mark applies to the entry just before it, so Hidden and SharedIgnored are left out while Shared
// stays.
void Describe(Core::TypeBuilder<Record>& type) {
  type.Name("Record", "JsonWriteSample")
      .Property("Label", &Record::Label)
      .WriteOnlyProperty("Secret", &Record::SetSecret)
      .Field("Count", &Record::Count)
      .Field("Flag", &Record::Flag)
      .Field("Items", &Record::Items)
      .Field("Hidden", &Record::Hidden)
      .Mark(Zyn::Data::Json::JsonIgnore{})
      .StaticField("Shared", &Record::Shared)
      .StaticField("SharedIgnored", &Record::SharedIgnored)
      .Mark(Zyn::Data::Json::JsonIgnore{});
}

class Base : public Core::Object {
 public:
  int Level = 1;
  REFLECT(Base);
};
void Describe(Core::TypeBuilder<Base>& type) { type.Name("Base", "JsonWriteSample").Field("Level", &Base::Level); }

// Next points to the same type, which gives the tests a chain of objects and also a cycle.
class Derived : public Base {
 public:
  std::string Name = "d";
  std::shared_ptr<Derived> Next;
  REFLECT(Derived);
};
void Describe(Core::TypeBuilder<Derived>& type) {
  type.Name("Derived", "JsonWriteSample").Base<Base>().Field("Name", &Derived::Name).Field("Next", &Derived::Next);
}

}  // namespace JsonWriteSample

namespace Zyn::Data::Json {
namespace {

using namespace JsonWriteSample;

TEST(JsonMapperWrite, WritesPropertiesThenFieldsLeavingOutIgnoredAndUnreadableOnes) {
  Record record;
  EXPECT_EQ(JsonMapper::ToJson(record),
            R"({"Label":"L3","Count":3,"Flag":false,"Items":[{"Area":1,"Pos":"1.5,0,2.25"}],"Shared":7})");
  Derived derived;
  derived.Next = std::make_shared<Derived>();
  derived.Next->Name = "e";
  // Own members before inherited ones, through a shared pointer too.
  EXPECT_EQ(JsonMapper::ToJson(derived), R"({"Name":"d","Next":{"Name":"e","Next":null,"Level":1},"Level":1})");
  EXPECT_EQ(JsonMapper::ToJson(std::make_shared<Derived>()), R"({"Name":"d","Next":null,"Level":1})");
}

TEST(JsonMapperWrite, WritesEachKindOfValue) {
  struct Case {
    Core::Any value;
    const char* json;
  };
  // Each value sits in a list, array or map because the writer refuses a lone one at the top.
  // Whole floats keep a decimal part, 3 giving 3.0, which sets them apart from ints. A bool is
  // true as a value but "True" as a key.
  const Case cases[] = {
      {std::vector<float>{3, 1e7f, 0.5f}, "[3.0,1E+07,0.5]"},
      {std::vector<double>{0.1, -2}, "[0.1,-2.0]"},
      {std::vector<int>{3}, "[3]"},
      {std::vector<int64_t>{-5000000000}, "[-5000000000]"},
      {std::vector<uint8_t>{200}, "[200]"},
      {std::vector<int8_t>{-5}, "[-5]"},
      {std::vector<int16_t>{-300}, "[-300]"},
      {std::vector<uint16_t>{65535}, "[65535]"},
      {std::vector<uint32_t>{4000000000}, "[4000000000]"},
      {std::vector<uint64_t>{std::numeric_limits<uint64_t>::max()}, "[18446744073709551615]"},
      {std::vector<bool>{true, false}, "[true,false]"},
      {std::vector<char16_t>{u'\u00E9'}, R"(["\u00E9"])"},
      {std::vector<std::string>{"a\"b"}, R"(["a\"b"])"},
      {std::vector<std::optional<std::string>>{std::nullopt, "x"}, R"([null,"x"])"},
      {std::vector<std::optional<int>>{std::nullopt, 4}, "[null,4]"},
      {std::vector<std::shared_ptr<Spot>>{nullptr}, "[null]"},
      {std::vector<Core::Any>{Core::Any(), 1, "t"}, R"([null,1,"t"])"},
      {std::array<int, 2>{1, 2}, "[1,2]"},
      {std::map<int, std::string>{{1, "a"}, {2, "b"}}, R"({"1":"a","2":"b"})"},
      {std::map<Small, int>{{Small::B, 1}}, R"({"B":1})"},
      {std::map<float, int>{{1.5f, 1}}, R"({"1.5":1})"},
      {std::map<bool, int>{{true, 1}}, R"({"True":1})"},
      {std::map<std::string, std::vector<int>>{}, "{}"},
      {std::map<Core::DateTime, int>{{Core::DateTime(2026, 12, 18, 1, 50, 56), 1}}, R"({"12/18/2026 01:50:56":1})"},
      {std::map<Core::Decimal, int>{{Core::Decimal::Parse("1.50"), 1}}, R"({"1.50":1})"},
      {std::vector<Small>{Small::C}, "[2]"},
      {std::vector<Wide>{Wide::High}, "[9223372036854775808]"},
      {std::vector<Signed64>{Signed64::Minus}, "[18446744073709551615]"},
      {std::vector<Core::Decimal>{Core::Decimal::Parse("1.50"), Core::Decimal(100)}, "[1.50,100]"},
      {std::vector<Core::Vector2>{{1, -2.5f}}, R"(["1,-2.5"])"},
      {std::vector<Core::Quaternion>{{0, 0, 0, 1}}, R"(["0,0,0,1"])"},
      {std::vector<Core::Color>{{1, 0.5f, 0.25f, 1}}, R"(["1,0.5,0.25,1"])"},
      // To the second, in 24 hours; the kind is lost.
      {std::vector<Core::DateTime>{Core::DateTime(2026, 12, 18, 1, 50, 56, 789, Core::DateTimeKind::Utc),
                                   Core::DateTime(2026, 1, 2, 23, 5, 0)},
       R"(["12/18/2026 01:50:56","01/02/2026 23:05:00"])"},
      {std::vector<Core::Guid>{Core::Guid::Parse("{0F8FAD5B-D9CB-469F-A165-70867728950E}")},
       R"(["0f8fad5b-d9cb-469f-a165-70867728950e"])"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonMapper::ToJson(c.value), c.json) << c.json;
}

TEST(JsonMapperWrite, PrettyTextAndTheCallersWriter) {
  Spot spot{2, {}};
  // Pos gets one space of padding so that its colon lines up with that of Area.
  EXPECT_EQ(JsonMapper::ToJson(spot, true), "{\n\t\"Area\" : 2,\n\t\"Pos\"  : \"0,0,0\"\n}");
  JsonWriter writer;
  // The caller opens and closes the array, and the mapper adds its values in between. In the
  // overload that takes a type, a null object is written as null and isn't an error.
  writer.WriteArrayStart();
  JsonMapper::ToJson(spot, writer);
  JsonMapper::ToJson(Core::Type::Of<Spot>(), nullptr, writer);
  writer.WriteArrayEnd();
  EXPECT_EQ(writer.Text(), R"([{"Area":2,"Pos":"0,0,0"},null])");
}

TEST(JsonMapperWrite, Failures) {
  try {
    // A null pointer is refused as the top value, whereas inside a list it is written as null.
    JsonMapper::ToJson(std::shared_ptr<Record>());
    ADD_FAILURE();
  } catch (const Core::ArgumentNullError& error) {
    EXPECT_EQ(error.Parameter(), "obj");
  }
  EXPECT_THROW(JsonMapper::ToJson(Core::Any()), Core::ArgumentNullError);
  // The writer takes no lone value at the top.
  EXPECT_THROW(JsonMapper::ToJson(3), JsonException);
  // JSON numbers have no form for NaN, so it is refused.
  EXPECT_THROW(JsonMapper::ToJson(std::vector<double>{std::nan("")}), JsonException);
  // A failed call leaves nothing behind for the next one.
  EXPECT_EQ(JsonMapper::ToJson(std::vector<int>{1}), "[1]");
}

TEST(JsonMapperWrite, LimitsNestingToAHundredLevels) {
  // Builds the given number of lists, one inside the other. It starts from one empty list and
  // wraps it lists - 1 times, so nested(2) is written as [[]].
  auto nested = [](int lists) {
    Core::Any value = std::vector<Core::Any>{};
    for (int i = 1; i < lists; ++i) value = std::vector<Core::Any>{value};
    return value;
  };
  // With 101 lists the innermost is 100 steps below the outermost, which is still allowed; one
  // more is an error.
  EXPECT_EQ(JsonMapper::ToJson(nested(101)), std::string(101, '[') + std::string(101, ']'));
  try {
    JsonMapper::ToJson(nested(102));
    ADD_FAILURE();
  } catch (const JsonException& error) {
    EXPECT_STREQ(error.what(), "Max allowed object depth reached while trying to export from type List<Object>");
  }
  // A cycle ends in the same error instead of running away.
  auto loop = std::make_shared<Derived>();
  loop->Next = loop;
  EXPECT_THROW(JsonMapper::ToJson(loop), JsonException);
  // Breaks the cycle, or the object would keep itself alive through its own shared pointer.
  loop->Next = nullptr;
}

TEST(JsonMapperWrite, ARegisteredExporterComesFirstForItsExactType) {
  JsonMapper::RegisterExporter<Core::Vector3>(
      [](const Core::Vector3& v, JsonWriter& writer) { writer.Write(static_cast<double>(v.x)); });
  // An int takes its built-in form before exporters count, so Area stays 1 and "never" doesn't
  // appear.
  JsonMapper::RegisterExporter<int>([](int, JsonWriter& writer) { writer.Write("never"); });
  EXPECT_EQ(JsonMapper::ToJson(Spot{1, {4, 5, 6}}), R"({"Area":1,"Pos":4.0})");
  // Without the exporter Vector3 goes back to its string form, and later tests in the process see
  // no trace of it.
  JsonMapper::UnRegisterExporters();
  EXPECT_EQ(JsonMapper::ToJson(Spot{1, {4, 5, 6}}), R"({"Area":1,"Pos":"4,5,6"})");
}

}  // namespace
}  // namespace Zyn::Data::Json
