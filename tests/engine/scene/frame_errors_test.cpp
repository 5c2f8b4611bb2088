/*
 * Checks that an exception thrown by a frame hook is logged with its object and component names
 * while the frames go on. A fixture engine steps four frames by hand, and the component throws in
 * its second one.
 */
#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

class Faulty : public Behaviour {
 public:
  void OnFrame() override {
    ++frames;
    // The count goes up before the throw, so the failing call is counted too.
    if (frames == 2) throw InvalidOperationError("broken on purpose");
  }
  int frames = 0;
  REFLECT(Faulty);
};
void Describe(TypeBuilder<Faulty>& type) { type.Name("Faulty").Base<Behaviour>(); }

TEST(FrameLoop, AHookThatThrowsIsLoggedWithItsObjectAndTheFrameGoesOn) {
  Testing::TestEngine engine;
  const int64_t start = Environment::UtcNowTicks();
  Faulty& faulty = SceneObject::Create("gear").AddComponent<Faulty>();
  engine.Frames(4);
  EXPECT_EQ(faulty.frames, 4);
  ASSERT_EQ(engine.Errors(), 1);
  EXPECT_NE(engine.LogText().find("InvalidOperationError: broken on purpose (in gear, Faulty)"), std::string::npos)
      << engine.LogText();
  // The wall clock moves with hand-stepped time.
  EXPECT_NEAR(double(Environment::UtcNowTicks() - start), 4.0 * Environment::TicksPerSecond / 60, 4);
}

}  // namespace
}  // namespace Engine
