/*
 * Checks the wrapped sum that a load component computes while frames run.
 */
#include "util/low_performace.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Zyn::Test {
namespace {

TEST(LowPerformace, AddsItsCountEachFrameWrappingIn32Bits) {
  ::Testing::TestEngine engine;
  LowPerformace& load = Engine::SceneObject::Create("Load").AddComponent<LowPerformace>();
  load.Count = 100'000;  // 4,999,950,000 wraps to 704,982,704
  // After two frames the sum is still that of one run over 0 to 99,999, not twice as much.
  engine.Frames(2);
  EXPECT_EQ(load.Sum(), 704'982'704);
}

}  // namespace
}  // namespace Zyn::Test
