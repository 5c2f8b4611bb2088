// The launch scene as a player meets it: consent on a first start, the loading bar, the way into "Main"; refusal;
// a later start; and a launch that waits for network and token.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/java/java_side_fixture.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"
#include "game/save/time_util.h"
#include "support/restart.h"
#include "ui/launch/game_content.h"

namespace {

// Adds the launch scene to the base fixture, which supplies the engine, the Java side and Run.
// Game time passes only as a test asks for it, so the times below are exact to a frame or so.
class LaunchPage : public Testing::JavaSideTest {
 protected:
  /// Loads the launch scene; with `screen`, on an off-screen view that frames are drawn to.
  void Start(bool screen = true) {
    // The resource root and the scene source must be set before LoadScene can find "Launch". A
    // repeated Start on the same folder keeps the links that are already there.
    Testing::UseGameContent(content);
    if (screen) engine.OpenScreen();
    Engine::Startup::Run(Engine::Startup::When::BeforeFirstScene);
    Engine::SceneManager::LoadScene("Launch");
    Run(0.1);
  }

  static std::string Page(const std::string& path) { return "LaunchCanvas/LaunchPage/" + path; }
  void Tap(const std::string& path) { engine.Tap(Page(path)); }
  static bool InScene(const char* name) { return Engine::SceneManager::GetSceneByName(name) != nullptr; }
  /// Whether the object at this path below the launch page is active.
  static bool Shown(const std::string& path) {
    // A missing object counts as not shown, just like an inactive one, so a false result alone
    // does not prove that the launch scene is still loaded; the tests ask InScene for that.
    Engine::SceneObject* object = Engine::SceneObject::Find(Page(path));
    return object && object->ActiveInHierarchy();
  }
  // -1 tells a bar that was not found from one that is empty.
  static float Bar() {
    Engine::SceneObject* bar = Engine::SceneObject::Find(Page("LoadingBar"));
    return bar ? bar->GetComponent<Engine::Slider>()->Value() : -1;
  }
  std::vector<std::string> RecordedEvents() const {
    std::vector<std::string> events;
    for (const auto& record : java.UsageRecords()) events.push_back(record.Value("event"));
    return events;
  }

