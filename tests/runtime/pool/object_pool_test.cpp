/*
 * Checks the pool for plain shared objects, which keeps one list per key and reuses idle instances
 * before it makes new ones. Hooks and a counting list type show when spawning, give-back and
 * destruction take place.
 */
#include "runtime/pool/object_pool.h"

#include <gtest/gtest.h>

#include <string>

namespace Zyn::Pool {
namespace {

struct Bullet {
  virtual ~Bullet() = default;
  int id = 0;
};

// The pool makes its lists itself, so the count is static to be readable from outside. Only one
// test uses it, as it is not reset.
class CountingList : public ObjectPoolList<std::string, Bullet> {
 public:
  void Destroy(const std::shared_ptr<Bullet>&) override { ++destroyed; }
  static inline int destroyed = 0;
};

TEST(ObjectPool, IdleInstancesAreReusedLastInFirstOut) {
  int spawns = 0, deSpawns = 0;
  ObjectPool<std::string, Bullet> pool([&](const std::shared_ptr<Bullet>&) { ++spawns; },
                                       [&](const std::shared_ptr<Bullet>&) { ++deSpawns; });
  auto a = pool.Spawn("small");
  auto b = pool.Spawn("small");
  pool.DeSpawn(a);
  pool.DeSpawn(b);
  EXPECT_EQ(pool.Spawn("small"), b);
  EXPECT_EQ(pool.Spawn("small"), a);
  EXPECT_NE(pool.Spawn("large"), a);
  // The hook runs on reuse too: two new small ones, two reused and one large make 5.
  EXPECT_EQ(spawns, 5);
  EXPECT_EQ(deSpawns, 2);
  EXPECT_EQ(pool.Count(), 0) << "the pool's own counts are for derived pools to write";
  EXPECT_EQ(pool.Cache().size(), 2u);
  EXPECT_EQ(pool.Cache()[0].second->SpawnCount(), 2);

  // The unknown bullet is ignored and the repeated give-back of a counts once, so deSpawns rises
  // only from 2 to 3.
  pool.DeSpawn(std::make_shared<Bullet>());
  pool.DeSpawn(a);
  pool.DeSpawn(a);
  EXPECT_EQ(pool.Cache()[0].second->DeSpawnCount(), 1) << "a second give-back changes nothing";
  EXPECT_EQ(deSpawns, 3);
}

TEST(ObjectPool, DestroyingGiveBacksLeaveThePoolForGood) {
  ObjectPoolOf<std::string, Bullet, CountingList> pool;
  auto a = pool.Spawn("x");
  pool.Spawn("x");
  pool.DeSpawn(a, true);
  EXPECT_EQ(CountingList::destroyed, 1);
  // The instance still spawned is destroyed as well, which brings the count to 2 and leaves the
  // list empty.
  pool.DeSpawnAll(true);
  EXPECT_EQ(CountingList::destroyed, 2);
  EXPECT_EQ(pool.Cache()[0].second->Count(), 0);
}

}  // namespace
}  // namespace Zyn::Pool
