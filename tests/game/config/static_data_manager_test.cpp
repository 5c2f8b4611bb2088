/*
 * Follows a table from CSV text to typed rows: the parser splits and types the cells,
 * ParseCSVToDict fills a WordRow for each data line, and the store loads such tables from content
 * files for lookup by row class or by table name. A table opens with a header line, a line of
 * column types and a comment line, and data starts on the fourth. Each test creates its TestEngine
 * first, and the log that it collects is checked at the end.
 */
#include <gtest/gtest.h>

#include "core/type_builder.h"
#include "engine/assets/resources.h"
#include "game/config/csv_parser.h"
#include "game/config/static_data_manager.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

class WordRow : public StaticData {
 public:
  // The defaults differ from what an empty cell would give, so a test can tell a field that was
  // never set from one that was.
  int id = 0;
  std::string name = "none";
  float weight = -1;
  bool on = true;
  REFLECT(WordRow);
};
void Describe(Core::TypeBuilder<WordRow>& type) {
  type.Name("WordRow", "Sample")
      .Base<StaticData>()
      .Field("id", &WordRow::id)
      .Field("name", &WordRow::name)
      .Field("weight", &WordRow::weight)
      .Field("on", &WordRow::on);
}

std::map<int, std::shared_ptr<StaticData>> Rows(std::string_view text) {
  return DataParser::ParseCSVToDict<WordRow>(*CSV::Parser::Run(text, ','));
}
// A missing key or a row of another class throws, which fails the test instead of returning a bad
// reference. The result is valid only as long as the map holds the row.
const WordRow& Row(const std::map<int, std::shared_ptr<StaticData>>& rows, int key) {
  return dynamic_cast<const WordRow&>(*rows.at(key));
}

TEST(CsvTest, LinesCellsAndQuotes) {
  Testing::TestEngine engine;
  // The second text uses CRLF and has no final line end, yet must give the same rows.
  for (const char* text :
       {"id,name\nint,string\ncomment\n1,\"a,b\"\n2,c\n", "id,name\r\nint,string\r\ncomment\r\n1,\"a,b\"\r\n2,c"}) {
    const auto rows = Rows(text);
    ASSERT_EQ(rows.size(), 2u) << text;
    EXPECT_EQ(Row(rows, 1).name, "a,b");
    EXPECT_EQ(Row(rows, 2).name, "c");
  }
  // Not a key column: keys are line indexes; a quoted line feed stays in its cell; a final separator adds no cell.
  const auto byIndex = Rows("Id,name,weight,on\nint,string,float,bool\nx\n7,\"two\nlines\",2.5,1\n3,\n9,z,,0\n");
  ASSERT_EQ(byIndex.size(), 3u);
  EXPECT_EQ(Row(byIndex, 0).name, "two\nlines");
  EXPECT_FLOAT_EQ(Row(byIndex, 0).weight, 2.5f);
  EXPECT_TRUE(Row(byIndex, 0).on);
  // The line has no name cell, so the default stays. In the next row the weight cell is present
  // but empty, and it is read as 0 instead of keeping -1.
  EXPECT_EQ(Row(byIndex, 1).name, "none");
  EXPECT_FLOAT_EQ(Row(byIndex, 2).weight, 0);
  EXPECT_FALSE(Row(byIndex, 2).on);

  // Type names are matched regardless of case, and an empty third line still counts as the comment
  // line.
  const auto content = CSV::Parser::Run("a,b\nINT,String\n\n1,x\n", ',');
  ASSERT_EQ(content->Length(), 1);
  EXPECT_EQ((*content)[0]["b"]->To<std::string>(), "x");
  EXPECT_EQ((*content)[0][0].To<int32_t>(), 1);
  EXPECT_EQ((*content)[0].GetHeaders(), (std::vector<std::string>{"a", "b"}));
  // Cells keep the type of their column: an int is not turned into text on request.
  EXPECT_THROW((*content)[0][0].To<std::string>(), Core::InvalidCastError);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(CsvTest, BadTablesRaiseAndRepeatedKeysKeepTheFirst) {
  Testing::TestEngine engine;
  EXPECT_THROW(CSV::Parser::Run("a\nwhatever\nc\n1\n", ','), Core::FormatError);
  EXPECT_THROW(CSV::Parser::Run("a\nint\nc\nx\n", ','), Core::FormatError);
  EXPECT_THROW(CSV::Parser::Run("a\nint\nc\n1,2\n", ','), Core::FormatError);
  EXPECT_THROW(Rows("id,name\nint,int\nc\n1,2\n"), Core::InvalidCastError);
  // A blank data line is not skipped but raises an error.
  EXPECT_THROW(Rows("id,name\nint,string\nc\n\n"), Core::FormatError);
  const auto rows = Rows("id,name\nint,string\nc\n5,first\n5,second\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Row(rows, 5).name, "first");
  EXPECT_NE(engine.LogText().find("重复的key = 5"), std::string::npos);
}

TEST(CsvTest, TheStoreKeepsTablesByRowClass) {
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  engine.DataFolder().Write("content/CSV/words.csv", "id,name\nint,string\nc\n3,three\n");
  Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
  StaticDataManager& store = StaticDataManager::Instance();
  // Before loading, lookups by row class or count answer null and 0, whereas GetDict throws for an
  // unknown table.
  EXPECT_EQ(store.GetDictData<WordRow>(3), nullptr);
  EXPECT_EQ(store.getDictCount("words"), 0);
  store.LoadCSV<WordRow>("words");
  EXPECT_EQ(store.GetDictData<WordRow>(3)->name, "three");
  EXPECT_EQ(store.GetDictData<WordRow>(4), nullptr);
  // A row class can be loaded this way only once. LoadCSVMul still accepts the same file
  // afterwards, and its one row is then counted under the table name.
  EXPECT_THROW(store.LoadCSV<WordRow>("words"), Core::InvalidOperationError);
  store.LoadCSVMul<WordRow>("words");
  EXPECT_EQ(store.getDictCount("words"), 1);
  EXPECT_THROW(store.GetDict("nothing"), Core::KeyNotFoundError);
  EXPECT_EQ(engine.Errors(), 1) << engine.LogText();  // the missing key
}

}  // namespace
