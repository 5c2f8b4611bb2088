/*
 * Runs icon flights and a tip on objects built in code, with no shipped content. The flight
 * fixture registers the types, then makes an icon template, a counter at (500, 900) and the
 * service that joins them. Tests start a flight, advance the engine's clock and read the pool's
 * count, the callbacks or the icons' positions. Two tests need no flight fixture: one checks the
 * clamping arithmetic alone, the other what happens when there is no service.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "runtime/pool/entity_pool_list.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "tween/register_types.h"
#include "ui/hud/ui_fly_coin.h"
#include "ui/hud/ui_tip.h"
#include "ui/ui_types.h"

namespace {

using Engine::SceneObject;

struct Flights {
  Flights() {
    Zyn::Runtime::RegisterTypes();
    Zyn::Movrakit::RegisterTypes();
    RegisterUiTypes();
    iconTemplate = &SceneObject::CreateWith<Engine::RectTransform>("Icon");
    iconTemplate->SetActive(false);
    SceneObject& counter = SceneObject::CreateWith<Engine::RectTransform>("Counter");
    counter.GetTransform().SetPosition({500, 900, 0});
    service = &SceneObject::CreateWith<Engine::RectTransform>("UIFlyCoin").AddComponent<UIFlyCoin>();
    // Kinds of icon index this list. It holds a single entry, so tests on this fixture fly only
    // Coin.
    service->TargetList.push_back({"Coin", &counter.GetTransform(), iconTemplate});
  }
  // Icons taken from the pool and not yet given back, so 0 means all have returned.
  int Out() const { return UIFlyCoin::CoinPool()->Item(iconTemplate).SpawnTemplatesCount(); }

  // Declared first, so it exists before the constructor body creates objects and is destroyed
  // after the reference to the template.
  Testing::TestEngine engine;
  Core::Ref<SceneObject> iconTemplate;
  UIFlyCoin* service = nullptr;
};

TEST(UIFlyCoinTest, IconsLeaveInBatchesArriveAtTheCounterAndGoBackToThePool) {
  Flights flights;
  // The limit is checked before a batch, not for each icon, so it can be passed. Of 12 icons 5
  // leave at once; 5 is under 8, so 5 more go; 10 is not, so the last 2 wait for landings.
  flights.service->MaxCount = 8;
  int arrived = 0;
  int done = 0;
  flights.service->Fly(
      UIFlyCoin::Coin, {100, 100, 0}, 12, [&] { ++arrived; }, [&] { ++done; });
  EXPECT_EQ(flights.Out(), 5);  // the first batch leaves inside the call
  flights.engine.Seconds(0.3);
  EXPECT_EQ(flights.Out(), 10);  // a batch leaves while fewer than MaxCount are out; the rest wait
  EXPECT_EQ(arrived, 0);
  flights.engine.Seconds(3);
  EXPECT_EQ(arrived, 12);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(flights.Out(), 0);
  EXPECT_EQ(flights.engine.Errors(), 0) << flights.engine.LogText();
}

TEST(UIFlyCoinTest, AnIconEndsOnItsCounterAndAFlightOfNoneStillCallsOnDoneAfterTheFlyDuration) {
  Flights flights;
  // Without the random spread the icon starts exactly at the given point.
  flights.service->RandomStartPos = 0;
  Core::Vector3 landed{-1, -1, -1};
  Engine::Transform& below = flights.service->Owner().GetTransform();
  // The position is read inside the arrival callback, while the icon is still out; as the flight
  // has one icon, it is child 0. If the callback never ran, landed would stay at -1 and fail the
  // checks.
  flights.service->Fly(UIFlyCoin::Coin, {100, 100, 0}, 1, [&] { landed = below.GetChild(0).Position(); }, {});
  flights.engine.Seconds(1.1);
  EXPECT_NEAR(landed.x, 500, 1);
  EXPECT_NEAR(landed.y, 900, 1);

  bool done = false;
  flights.service->Fly(UIFlyCoin::Coin, {0, 0, 0}, 0, {}, [&] { done = true; });
  // 0.9 s and then 0.2 s more bracket the end of the empty flight: onDone must come between 0.9
  // and 1.1 s.
  flights.engine.Seconds(0.9);
  EXPECT_FALSE(done);
  flights.engine.Seconds(0.2);
  EXPECT_TRUE(done);
}

TEST(UIFlyCoinTest, IconsStartingBesideTheViewFlyWhollyOnScreenFromTheirFirstFrame) {
  Flights flights;
  flights.iconTemplate->GetComponent<Engine::RectTransform>()->SetSizeDelta({96, 96});
  // A pile left of the view and above it: the spread would put icons further out still.
  flights.service->Fly(UIFlyCoin::Coin, {-300, 2100, 0}, 10, {}, {});
  Engine::Transform& below = flights.service->Owner().GetTransform();
  // 57.6, so x must stay within 57.6 to 1022.4 and y within 57.6 to 1862.4, give or take 0.01 for
  // rounding.
  const float half = 0.5f * 96 * 1.2f;  // the icon's half side at its largest scale
  int seen = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // Positions are read before the frame runs, so the first pass sees the icons just as Fly
    // placed them.
    for (int i = 0; i < below.ChildCount(); ++i) {
      const Engine::Transform& icon = below.GetChild(i);
      if (!icon.Owner().ActiveSelf()) continue;
      ++seen;
      const Core::Vector3 at = icon.Position();
      ASSERT_GE(at.x, half - 0.01f) << frame;
      ASSERT_LE(at.x, 1080 - half + 0.01f) << frame;
      ASSERT_GE(at.y, half - 0.01f) << frame;
      ASSERT_LE(at.y, 1920 - half + 0.01f) << frame;
    }
    flights.engine.Frames(1);
  }
  // Guards against an empty pass: with no active icon the loop above would check nothing.
  EXPECT_GT(seen, 10);
  EXPECT_EQ(flights.engine.Errors(), 0) << flights.engine.LogText();
}

TEST(UIFlyCoinTest, KeepOnScreenMovesAPointTheLeastWayInside) {
  struct Case {
    Core::Vector3 point;
    float width, height;
    Core::Vector3 kept;
  };
  const Case cases[] = {
      {{500, 900, 3}, 1080, 1920, {500, 900, 3}},    // inside: untouched, depth kept
      {{-200, 900, 0}, 1080, 1920, {50, 900, 0}},    // off the left
      {{1500, 900, 0}, 1080, 1920, {1030, 900, 0}},  // off the right
      {{500, -40, 0}, 1080, 1920, {500, 50, 0}},     // below
      {{500, 5000, 0}, 1080, 1920, {500, 1870, 0}},  // above
      {{-9, -9, 0}, 80, 1920, {40, 50, 0}},          // a view narrower than the icon: its middle
  };
  for (const Case& c : cases) {
    // With a half size of 50 the limits are 50 and the view's size less 50, so 1030 across and
    // 1870 up. For a width of 80 they cross, 50 against 30, and the middle, 40, is taken.
    const Core::Vector3 kept = UIFlyCoin::KeepOnScreen(c.point, 50, c.width, c.height);
    EXPECT_FLOAT_EQ(kept.x, c.kept.x) << c.point.x << "," << c.point.y;
    EXPECT_FLOAT_EQ(kept.y, c.kept.y) << c.point.x << "," << c.point.y;
    EXPECT_FLOAT_EQ(kept.z, c.kept.z) << c.point.x << "," << c.point.y;
  }
}

TEST(UIFlyCoinTest, WithoutTheServiceEveryIconArrivesAtOnce) {
  Testing::TestEngine engine;
  int arrived = 0;
  // No frame is run afterwards, so the three arrivals must happen inside the call itself.
  UIFlyCoin::FlyTo(UIFlyCoin::Diamond, {}, 3, [&] { ++arrived; });
  EXPECT_EQ(arrived, 3);
}

TEST(UITipTest, ATipShowsAtItsCanvasPointAndGoesBackToThePoolAfterItsDuration) {
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  RegisterUiTypes();
  UITip& tips = SceneObject::CreateWith<Engine::RectTransform>("UITip").AddComponent<UITip>();
  SceneObject& templateObject = SceneObject::CreateWith<Engine::RectTransform>("Tip");
  templateObject.SetActive(false);
  UITipItem& tipTemplate = templateObject.AddComponent<UITipItem>();
  // Set on the template, yet it is the spawned tip that must be gone after 0.6 s.
  tipTemplate.Duration = 0.5f;
  UITipItem* tip = tips.ShowTipWithUiPos(tipTemplate, {120, -40, 0});
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->Owner().ActiveInHierarchy());
  EXPECT_EQ(dynamic_cast<Engine::RectTransform&>(tip->Owner().GetTransform()).AnchoredPosition(),
            (Core::Vector2{120, -40}));
  engine.Seconds(0.6);
  EXPECT_FALSE(tip->Owner().ActiveSelf());
}

}  // namespace
