// Mapping 5,000 small records to JSON text and back through reflection must cost at most three times what code
// written by hand against RapidJSON costs for the same records and the same text.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

#include "core/type_builder.h"
#include "storage/json/json_mapper.h"
#include "support/compare.h"

namespace {

struct Record {
  int Id = 0;
  std::string Name;
  float Score = 0;
  bool Active = false;
  std::vector<int> Tags;
  bool operator==(const Record&) const = default;  // a list of records in an Any compares them
};

void Describe(Core::TypeBuilder<Record>& type) {
  type.Name("Record", "Bench")
      .Field("Id", &Record::Id)
      .Field("Name", &Record::Name)
      .Field("Score", &Record::Score)
      .Field("Active", &Record::Active)
      .Field("Tags", &Record::Tags);
}

std::vector<Record> Records() {
  std::vector<Record> records(5000);
  for (int i = 0; i < int(records.size()); ++i) {
    records[size_t(i)] = {i, "record " + std::to_string(i), float(i) * 0.25f, i % 3 == 0, {i, i + 1, i * 2}};
  }
  return records;
}

void Mapped(benchmark::State& state) {
  const std::vector<Record> records = Records();
  for (auto _ : state) {
    const std::string text = Zyn::Data::Json::JsonMapper::ToJson(records);
    const auto read = Zyn::Data::Json::JsonMapper::ToObject<std::vector<Record>>(text);
    benchmark::DoNotOptimize(read.data());
  }
}

void HandWritten(benchmark::State& state) {
  const std::vector<Record> records = Records();
  for (auto _ : state) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const Record& record : records) {
      writer.StartObject();
      writer.Key("Id");
      writer.Int(record.Id);
      writer.Key("Name");
      writer.String(record.Name.data(), rapidjson::SizeType(record.Name.size()));
      writer.Key("Score");
      writer.Double(record.Score);
      writer.Key("Active");
      writer.Bool(record.Active);
      writer.Key("Tags");
      writer.StartArray();
      for (int tag : record.Tags) writer.Int(tag);
      writer.EndArray();
      writer.EndObject();
    }
    writer.EndArray();
    const std::string text(buffer.GetString(), buffer.GetSize());

    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    std::vector<Record> read;
    read.reserve(document.Size());
    for (const auto& value : document.GetArray()) {
      Record& record = read.emplace_back();
      record.Id = value["Id"].GetInt();
      record.Name.assign(value["Name"].GetString(), value["Name"].GetStringLength());
      record.Score = float(value["Score"].GetDouble());
      record.Active = value["Active"].GetBool();
      for (const auto& tag : value["Tags"].GetArray()) record.Tags.push_back(tag.GetInt());
    }
    benchmark::DoNotOptimize(read.data());
  }
}

}  // namespace

void Bench::Register() { Bench::Compare("storage/JsonMapper", Mapped, HandWritten, 3.0); }
