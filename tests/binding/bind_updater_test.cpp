// The updater's passes, its queue of joins and leaves, and its start-up hook.
#include <gtest/gtest.h>

#include <memory>

#include "binding/bind_updater.h"
#include "binding/register_binding_types.h"
#include "binding/runtime_value_binder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Zyn::DataBinding {
namespace {

/// Counts the polls of a polled source whose value hashes to 0, so that nothing is broadcast (which would read again).
struct Probe {
  int value = 0;
  int reads = 0;
  std::shared_ptr<RuntimeValueBinder<int>> binder;
  // The binder's delegate holds the address of this probe, so a probe must not be moved or copied,
  // and must not be polled after it is gone.
  explicit Probe(DataBinding::UpdateType step) {
    binder = std::make_shared<RuntimeValueBinder<int>>(DataContext::Default, "probe", Core::Delegate<int()>([this] {
                                                         ++reads;
                                                         return value;
                                                       }));
    binder->UpdateType = step;
  }
};

TEST(BindUpdater, TheStartupHookMakesOneHiddenKeptUpdater) {
  Testing::TestEngine engine;
  RegisterBindingTypes();
  // Registered twice on purpose: the hook must still lead to one updater.
  RegisterBindingTypes();
  Engine::Startup::Run(Engine::Startup::When::BeforeFirstScene);
  BindUpdater& updater = BindUpdater::Ins();
  EXPECT_EQ(&updater, &BindUpdater::Ins());
  EXPECT_EQ(updater.Owner().name, "BindUpdater");
  EXPECT_EQ(&updater.Owner().GetScene(), &Engine::Scene::Kept());
}

TEST(BindUpdater, EachStepPollsItsOwnBindersFromTheFramePassAfterBinding) {
  Testing::TestEngine engine;
  BindUpdater& updater = BindUpdater::Ins();
  Probe frame(UpdateType::Frame), late(UpdateType::LateFrame), fixed(UpdateType::FixedStep), none(UpdateType::None);
  // Bind only queues the joins here; the first frame pass applies them.
  for (Probe* probe : {&frame, &late, &fixed, &none}) probe->binder->Bind();

  // Late and fixed passes apply no pending joins.
  updater.OnLateFrame();
  updater.OnFixedStep();
  EXPECT_EQ(late.reads + fixed.reads, 0);

  // Applies the joins and polls in the same pass, so the frame binder is read at once while late
  // and fixed wait for their own passes.
  updater.OnFrame();
  EXPECT_EQ(frame.reads, 1);
  updater.OnLateFrame();
  updater.OnFixedStep();
  EXPECT_EQ(late.reads, 1);
  EXPECT_EQ(fixed.reads, 1);
  EXPECT_EQ(frame.reads, 1);
  // A binder with no step joins the updater like the others, but no pass reads it.
  EXPECT_TRUE(updater.IsPolled(*none.binder));
  engine.Frames(3);
  EXPECT_EQ(none.reads, 0);
  // One read from the pass called by hand and three from the engine's frames.
  EXPECT_EQ(frame.reads, 4);
}

TEST(BindUpdater, OfABindAndAnUnbindBeforeTheFramePassTheLaterHolds) {
  Testing::TestEngine engine;
  BindUpdater& updater = BindUpdater::Ins();
  Probe gone(UpdateType::Frame), back(UpdateType::Frame);
  gone.binder->Bind();
  // Both calls fall before the first frame pass, so the leave wins and the binder is never read.
  gone.binder->UnBind();
  back.binder->Bind();
  updater.OnFrame();
  // Here the join comes last, so the binder stays and each of the two frame passes reads it once.
  back.binder->UnBind();
  back.binder->Bind();
  updater.OnFrame();
  EXPECT_FALSE(updater.IsPolled(*gone.binder));
  EXPECT_TRUE(updater.IsPolled(*back.binder));
  EXPECT_EQ(gone.reads, 0);
  EXPECT_EQ(back.reads, 2);
}

TEST(BindUpdater, AnUnboundBinderAwaitingRemovalIsNotReadAndItsOwnerMayDropIt) {
  Testing::TestEngine engine;
  BindUpdater& updater = BindUpdater::Ins();
  auto probe = std::make_unique<Probe>(UpdateType::LateFrame);
  probe->binder->Bind();
  updater.OnFrame();
  probe->binder->UnBind();
  std::weak_ptr<DataBinder> watch = probe->binder;
  // The binder outlives the probe its delegate points to. A read in the late pass would touch
  // freed memory, which is why an unbound binder must be skipped even while it is still in the
  // list.
  probe.reset();          // the updater keeps its share until the next frame pass
  updater.OnLateFrame();  // stands in no context: reads nothing
  // The queued leave is applied here, which drops the last share of the binder.
  updater.OnFrame();
  EXPECT_TRUE(watch.expired());
}

TEST(BindUpdater, AFailingPollEndsThePassAndReachesTheLog) {
  Testing::TestEngine engine;
  auto failing = std::make_shared<RuntimeValueBinder<int>>(
      DataContext::Default, "k", Core::Delegate<int()>([]() -> int { throw Core::InvalidOperationError("poll"); }));
  failing->Bind();
  // The exception does not leave Frames; it ends up as an error in the log.
  engine.Frames(1);
  EXPECT_GE(engine.Errors(), 1);
  EXPECT_NE(engine.LogText().find("poll"), std::string::npos);
}

}  // namespace
}  // namespace Zyn::DataBinding
