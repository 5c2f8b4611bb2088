/*
 * Checks the text layout helpers and the forgiving wrappers of JsonUtil against two small
 * reflected records. One test lays out compact JSON, lays it out twice and merges it back to one
 * line; the other counts logged exceptions while the wrappers meet null pointers and malformed
 * text.
 */
#include "storage/json/json_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/system/log.h"

namespace JsonUtilSample {

struct Item {
  int Area = 0;
  std::string Pos;
  bool operator==(const Item&) const = default;
};
void Describe(Core::TypeBuilder<Item>& type) {
  type.Name("Item", "JsonUtilSample").Field("Area", &Item::Area).Field("Pos", &Item::Pos);
}

struct Save {
  std::string Time = "12/18/2026 01:50:56";
  int Count = 3;
  bool Flag = false;
  // The commas inside Pos must survive layout, which may break lines only at commas outside quoted
  // text.
  std::vector<Item> Items{{1, "1.5,0,2.25"}, {2, "-3,0,4.125"}};
};
// The order of the Field calls is the order of the members in the expected text.
void Describe(Core::TypeBuilder<Save>& type) {
  type.Name("Save", "JsonUtilSample")
      .Field("Time", &Save::Time)
      .Field("Count", &Save::Count)
      .Field("Flag", &Save::Flag)
      .Field("Items", &Save::Items);
}

}  // namespace JsonUtilSample

namespace Zyn::Data::Json {
namespace {

using namespace JsonUtilSample;

// Counts the exceptions logged while it lives.
class LoggedErrors {
 public:
  LoggedErrors() {
    Engine::Log::SetWritesStandardError(false);
    token_ = Engine::Log::AddHook([this](const Engine::LogEntry& entry) {
      if (entry.kind == Engine::LogKind::Exception) ++count_;
    });
  }
  // The hook holds this, so it must go before count_ does.
  ~LoggedErrors() { Engine::Log::RemoveHook(token_); }
  int Count() const { return count_; }

 private:
  Engine::Log::HookToken token_;
  int count_ = 0;
};

TEST(JsonUtil, FormatLaysOutWithTabs) {
  struct Case {
    const char* compact;
    const char* formatted;
  };
  // A comma breaks the line only when a quoted text follows it outside a string: "x","y" is split,
  // [1,2] is not. In "x\\" the second backslash is itself escaped, so the quote after it closes
  // the string.
  const Case cases[] = {
      {R"({"a":1,"b":{"c":2}})", "{\n\t\"a\":1,\n\t\"b\":{\n\t\t\"c\":2\n\t}\n}"},
      {R"(["x","y",{"z":1}])", "[\"x\",\n\"y\",{\n\t\"z\":1\n}]"},
      {R"({"a":{},"b":1})", "{\n\t\"a\":{\n},\n\"b\":1}"},
      {R"({"a":"x\\","b":"q,"})", "{\n\t\"a\":\"x\\\\\",\n\t\"b\":\"q,\"\n}"},
      {R"({"a":"say \"{\",\"","b":[1,2]})", "{\n\t\"a\":\"say \\\"{\\\",\\\"\",\n\t\"b\":[1,2]\n}"},
      {"", ""},
      {"not json,\"at\" all}", "not json,\n\"at\" all}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonUtil::Format(c.compact), c.formatted) << c.compact;
    // Laying out text that is already laid out must change nothing.
    EXPECT_EQ(JsonUtil::Format(JsonUtil::Format(c.compact)), c.formatted) << c.compact;
  }
  const std::string compact = JsonMapper::ToJson(Save{});
  const std::string formatted = JsonUtil::Format(compact);
  EXPECT_EQ(formatted,
            "{\n\t\"Time\":\"12/18/2026 01:50:56\",\n\t\"Count\":3,\n\t\"Flag\":false,\n\t\"Items\":[{\n\t\t\"Area\":1,"
            "\n\t\t\"Pos\":\"1.5,0,2.25\"\n\t},{\n\t\t\"Area\":2,\n\t\t\"Pos\":\"-3,0,4.125\"\n\t}]\n}");
  // Merging drops white space outside strings only, so "x y" keeps its blank.
  EXPECT_EQ(JsonUtil::MergeOneLine(formatted), compact);
  EXPECT_EQ(JsonUtil::MergeOneLine("{ \"a\" : \"x y\" ,\n\t\"b\":[1, 2] }"), R"({"a":"x y","b":[1,2]})");
}

TEST(JsonUtil, WrappersLogErrorsAndReturnTheFallback) {
  LoggedErrors logged;
  EXPECT_EQ(JsonUtil::ToJson(Save{}, true), JsonUtil::Format(JsonMapper::ToJson(Save{})));
  EXPECT_EQ(JsonUtil::ToJson(std::shared_ptr<Save>()), std::nullopt);
  EXPECT_EQ(JsonUtil::ToJson(std::shared_ptr<Save>(), false, "{}"), "{}");
  // One entry for each null pointer; the successful call adds none.
  EXPECT_EQ(logged.Count(), 2);

  // Count 9 can only come from the fallback, as a default Save has 3.
  EXPECT_EQ(JsonUtil::ToObject<Save>("not json", Save{"t", 9}).Count, 9);
  EXPECT_EQ(JsonUtil::ToObject<int>("", 4), 4);
  EXPECT_EQ(logged.Count(), 4);
  // A result that is null is no failure.
  EXPECT_EQ(JsonUtil::ToObject<std::shared_ptr<Save>>("", std::make_shared<Save>()), nullptr);
  EXPECT_EQ(JsonUtil::ToObject<Save>(R"({"Count":5})").Count, 5);
  EXPECT_EQ(JsonUtil::ToObject(Core::Type::Of<Save>(), "[", Core::Any(1)), Core::Any(1));
  // Only the unclosed "[" adds to the four entries before.
  EXPECT_EQ(logged.Count(), 5);
}

}  // namespace
}  // namespace Zyn::Data::Json
