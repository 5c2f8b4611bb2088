// Layer masks, indices and names, and the layer shortcuts of scene objects.
#include "extensions/layer_mask_extension.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "extensions/scene_object_extension.h"
#include "support/frames.h"

namespace Zyn::Extension {
namespace {

using namespace LayerMaskExtension;

// A mask counts as positive only when it is above zero as a signed int. Zero has no bit to report,
// and a mask with bit 31 set is negative, so 0x80000100 gives -1 although bit 8 is set too.
TEST(LayerMaskExtension, GetLayerIndexGivesTheHighestBitOfAPositiveMask) {
  struct Case {
    int mask;
    int expected;
  };
  const std::vector<Case> cases = {{1 << 8, 8}, {(1 << 1) | (1 << 3), 3}, {1, 0},   {0x7fffffff, 30},
                                   {0, -1},     {int(0x80000000), -1},    {-1, -1}, {int(0x80000100), -1}};
  for (const Case& c : cases) {
    // The recorder is built anew for each case, so its count is 1 after a failed lookup and 0
    // after a good one, with nothing carried over.
    Testing::LoggedErrors errors;
    EXPECT_EQ(GetLayerIndex(c.mask), c.expected) << c.mask;
    EXPECT_EQ(errors.Count(), c.expected < 0 ? 1 : 0) << c.mask;
    if (c.expected < 0) {
      EXPECT_EQ(errors.Messages().at(0), "Get LayerMask Index Error");
    }
  }
}

TEST(LayerMaskExtension, ContainsTestsABitTakenModulo32) {
  struct Case {
    int mask;
    int index;
    bool expected;
  };
  // Index 37 modulo 32 is 5, so it finds bit 5, and -1 wraps round to bit 31.
  const std::vector<Case> cases = {{1 << 5, 5, true},      {1 << 5, 4, false},          {1 << 5, 37, true},
                                   {-1, 31, true},         {int(0x80000000), 31, true}, {int(0x80000000), -1, true},
                                   {0x7fffffff, 31, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Contains(c.mask, c.index), c.expected) << c.mask << " " << c.index;
    // The overload on two masks takes the index first and the mask second, the reverse of the int
    // form.
    EXPECT_EQ(Contains(LayerMask(c.index), LayerMask(c.mask)), c.expected) << "an index held in a mask";
  }
  EXPECT_EQ(Inverse(0x0f).value, int(0xfffffff0));
}

TEST(LayerMaskExtension, NamesAndMasks) {
  // The position in the array is the layer's bit number, and a slot left empty counts as unnamed.
  std::array<std::string, 32> names;
  names[0] = "Default";
  names[4] = "Water";
  names[8] = "Rubbish";
  names[31] = "Top";
  LayerMask::SetLayerNames(names);

  EXPECT_EQ(NameToMask({"Water", "Rubbish"}).value, (1 << 4) | (1 << 8));
  EXPECT_EQ(NameToMask({"Water", "NoSuchLayer"}).value, 1 << 4) << "an unknown name adds no bit";
  EXPECT_EQ(NameToMask(std::vector<std::string>{"Top"}).value, int(0x80000000));
  EXPECT_EQ(NameToMask("Rubbish").value, 1 << 8);
  EXPECT_EQ(NameToMask({}).value, 0);
  EXPECT_EQ(AddToMask(1, {"Water"}).value, 1 | (1 << 4));
  // Starting from -1, with all 32 bits set, clearing bits 0 and 31 leaves 0x7ffffffe.
  EXPECT_EQ(RemoveFromMask(-1, std::vector<std::string>{"Default", "Top"}).value, 0x7ffffffe);

  EXPECT_EQ(MaskToNames((1 << 0) | (1 << 4) | (1 << 5)), (std::vector<std::string>{"Default", "Water"}))
      << "unnamed layers are skipped";
  EXPECT_EQ(MaskToNames(-1), (std::vector<std::string>{"Default", "Water", "Rubbish", "Top"}));
  EXPECT_EQ(MaskToString((1 << 0) | (1 << 4)), "Default, Water");
  EXPECT_EQ(MaskToString((1 << 0) | (1 << 4), "|"), "Default|Water");
  EXPECT_EQ(MaskToString(0), "");
}

TEST(SceneObjectExtension, LayerMasksSetAndTestTheObjectsLayer) {
  using namespace SceneObjectExtension;
  SceneObject& root = SceneObject::Create("root");
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&root.GetTransform());

  // The highest bit of the mask decides, so bits 2 and 6 give layer 6. The plain form leaves the
  // child on layer 0; only the recursive one reaches it.
  EXPECT_EQ(&SetLayer(root, LayerMask((1 << 2) | (1 << 6))), &root);
  EXPECT_EQ(root.Layer(), 6);
  EXPECT_EQ(child.Layer(), 0);
  EXPECT_EQ(&SetLayerRecursion(root, LayerMask((1 << 8) | (1 << 9))), &root);
  EXPECT_EQ(root.Layer(), 9);
  EXPECT_EQ(child.Layer(), 9);

  // The root is on layer 9 by now. The mask -1 includes that layer and 1 << 3 does not, which
  // separates "in all masks" from "in at least one".
  const std::vector<LayerMask> both = {1 << 9, -1};
  const std::vector<LayerMask> one = {1 << 9, 1 << 3};
  const std::vector<LayerMask> none = {1 << 3};
  EXPECT_TRUE(ContainLayer(root, LayerMask(1 << 9)));
  EXPECT_TRUE(ContainLayers(root, both));
  EXPECT_FALSE(ContainLayers(root, one));
  // With no masks given, the all-of test holds and the one-of test further down does not.
  EXPECT_TRUE(ContainLayers(root, {}));
  EXPECT_TRUE(ContainOneOfLayers(root, one));
  EXPECT_FALSE(ContainOneOfLayers(root, none));
  EXPECT_FALSE(ContainOneOfLayers(root, {}));
  root.SetLayer(31);
  EXPECT_TRUE(ContainLayer(root, LayerMask(-1))) << "layer 31 is found";

  Testing::LoggedErrors errors;
  // A zero mask resolves to index -1, which logs one error before the object refuses it by
  // throwing. The root must still be on layer 31 afterwards.
  EXPECT_THROW(SetLayerRecursion(root, LayerMask(0)), ArgumentOutOfRangeError) << "-1 is no layer for the object";
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(root.Layer(), 31);
}

}  // namespace
}  // namespace Zyn::Extension
