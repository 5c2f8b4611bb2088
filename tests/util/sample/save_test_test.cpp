/*
 * Runs the sample SaveTest component once to save and once to load, and checks the stored values
 * and the log in between. The component works during a frame, so each step needs Frames(1) before
 * its results are read.
 */
#include "util/sample/save_test.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "storage/save_data.h"
#include "support/engine_fixture.h"

namespace Zyn::Sample {
namespace {

using Data::Persistent::SaveData;

TEST(SaveTest, SavesAPlayerWithTheJsonBackEndAndReadsItBack) {
  ::Testing::TestEngine engine;
  Engine::SceneObject::Create("Save").AddComponent<SaveTest>();
  engine.Frames(1);
  SaveData::Release();
  // The null default makes an absent record fail at the assertion below.
  const auto player = SaveData::Get<std::shared_ptr<PlayerData>>("Player", nullptr);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->Money, 99999);
  ASSERT_EQ(player->Equips.size(), 2u);
  EXPECT_EQ(player->Equips[1].UpValue, 1.5f);
  EXPECT_EQ(SaveData::Get<std::string>("B", {}), "2");

  // Action can be set after AddComponent because it is read only in the following frame.
  Engine::SceneObject::Create("Load").AddComponent<SaveTest>().Action = TestType::Load;
  engine.Frames(1);
  EXPECT_NE(engine.LogText().find("Save Success"), std::string::npos);
  EXPECT_NE(engine.LogText().find("Load Success"), std::string::npos);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::Sample
