/*
 * Writes sample nodes to bytes and reads them back, to check that a graph of objects keeps its
 * values and its shape and that damaged bytes raise an error. The node type covers text, optional,
 * list, map, vector, enum, shared pointer and Any members, each registered for reflection. One
 * test writes a graph through a shared pointer, the other a single node by value.
 */
#include "core/binary_serializer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/maths/vector3.h"

namespace Sample {

enum class Mood { Calm, Busy };
REFLECT_ENUM(Mood, Calm, Busy);

struct Node {
  std::string name;
  std::optional<std::string> note;
  std::vector<int> values;
  std::map<std::string, float> weights;
  Core::Vector3 where;
  Mood mood = Mood::Calm;
  std::shared_ptr<Node> next;
  std::shared_ptr<Node> again;
  Core::Any extra;
  REFLECT(Node);
};

void Describe(Core::TypeBuilder<Node>& type) {
  type.Name("Node", "Sample")
      .Field("name", &Node::name)
      .Field("note", &Node::note)
      .Field("values", &Node::values)
      .Field("weights", &Node::weights)
      .Field("where", &Node::where)
      .Field("mood", &Node::mood)
      .Field("next", &Node::next)
      .Field("again", &Node::again)
      .Field("extra", &Node::extra);
}

}  // namespace Sample

namespace Core {
namespace {

TEST(BinarySerializer, RoundTripsAGraphWithSharedValuesAndCycles) {
  auto first = std::make_shared<Sample::Node>();
  first->name = "first";
  first->note = "中文";
  first->values = {1, -2, 3};
  first->weights = {{"a", 0.5f}, {"b", 2}};
  first->where = {1, 2, 3};
  first->mood = Sample::Mood::Busy;
  first->extra = std::string("kept");
  auto second = std::make_shared<Sample::Node>();
  second->name = "second";
  first->next = second;
  // The same node hangs from both members, so reading has to give one object with two owners, not
  // two equal copies.
  first->again = second;
  second->next = first;  // a cycle

  const std::vector<uint8_t> bytes = BinarySerializer::Serialize(first);
  auto read = BinarySerializer::Deserialize<std::shared_ptr<Sample::Node>>(bytes);
  EXPECT_EQ(read->name, "first");
  EXPECT_EQ(read->note, "中文");
  EXPECT_EQ(read->values, (std::vector<int>{1, -2, 3}));
  EXPECT_EQ(read->weights.at("b"), 2);
  EXPECT_EQ(read->where, (Vector3{1, 2, 3}));
  EXPECT_EQ(read->mood, Sample::Mood::Busy);
  EXPECT_EQ(read->extra.Get<std::string>(), "kept");
  ASSERT_TRUE(read->next);
  EXPECT_EQ(read->next, read->again);
  EXPECT_EQ(read->next->next, read);
  read->next->next.reset();  // break the cycle so that the graph is freed
  // The written graph holds a cycle of its own, whose shared pointers would keep both nodes alive.
  second->next.reset();
}

TEST(BinarySerializer, DamagedDataRaisesAndNeverReadsPastTheEnd) {
  Sample::Node node;
  node.name = "x";
  node.values = {1, 2};
  const std::vector<uint8_t> bytes = BinarySerializer::Serialize(node);
  // Tries each length from 0 up to one byte short of the whole, so a cut inside any value has to
  // raise.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    EXPECT_THROW(BinarySerializer::Deserialize(std::span(bytes.data(), cut)), SerializationError) << cut;
  }
  std::vector<uint8_t> flipped = bytes;
  // Inverts one byte and keeps the length, so the error has to come from the content and not from
  // a short buffer.
  flipped[12] ^= 0xFF;
  EXPECT_THROW(BinarySerializer::Deserialize(flipped), SerializationError);
  EXPECT_EQ(BinarySerializer::Deserialize<Sample::Node>(bytes).values, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace Core