  Testing::TemporaryFolder content;
};

bool Holds(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(LaunchPage, AFirstStartLeadsFromTheAgreementThroughTheBarIntoTheGameAndRecordsOnlyAfterConsent) {
  Start();
  ASSERT_TRUE(Shown("Agreement/Panel/Agree"));
  EXPECT_TRUE(Shown("FirstLaunch/PlayButton"));
  EXPECT_FALSE(Shown("LoadingBar"));
  engine.SaveFrame(Testing::PicturePath("launch-agreement"));

  Tap("Agreement/Panel/Agree");
  EXPECT_FALSE(Shown("Agreement"));
  EXPECT_EQ(Engine::Preferences::GetInt("privacy_policy"), 1);
  EXPECT_FALSE(Engine::Preferences::GetString("CreateAccountTimeKey").empty());
  // Consent alone does not write the activation keys; the test of a second start finds them set.
  EXPECT_FALSE(Engine::Preferences::HasKey("ActivateVersion"));
  EXPECT_TRUE(java.UsageRecords().empty()) << "nothing is recorded before consent";

  Tap("FirstLaunch/PlayButton");
  EXPECT_FALSE(Shown("FirstLaunch"));
  ASSERT_TRUE(Shown("LoadingBar"));
  // Half the bar in 0.75 s means about 1.5 s for the whole, and the tolerance of 0.05 allows some
  // 0.075 s either way. With the further second below, 1.75 s have passed, enough to fill it and
  // change the scene.
  Run(0.75);
  EXPECT_NEAR(Bar(), 0.5f, 0.05f);
  engine.SaveFrame(Testing::PicturePath("launch-loading"));
  EXPECT_TRUE(InScene("Launch"));

  Run(1);
  EXPECT_TRUE(InScene("Main"));
  EXPECT_FALSE(InScene("Launch"));
  EXPECT_EQ(Engine::SceneManager::ActiveScene().Name(), std::optional<std::string>("Main"));
  if (LevelManager::Ins) {
    Run(3);
    ASSERT_NE(GameEntity::CurrentLevel(), nullptr);
    EXPECT_EQ(GameEntity::CurrentLevel()->LevelIndex, 1);
    engine.SaveFrame(Testing::PicturePath("launch-level1"));
  } else {
    EXPECT_NE(Engine::SceneObject::Find("Level 1"), nullptr);
  }

  const std::vector<std::string> events = RecordedEvents();
  // Looked up after the whole launch, so an event held back at the agreement and recorded later
  // would be caught too.
  EXPECT_FALSE(Holds(events, "LoginViewShowPrivacy"));
  EXPECT_FALSE(Holds(events, "LoginViewClickEnterButton"));
  EXPECT_TRUE(Holds(events, "LoginViewBeginLoading"));
  EXPECT_TRUE(Holds(events, "LoginViewFinishLoading"));
  EXPECT_TRUE(Holds(events, "OnLoginViewHide"));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The page is never still: within the first second the island bobs, the broom sweeps and the waves drift, also
// behind the agreement of a first start, and each sways round where it was authored.
TEST_F(LaunchPage, SomethingMovesWithinTheFirstSecond) {
  // No view is opened, since only transforms are read here and no picture is kept.
  Start(false);
  struct Pose {
    Core::Vector2 position;
    float angle;
  };
  auto pose = [](const char* path) {
    const auto* rect = Engine::SceneObject::Find(Page(path))->GetComponent<Engine::RectTransform>();
    return Pose{rect->AnchoredPosition(), rect->LocalEulerAngles().z};
  };
  const std::vector<const char*> moving{"Island", "Island/Broom", "Wave0", "Title"};
  std::vector<Pose> before;
  for (const char* path : moving) before.push_back(pose(path));
  Run(0.4);
  for (size_t i = 0; i < moving.size(); ++i) {
    const Pose now = pose(moving[i]);
    // Adds the distance moved to the change of angle, so an element that only turns counts as much
    // as one that only slides: a turn of 0.6 with no shift passes. The upper bound below looks at
    // the position alone, because an angle that wraps from 359 to 1 would read as 358.
    const float moved = (now.position - before[i].position).Magnitude() + std::abs(now.angle - before[i].angle);
    EXPECT_GT(moved, 0.5f) << moving[i];
    EXPECT_LT((now.position - before[i].position).Magnitude(), 60) << moving[i];
  }
  EXPECT_TRUE(Shown("Agreement"));
}

// Neither key may be left behind, or a later start would find consent that was never given.
TEST_F(LaunchPage, RefusingTheAgreementQuitsAndStoresNothing) {
  Start();
  Tap("Agreement/Panel/Refuse");
  EXPECT_TRUE(Engine::Application::IsQuitting());
  EXPECT_FALSE(Engine::Preferences::HasKey("privacy_policy"));
  EXPECT_FALSE(Engine::Preferences::HasKey("CreateAccountTimeKey"));
  EXPECT_TRUE(java.UsageRecords().empty());
}

TEST_F(LaunchPage, ASecondStartGoesStraightIn) {
  // The first start, in a run of its own that ends once the game is in.
  ASSERT_TRUE(Testing::RunBefore([this] {
    Start();
    Tap("Agreement/Panel/Agree");
    Tap("FirstLaunch/PlayButton");
    Run(2);
    // Without this check a first run that stuck half-way would show up only as confusing failures
    // of the second start.
    if (!InScene("Main")) throw Core::InvalidOperationError("the first start did not reach the game");
  }));

  Start();
  EXPECT_FALSE(Shown("Agreement"));
  EXPECT_FALSE(Shown("FirstLaunch"));
  EXPECT_TRUE(Shown("LoadingBar"));
  EXPECT_EQ(Engine::Preferences::GetString("ActivateVersion"), Engine::Environment::Version());
  EXPECT_FALSE(Engine::Preferences::GetString("ActivateDate").empty());
  // With the 0.1 s inside Start the launch has had 1.8 s, a little more than the 1.5 s the bar
  // takes.
  Run(1.7);
  EXPECT_TRUE(InScene("Main"));
  EXPECT_TRUE(Holds(RecordedEvents(), "LoginViewBeginLoading"));
}

// Both cases share one engine. The first ends in "Main", so the second goes back by loading
// "Launch" again instead of calling Start.
TEST_F(LaunchPage, WithoutNetworkOrTokenTheLaunchWaitsAndToastsAtMostEveryFiveSeconds) {
  struct Case {
    const char* name;
    bool offline;
  };
  for (const Case& c : {Case{"offline", true}, Case{"no user token", false}}) {
    SCOPED_TRACE(c.name);
    if (c.offline) {
      Engine::Environment::SetOnline(false);
    } else {
      java.Faults().WithholdToken(true);
    }
    // Consent is stored beforehand, so that the agreement is not what holds the launch back.
    Engine::Preferences::SetInt("privacy_policy", 1);
    if (InScene("Main")) {
      Engine::SceneManager::LoadScene("Launch");
      Run(0.1);
    } else {
      Start(false);
    }
    int toasts = 0;
    // Counts only this exact text; other toasts add nothing. The handler refers to a local of this
    // pass, so it is taken off again before the pass ends.
    GameUtil::ShowToast = [&toasts](const std::string& text) { toasts += text == "网络连接失败，请检查你的网络！"; };
    Run(4.9);
    EXPECT_EQ(toasts, 0) << "no toast in the first 5 s";
    Run(15);
    EXPECT_TRUE(InScene("Launch"));
    EXPECT_FALSE(Shown("LoadingBar"));
    // About 20 s have passed since the scene was loaded. One toast every 5 s makes four at most,
    // at 5, 10, 15 and 20 s; the lower bound of two leaves room for a slower rhythm.
    EXPECT_GE(toasts, 2);
    EXPECT_LE(toasts, 4);

    // Both conditions are restored whichever one was withheld, which also gives the next case a
    // clean start. The 2.5 s cover noticing the change and then filling the bar.
    Engine::Environment::SetOnline(true);
    java.Faults().WithholdToken(false);
    Run(2.5);
    EXPECT_TRUE(InScene("Main"));
    GameUtil::ShowToast = {};
  }
}

}  // namespace
