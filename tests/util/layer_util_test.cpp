/*
 * Checks how layer names and layer indices become bit masks.
 */
#include "util/layer_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zyn::Util {
namespace {

TEST(LayerUtil, MakesMasksFromNamesAndIndices) {
  const std::vector<std::string> names{"Water", "UI"};
  // Water is layer 4 and UI is layer 5, so the mask is 16 + 32 = 48.
  EXPECT_EQ(LayerUtil::NameToMask(names), (1 << 4) | (1 << 5));
  EXPECT_EQ(LayerUtil::Create(names), (1 << 4) | (1 << 5));
  // A name that is no layer adds no bit.
  EXPECT_EQ(LayerUtil::NameToMask(std::vector<std::string>{"Nowhere"}), 0);
  EXPECT_EQ(LayerUtil::NameToMask(std::vector<std::string>{"Nowhere", "Default"}), 1);

  // Indices wrap modulo 32: 33 sets bit 1, and -1 below sets bit 31. With 31 and 0 this gives
  // 0x80000003.
  const std::vector<int> indices{33, 31, 0};
  EXPECT_EQ(LayerUtil::GetLayerMaskByIndex(indices), int(0x80000003u));
  EXPECT_EQ(LayerUtil::Create(std::vector<int>{-1}), int(0x80000000u));
  EXPECT_EQ(LayerUtil::Create(std::vector<int>{}), 0);
}

}  // namespace
}  // namespace Zyn::Util
