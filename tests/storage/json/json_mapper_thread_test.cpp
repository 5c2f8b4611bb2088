// Runs under ThreadSanitizer too: the test names carry "Thread".
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/type_builder.h"
#include "storage/json/json_mapper.h"

namespace JsonThreadSample {

struct Entry {
  int Id = 0;
  std::string Text;
  std::vector<double> Values;
};
void Describe(Core::TypeBuilder<Entry>& type) {
  type.Name("Entry", "JsonThreadSample")
      .Field("Id", &Entry::Id)
      .Field("Text", &Entry::Text)
      .Field("Values", &Entry::Values);
}

// A type first met on the worker threads, so that the member caches fill while they race.
struct Late {
  int A = 0;
  float B = 0;
};
void Describe(Core::TypeBuilder<Late>& type) {
  type.Name("Late", "JsonThreadSample").Field("A", &Late::A).Field("B", &Late::B);
}

struct Marker {
  int Value = 0;
};

}  // namespace JsonThreadSample

namespace Zyn::Data::Json {
namespace {

using namespace JsonThreadSample;

TEST(JsonMapperThread, ConvertsOnWorkersWhileImportersAndExportersChange) {
  std::atomic<bool> stop{false};
  std::atomic<int> failures{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([t, &stop, &failures] {
      for (int i = 0; i < 300; ++i) {
        const Entry entry{t * 1000 + i, "worker " + std::to_string(t), {0.1 * i, -1.5}};
        const std::string json = JsonMapper::ToJson(entry, i % 2 == 0);
        const Entry read = JsonMapper::ToObject<Entry>(json);
        if (read.Id != entry.Id || read.Text != entry.Text || read.Values.size() != 2) ++failures;
        const Late late = JsonMapper::ToObject<Late>(R"({"A":7,"B":3})");
        if (late.A != 7 || late.B != 3 || JsonMapper::ToJson(late) != R"({"A":7,"B":3.0})") ++failures;
      }
      stop = true;
    });
  }
  // Registration runs while the workers convert; the tables it changes concern types they do not use.
  while (!stop) {
    JsonMapper::RegisterImporter<std::string, Marker>([](const std::string& text) { return Marker{int(text.size())}; });
    JsonMapper::RegisterExporter<Marker>([](const Marker& m, JsonWriter& writer) { writer.Write(m.Value); });
    JsonMapper::UnRegisterImporters();
    JsonMapper::UnRegisterExporters();
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace Zyn::Data::Json
