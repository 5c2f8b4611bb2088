/*
 * Checks the life of pooled scene objects: creation from a template, reuse, give-back, trimming
 * and clearing, and the manager that owns named pools. A pool keeps one list per template, and
 * each list counts its spawned and its idle instances separately. A given-back instance is
 * deactivated and moved under the list's parent, from where a later spawn can take it again. The
 * tests follow these moves through the counts, the names and the identity of the objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/routines/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "runtime/pool/pool_manager.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "util/rand_util.h"

namespace Zyn::Pool {
namespace {

class Coin : public Component {
 public:
  // Counts activations, which shows whether a reused instance was really switched off and on
  // again.
  int enables = 0;
  void OnEnable() override { ++enables; }
  REFLECT(Coin);
};
void Describe(TypeBuilder<Coin>& type) { type.Name("Coin", "Sample").Base<Component>(); }

class EntityPoolTest : public testing::Test {
 protected:
  EntityPoolTest() {
    Runtime::RegisterTypes();
    coin.AddComponent<Coin>();
    // Scale and rotation differ from the defaults on purpose, so that a test can see that spawning
    // does not carry them over from the template.
    coin.GetTransform().SetLocalScale({2, 2, 2});
    coin.GetTransform().SetLocalEulerAngles({0, 90, 0});
  }
  Testing::TestEngine engine;
  SceneObject& coin = SceneObject::Create("Coin", &Scene::Templates());
  SceneObject& holder = SceneObject::Create("holder");
  // Must come after holder, since members are initialised in order and the pool takes the holder's
  // transform.
  EntityPool pool{&holder.GetTransform()};
};

TEST_F(EntityPoolTest, NewInstancesAreNumberedAndReusedOnesKeepTheirNames) {
  SceneObject& first = pool.Spawn(coin);
  EXPECT_EQ(first.name, "Coin_1");
  EXPECT_EQ(pool.Spawn(coin).name, "Coin_2");
  EXPECT_EQ(pool.Spawn(coin).name, "Coin_3");
  EntityPoolList& list = pool[coin];
  EXPECT_EQ(list.SpawnTemplatesCount(), 3);
  pool.DeSpawn(&first);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_EQ(first.GetTransform().Parent(), &holder.GetTransform());
  EXPECT_EQ(list.DeSpawnTemplatesCount(), 1);

  // The sequence is rehearsed first: one draw is thrown away and the second is kept in next. After
  // reseeding, the reuse must take exactly that first draw for the following one to match; none or
  // two would shift it.
  Util::RandUtil::SetRandSeed(5);
  Util::RandUtil::RandInt(0, 1);
  const int next = Util::RandUtil::RandInt(0, 1000);
  Util::RandUtil::SetRandSeed(5);
  EXPECT_EQ(&pool.Spawn(coin), &first);
  EXPECT_EQ(first.name, "Coin_1");
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_EQ(Util::RandUtil::RandInt(0, 1000), next) << "a reuse takes one draw";
  EXPECT_EQ(list.AllTemplatesCount(), 3);
}

TEST_F(EntityPoolTest, InstancesArePlacedWithUnitScaleAndNoLocalRotation) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  Coin* spawned = pool.Spawn<Coin>(coin, &parent.GetTransform(), {1, 2, 3});
  ASSERT_NE(spawned, nullptr);
  Transform& transform = spawned->GetTransform();
  EXPECT_EQ(transform.Parent(), &parent.GetTransform());
  EXPECT_EQ(transform.LocalPosition(), (Vector3{1, 2, 3})) << "a position under a parent is local";
  EXPECT_EQ(transform.LocalScale(), Vector3::one);
  EXPECT_EQ(transform.LocalRotation(), Quaternion::identity);

  pool.DeSpawn(spawned);
  Coin* again = pool.Spawn<Coin>(coin, nullptr, {4, 5, 6});
  EXPECT_EQ(again, spawned);
  // The previous parent is not kept: the give-back moved the instance under the holder, and a
  // spawn without a parent leaves it there. The position is then a world position.
  EXPECT_EQ(transform.Parent(), &holder.GetTransform()) << "without a parent it stays under the list's parent";
  EXPECT_EQ(transform.Position(), (Vector3{4, 5, 6}));
  // One activation came from the first spawn and one from the reuse.
  EXPECT_EQ(again->enables, 2);
}

TEST_F(EntityPoolTest, PoolsIgnoreForeignAndIdleInstancesWhileListsTakeAnyIn) {
  SceneObject& stranger = SceneObject::Create("stranger");
  pool.DeSpawn(&stranger);
  EXPECT_TRUE(stranger.ActiveSelf());
  SceneObject& spawned = pool.Spawn(coin);
  pool.DeSpawn(&spawned);
  // The second give-back finds the instance already idle and is ignored; otherwise it would be
  // listed twice and could be handed out to two users.
  pool.DeSpawn(&spawned);
  EXPECT_EQ(pool[coin].DeSpawnTemplatesCount(), 1);
  // Unlike the pool, a list accepts an object it did not create. The stranger becomes idle there,
  // and the pool then reports that it contains it.
  pool[coin].DeSpawn(stranger);
  EXPECT_FALSE(stranger.ActiveSelf());
  EXPECT_EQ(pool[coin].DeSpawnTemplatesCount(), 2);
  EXPECT_TRUE(pool.Contains(&stranger));
  EXPECT_THROW(pool.Spawn(Ref<SceneObject>()), ArgumentNullError);
}

TEST_F(EntityPoolTest, DestroyedInstancesAreDroppedAndNeverHandedOut) {
  SceneObject& a = pool.Spawn(coin);
  SceneObject& b = pool.Spawn(coin);
  pool.DeSpawn(&a);
  pool.DeSpawn(&b);
  const Ref<SceneObject> survivor(&b);
  // The object is destroyed while idle, so the list still has an entry for it when the next spawn
  // looks for something to reuse.
  DestroyImmediate(a);
  for (int i = 0; i < 3; ++i) {
    SceneObject& spawned = pool.Spawn(coin);
    EXPECT_FALSE(Engine::IsDestroyed(spawned));
    // The survivor is the only idle instance left, so it must come first whatever is drawn. The
    // other two spawns have to create new objects.
    if (i == 0) {
      EXPECT_EQ(Ref<SceneObject>(&spawned), survivor);
    }
  }
  EXPECT_EQ(pool[coin].SpawnTemplatesCount(), 3);
  EXPECT_EQ(pool[coin].DeSpawnTemplatesCount(), 0);
}

TEST_F(EntityPoolTest, PreLoadCreatesOnlyTheShortfall) {
  std::vector<SceneObject*> two = pool.SpawnList(coin, nullptr, 2);
  for (SceneObject* instance : two) pool.DeSpawn(instance);
  int spawns = 0;
  // Two idle instances exist already, so three are created to reach five. The callback still runs
  // five times, as the reused ones are spawned too, and all five end up idle.
  pool.PreLoad(coin, 5, nullptr, [&](SceneObject&) { ++spawns; });
  EXPECT_EQ(spawns, 5);
  EXPECT_EQ(pool[coin].DeSpawnTemplatesCount(), 5);
  EXPECT_EQ(pool[coin].SpawnTemplatesCount(), 0);
  // An empty template is ignored here, while Spawn throws for it.
  pool.PreLoad(Ref<SceneObject>(), 5);
  EXPECT_TRUE(pool.SpawnList(coin, nullptr, 0).empty());
}

TEST_F(EntityPoolTest, PreLoadAsyncWaitsAfterTheFirstAndEveryIntervalthInstance) {
  auto shared = std::make_shared<EntityPool>(&holder.GetTransform());
  Behaviour& host = holder.AddComponent<Behaviour>();
  // The interval of 10 is larger than the 3 instances, so only the wait after the first applies.
  // The routine runs up to that wait as soon as it is started, which leaves one instance spawned
  // before any frame.
  RoutineHandle three = host.StartRoutine(shared->PreLoadAsync(coin, 3, nullptr, 10));
  EXPECT_EQ((*shared)[coin].SpawnTemplatesCount(), 1) << "the first instance, then a wait";
  engine.Frames(1);
  EXPECT_EQ((*shared)[coin].DeSpawnTemplatesCount(), 1);
  engine.Frames(1);
  EXPECT_TRUE(three.IsDone());
  EXPECT_EQ((*shared)[coin].DeSpawnTemplatesCount(), 3);
  // With nothing to load the routine finishes at once, without waiting for a frame.
  EXPECT_TRUE(host.StartRoutine(shared->PreLoadAsync(coin, 0)).IsDone());
}

TEST_F(EntityPoolTest, LimitsClampAndTrimOneInstanceAFrameIdleFirst) {
  // Any negative limit is stored as -1, while 0 is kept as a limit of its own. The destroy
  // interval has a floor of 0.1 s.
  pool.SetMaxTemplates(-5);
  EXPECT_EQ(pool.MaxTemplates(), -1);
  pool.SetMaxTemplates(0);
  EXPECT_EQ(pool.MaxTemplates(), 0);
  pool.SetAutoDestroyInterval(0);
  EXPECT_FLOAT_EQ(pool.AutoDestroyInterval(), 0.1f);

  std::vector<SceneObject*> four = pool.SpawnList(coin, nullptr, 4);
  pool.DeSpawn(four[0]);
  pool.DeSpawn(four[1]);
  pool.SetMaxTemplates(2);
  // Four instances against a limit of 2 leave two to remove, one per update, and the third round
  // must remove nothing more. The idle pair goes first, so the spawned ones survive.
  for (int frame = 0; frame < 3; ++frame) {
    pool.Update(1.0f / 60);
    engine.Frames(1);
  }
  EXPECT_EQ(pool[coin].DeSpawnTemplatesCount(), 0);
  EXPECT_EQ(pool[coin].SpawnTemplatesCount(), 2);
  EXPECT_FALSE(Engine::IsDestroyed(*four[2]));
}

TEST_F(EntityPoolTest, TimedDestructionTakesOneInstanceAnInterval) {
  pool.Set(-1, true, 1);
  pool.SpawnList(coin, nullptr, 3);
  // 130 updates of 1/60 s make about 2.17 s, enough for two intervals of 1 s, so one of three
  // instances remains. They were never given back, so spawned instances are taken as well.
  for (int frame = 0; frame < 130; ++frame) pool.Update(1.0f / 60);
  engine.Frames(1);
  EXPECT_EQ(pool[coin].AllTemplatesCount(), 1);
}

TEST_F(EntityPoolTest, ParentsAndClearing) {
  SceneObject& other = SceneObject::Create("other");
  // This list is made before the parent changes and keeps the holder. Only lists made afterwards,
  // such as the one for Gem, get the new parent; a null parent is ignored.
  EntityPoolList& before = pool[coin];
  pool.SetParent(nullptr);
  EXPECT_EQ(pool.Parent(), &holder.GetTransform());
  pool.SetParent(&other.GetTransform());
  SceneObject& gem = SceneObject::Create("Gem", &Scene::Templates());
  EXPECT_EQ(pool[gem].Parent.Get(), &other.GetTransform());
  EXPECT_EQ(before.Parent.Get(), &holder.GetTransform());

  pool.Spawn(coin);
  pool.Spawn(coin);
  pool.Clear(false);
  // Numbering starts again at 1 because clearing discards the list that held the count.
  EXPECT_EQ(pool.Spawn(coin).name, "Coin_1");
}

TEST_F(EntityPoolTest, TheManagerMakesNamedPoolsUnderItsObject) {
  PoolManager* manager = PoolManager::Ins();
  ASSERT_NE(manager, nullptr);
  EntityPool& game = manager->Item("Game");
  EXPECT_EQ(&(*manager)["Game"], &game);
  ASSERT_NE(game.Parent(), nullptr);
  EXPECT_EQ(game.Parent()->Owner().name, "Game");
  EXPECT_EQ(game.Parent()->Parent(), &manager->GetTransform());
  // Item creates a missing pool and returns an existing one, but CreatePool refuses a name already
  // in use.
  EXPECT_THROW(manager->CreatePool("Game"), InvalidOperationError);

  SceneObject& spawned = game.Spawn(coin);
  game.DeSpawn(&spawned);
  // The reference becomes empty once the object is destroyed, so it can be tested after the clear
  // where using spawned could not.
  const Ref<SceneObject> idle(&spawned);
  manager->Clear(true);
  engine.Frames(1);
  EXPECT_FALSE(idle) << "idle instances go with the pool's parent";
  EXPECT_TRUE(manager->Item("Game").Lists().empty()) << "a fresh pool";
}

}  // namespace
}  // namespace Zyn::Pool
