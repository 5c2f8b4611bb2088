// Mapping 5,000 small records to JSON text through reflection may cost at most 1.5 times what code written by hand
// against RapidJSON costs for the same records, and reading the same text back into records at most 1.3 times.
// nlohmann's JSON, used as one would use it (a document built, then dumped; parsed, then copied out), is timed
// beside the same references.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "storage/json/json_mapper.h"
#include "support/compare.h"

namespace {

// Times writing and reading apart, on one set of records that Records builds the same way each
// time. The write cases make a fresh string per iteration, and the read cases parse text that
// RapidText made before the clock started, so they all read the same bytes. Describe gives the
// mapper the field names that the hand-written code spells out itself. Agree checks that the
// mapper and the hand-written writer do equal work.
struct Record {
  int Id = 0;
  std::string Name;
  float Score = 0;
  bool Active = false;
  std::vector<int> Tags;
  bool operator==(const Record&) const = default;  // a list of records in an Any compares them
};

// RapidText writes the same keys in the same order, and Agree compares the two texts whole. A
// field added, renamed or moved here must change there too, and a new or changed name in both
// hand-written readers.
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
    // Scores are quarters, which a float holds exactly, so they come back from text unchanged.
    // Record 7 is 7, "record 7", 1.75, false and the tags 7, 8, 14.
    records[size_t(i)] = {i, "record " + std::to_string(i), float(i) * 0.25f, i % 3 == 0, {i, i + 1, i * 2}};
  }
  return records;
}

std::string RapidText(const std::vector<Record>& records) {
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
  // The buffer ends with this function, so the text is copied out, and that copy counts in the
  // time.
  return std::string(buffer.GetString(), buffer.GetSize());
}

// Expects an array of objects holding all five keys with these types, as RapidText writes; neither
// parse errors nor types are checked here.
std::vector<Record> RapidRecords(const std::string& text) {
  rapidjson::Document document;
  document.Parse(text.data(), text.size());
  std::vector<Record> read;
  // The root is the array itself, so its size is the record count and the list grows without
  // moving its records.
  read.reserve(document.Size());
  for (const auto& value : document.GetArray()) {
    Record& record = read.emplace_back();
    record.Id = value["Id"].GetInt();
    record.Name.assign(value["Name"].GetString(), value["Name"].GetStringLength());
    record.Score = float(value["Score"].GetDouble());
    record.Active = value["Active"].GetBool();
    for (const auto& tag : value["Tags"].GetArray()) record.Tags.push_back(tag.GetInt());
  }
  return read;
}

void MappedWrite(benchmark::State& state) {
  const std::vector<Record> records = Records();
  for (auto _ : state) {
    const std::string text = Zyn::Data::Json::JsonMapper::ToJson(records);
    // Keeps the text from being optimised away. It is also freed inside the loop, so its release
    // is timed, as in the other write cases.
    benchmark::DoNotOptimize(text.data());
  }
}

void HandWrittenWrite(benchmark::State& state) {
  const std::vector<Record> records = Records();
  for (auto _ : state) {
    const std::string text = RapidText(records);
    benchmark::DoNotOptimize(text.data());
  }
}

void NlohmannWrite(benchmark::State& state) {
  const std::vector<Record> records = Records();
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::array();
    for (const Record& record : records) {
      // Every inner pair starts with a string, which makes nlohmann take the outer braces as an
      // object and not as an array of arrays.
      document.push_back({{"Id", record.Id},
                          {"Name", record.Name},
                          {"Score", record.Score},
                          {"Active", record.Active},
                          {"Tags", record.Tags}});
    }
    // nlohmann::json sorts an object's keys, so each record here starts with Active and not Id.
    // That is no matter, since this text is timed but never compared.
    const std::string text = document.dump();
    benchmark::DoNotOptimize(text.data());
  }
}

void MappedRead(benchmark::State& state) {
  const std::string text = RapidText(Records());
  for (auto _ : state) {
    const auto read = Zyn::Data::Json::JsonMapper::ToObject<std::vector<Record>>(text);
    benchmark::DoNotOptimize(read.data());
  }
}

void HandWrittenRead(benchmark::State& state) {
  const std::string text = RapidText(Records());
  for (auto _ : state) {
    const std::vector<Record> read = RapidRecords(text);
    benchmark::DoNotOptimize(read.data());
  }
}

void NlohmannRead(benchmark::State& state) {
  const std::string text = RapidText(Records());
  for (auto _ : state) {
    const nlohmann::json document = nlohmann::json::parse(text);
    std::vector<Record> read;
    read.reserve(document.size());
    for (const auto& value : document) {
      Record& record = read.emplace_back();
      // The document is const, so the lookup cannot insert a missing key; each key must be there.
      record.Id = value["Id"].get<int>();
      record.Name = value["Name"].get<std::string>();
      record.Score = value["Score"].get<float>();
      record.Active = value["Active"].get<bool>();
      record.Tags = value["Tags"].get<std::vector<int>>();
    }
    benchmark::DoNotOptimize(read.data());
  }
}

// Both sides read what they wrote: the mapper's text is RapidJSON's, digit for digit, and reads back as the records.
void Agree(benchmark::State& state) {
  const std::vector<Record> records = Records();
  const std::string mapped = Zyn::Data::Json::JsonMapper::ToJson(records);
  const std::string rapid = RapidText(records);
  // The loop only runs the iteration the library expects; the checks below are the point of the
  // case.
  for (auto _ : state) benchmark::DoNotOptimize(mapped.data());
  if (mapped != rapid) state.SkipWithError("the mapper's text differs from RapidJSON's");
  // The mapper reads the hand-written text, and the defaulted comparison covers every field, Score
  // exactly.
  if (Zyn::Data::Json::JsonMapper::ToObject<std::vector<Record>>(rapid) != records) {
    state.SkipWithError("the records read back differ from those written");
  }
}

}  // namespace

void Bench::Register() {
  // One iteration is enough, as the checks run once after the loop.
  benchmark::RegisterBenchmark("storage/JsonAgrees", Agree)->Iterations(1);
  Bench::Compare("storage/JsonWrite", MappedWrite, HandWrittenWrite, 1.5);
  Bench::Peer("storage/JsonWrite/nlohmann", NlohmannWrite, HandWrittenWrite);
  Bench::Compare("storage/JsonRead", MappedRead, HandWrittenRead, 1.3);
  Bench::Peer("storage/JsonRead/nlohmann", NlohmannRead, HandWrittenRead);
}
