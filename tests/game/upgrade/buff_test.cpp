/*
 * Runs a BuffManager against a recording target and reads the effects back from what that target
 * was told. A grant starts or lengthens a buff, Update moves its timer, and the end effect comes
 * from expiry, StopBuff or a new Init. Time passes only through the explicit Update calls, so
 * timer values can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "game/config/upgrade_data.h"
#include "game/game_types.h"
#include "game/upgrade/buff.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

class Vehicle : public BuffTarget {
 public:
  void SetInvincible(bool on) override { journal.push_back(on ? "invincible" : "vulnerable"); }
  void AddSpeedMultiply(float change) override { speed += change; }
  // A null row is recorded as -1, which keeps it apart from the table's values 10, 20 and 30.
  void SetUpgradeRow(const Core::Type& rowClass, UpgradeData* row) override {
    rows[rowClass.Name()] = row ? row->Value : -1;
  }
  // Writes a fixed 10 as the vehicle's own row, so a refresh is visible against the 30 that the
  // max capacity buff holds.
  void RefreshUpgradeRow(const Core::Type& rowClass) override { rows[rowClass.Name()] = 10; }
  void RefreshSweeper() override {}
  void RefreshSpeed() override {}
  void ShowMaxCapacity(bool show) override { journal.push_back(show ? "show max" : "hide max"); }

  float speed = 1;
  std::map<std::string, float> rows;
  std::vector<std::string> journal;
};

class BuffTest : public testing::Test {
 protected:
  BuffTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    engine.DataFolder().Write("content/Setting/ABTestSetting.yaml", "class: ABTestSetting\nGroupList: []\n");
    engine.DataFolder().Write("content/Config/CapacityData.csv", "ID,Value\n1,10\n2,20\n3,30\n");
    Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
    buffs.Init(&vehicle);
  }
  Testing::TestEngine engine;
  // Declared before the manager that is given its address, so the vehicle is destroyed after it.
  Vehicle vehicle;
  BuffManager buffs;
};

TEST_F(BuffTest, AGrantWhileActiveLengthensTheBuffAndTheUpdateThatReachesTheEndEndsIt) {
  buffs.AddBuff<BuffShift>(30, {0.5f});
  buffs.Update(10);
  // The second grant adds its 30 to Duration, giving 60, and leaves Timer at 10, so 50 remain.
  buffs.AddBuff<BuffShift>(30, {2.0f});
  BuffShift& shift = *buffs.GetBuff<BuffShift>();
  EXPECT_EQ(buffs.BuffList.size(), 1u);
  EXPECT_EQ(shift.Duration, 60);
  EXPECT_EQ(shift.Timer, 10);
  EXPECT_EQ(shift.RemainTime(), 50);
  EXPECT_FLOAT_EQ(vehicle.speed, 1.5f);  // the start effect ran once, with the first grant's numbers

  // 10 + 49 = 59 is one short of the end. The next 5 would make 64, but Timer stops at 60, which
  // keeps RemainTime at 0 and Progress at 1.
  buffs.Update(49);
  EXPECT_TRUE(buffs.HasBuff<BuffShift>());
  buffs.Update(5);
  EXPECT_FALSE(buffs.HasBuff<BuffShift>());
  EXPECT_EQ(buffs.GetBuff<BuffShift>(), nullptr);
  EXPECT_EQ(shift.Timer, 60);
  EXPECT_EQ(shift.RemainTime(), 0);
  EXPECT_EQ(shift.Progress(), 1);
  // Back at 1 because the end takes away the 0.5 that was added, not the 2.0 of the later grant.
  EXPECT_FLOAT_EQ(vehicle.speed, 1);

  // A later grant reuses the instance from 0; a zero-length one ends on its first update.
  buffs.AddBuff<BuffShift>(0, {1.0f});
  EXPECT_EQ(buffs.BuffDic.at(&Core::Type::Of<BuffShift>()).get(), &shift);
  EXPECT_EQ(shift.Timer, 0);
  buffs.Update(0.01f);
  EXPECT_FALSE(shift.Active);
  EXPECT_FLOAT_EQ(vehicle.speed, 1);
}

TEST_F(BuffTest, StopEndsOnlyAnActiveBuffAndInitEndsEveryBuffAgain) {
  EXPECT_FALSE(buffs.HasBuff(nullptr));
  buffs.AddBuff(nullptr, 5);
  buffs.AddBuff(&Core::Type::Of<CapacityData>(), 5);  // not a buff
  EXPECT_TRUE(buffs.BuffList.empty());

  buffs.AddBuff<BuffInvincible>(5);
  buffs.StopBuff<BuffInvincible>();
  buffs.StopBuff<BuffInvincible>();  // no longer active: nothing
  EXPECT_EQ(vehicle.journal, (std::vector<std::string>{"invincible", "vulnerable"}));

  // Init ends every buff of the set once more, active or not.
  buffs.Init(&vehicle);
  EXPECT_EQ(vehicle.journal, (std::vector<std::string>{"invincible", "vulnerable", "vulnerable"}));
}

TEST_F(BuffTest, MaxCapacityHoldsTheLastRowOverOtherWritesUntilItEnds) {
  buffs.AddBuff<BuffMaxCapacity>(3);
  EXPECT_EQ(vehicle.rows["CapacityData"], 30);
  vehicle.rows["CapacityData"] = 20;  // the player's own upgrade meanwhile
  buffs.Update(1);
  EXPECT_EQ(vehicle.rows["CapacityData"], 30);
  // 1 + 2 reaches the duration of 3, so this update ends the buff and the refresh replaces the
  // held 30.
  buffs.Update(2);
  EXPECT_EQ(vehicle.rows["CapacityData"], 10);  // back to the player's own track
  EXPECT_EQ(vehicle.journal, (std::vector<std::string>{"show max", "hide max"}));
}

}  // namespace
