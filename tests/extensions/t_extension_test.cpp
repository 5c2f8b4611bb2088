/*
 * Copies a chain of two reflected objects and a map, then changes the source to show that the copy
 * shares nothing with it.
 */
#include "extensions/t_extension.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/type_builder.h"

namespace Sample {
struct Leaf {
  std::vector<int> values;
  std::shared_ptr<Leaf> next;
  REFLECT(Leaf);
};
void Describe(Core::TypeBuilder<Leaf>& type) {
  type.Name("Leaf", "Sample").Field("values", &Leaf::values).Field("next", &Leaf::next);
}
}  // namespace Sample

namespace Zyn::Extension {
namespace {

TEST(TExtension, DeepCopyIsIndependent) {
  auto tail = std::make_shared<Sample::Leaf>();
  tail->values = {3};
  auto head = std::make_shared<Sample::Leaf>();
  head->values = {1, 2};
  head->next = tail;
  const std::shared_ptr<Sample::Leaf> copy = TExtension::DeepCopy(head);
  ASSERT_NE(copy, head);
  // The linked object must be copied too; copying only the pointer would pass the check on head.
  ASSERT_NE(copy->next, tail);
  EXPECT_EQ(copy->values, (std::vector<int>{1, 2}));
  EXPECT_EQ(copy->next->values, (std::vector<int>{3}));
  // Changes the source after copying, so a vector shared between both would show the 4.
  tail->values.push_back(4);
  EXPECT_EQ(copy->next->values, (std::vector<int>{3}));

  const std::map<std::string, int> map{{"a", 1}};
  EXPECT_EQ(TExtension::DeepCopy(map), map);
  // A null pointer is refused and does not yield a null copy.
  EXPECT_THROW(TExtension::DeepCopy(std::shared_ptr<Sample::Leaf>()), Core::ArgumentNullError);
}

}  // namespace
}  // namespace Zyn::Extension
