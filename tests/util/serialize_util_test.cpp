/*
 * Writes object graphs to binary files and reads them back, and deep-copies them in memory. Both
 * paths must preserve shared and cyclic references, so the tests use two crates that point at each
 * other. Such a ring keeps itself alive through its shared pointers, so each test cuts it before
 * leaving.
 */
#include "util/serialize_util.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "support/paths.h"

namespace Sample::Serialized {

// Covers text, list, map and a pointer to its own type, the last being what allows cycles.
struct Crate {
  std::string label;
  std::vector<int> counts;
  std::map<std::string, double> prices;
  std::shared_ptr<Crate> next;
  REFLECT(Crate);
};

void Describe(Core::TypeBuilder<Crate>& type) {
  type.Name("Crate", "Sample.Serialized")
      .Field("label", &Crate::label)
      .Field("counts", &Crate::counts)
      .Field("prices", &Crate::prices)
      .Field("next", &Crate::next);
}

}  // namespace Sample::Serialized

namespace Zyn::Util {
namespace {

using Sample::Serialized::Crate;

// Gives first -> second -> first. The caller has to reset one link, or the reference counts never
// reach zero.
std::shared_ptr<Crate> Ring() {
  auto first = std::make_shared<Crate>();
  first->label = "first 箱";
  first->counts = {1, 2, 3};
  first->prices = {{"a", 0.25}};
  first->next = std::make_shared<Crate>();
  first->next->label = "second";
  first->next->next = first;
  return first;
}

TEST(SerializeUtil, FilesHoldAWholeGraph) {
  Testing::TemporaryFolder folder;
  const std::string path = folder / "crates.bin";
  // Leftover bytes of a longer old file would corrupt the new content, so writing must truncate.
  folder.Write("crates.bin", "an older, longer file that the new graph replaces entirely");
  auto ring = Ring();
  SerializeUtil::SerializaBinary(path, ring);

  const auto read = SerializeUtil::DeserializenBinary<std::shared_ptr<Crate>>(path);
  ASSERT_TRUE(read && *read);
  EXPECT_EQ((*read)->label, "first 箱");
  EXPECT_EQ((*read)->counts, ring->counts);
  // Pointer identity is compared: two steps along the read graph must lead back to the same
  // object, not to an equal copy.
  EXPECT_EQ((*read)->next->next, *read);
  ring->next->next.reset();  // breaks the cycles so that the graphs are freed
  (*read)->next->next.reset();

  SerializeUtil::SerializaBinary(path, ring);
  // A readable file whose root has another type gives an empty result, while damaged content and a
  // missing file throw.
  EXPECT_FALSE(SerializeUtil::DeserializenBinary<std::string>(path));  // another root
  folder.Write("junk.bin", "SIB1 and nothing sensible");
  EXPECT_THROW(SerializeUtil::DeserializenBinary<int>(folder / "junk.bin"), Core::SerializationError);
  EXPECT_THROW(SerializeUtil::DeserializenBinary<int>(folder / "missing.bin"), Core::FileNotFoundError);
}

TEST(ObjectUtil, DeepCopiesShareNothing) {
  auto ring = Ring();
  auto copy = ObjectUtil::DeepCopy(ring);
  ASSERT_NE(copy, ring);
  EXPECT_EQ(copy->label, ring->label);
  // The copy's ring closes on the copy itself and not on the original.
  EXPECT_EQ(copy->next->next, copy);
  copy->counts.push_back(4);
  EXPECT_EQ(ring->counts.size(), 3u);
  ring->next->next.reset();
  copy->next->next.reset();

  const Crate plain{"plain", {5}, {}, nullptr};
  // A plain value can be copied as well, without a shared pointer around it.
  EXPECT_EQ(ObjectUtil::DeepCopy(plain).counts, std::vector<int>{5});
}

}  // namespace
}  // namespace Zyn::Util
