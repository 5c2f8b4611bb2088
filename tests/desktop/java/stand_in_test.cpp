#include "desktop/java/stand_in.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/java/java_side_fixture.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/system/data_folder.h"
#include "engine/system/environment.h"

namespace Desktop::Java {
namespace {

namespace Bridge = Engine::Java::Bridge;
using Engine::Java::Arguments;

// The Java side as the game sees it: classes and objects reached by name through the bridge.
class StandInTest : public Testing::JavaSideTest {
 protected:
  explicit StandInTest(std::shared_ptr<PublisherSettings> settings = Testing::TestPublisherSettings())
      : JavaSideTest(false, std::move(settings)) {}
  // Two hops lead here: the static modules() gives an object, and the static brigolt() is called
  // on that object's class. Nothing is cached between calls, so a test does not hold on to an
  // object longer than it needs.
  ObjectRef Materials() {
    const ObjectRef modules =
        Bridge::FindClass("com.vardex.business.HadroCore")->CallStatic("modules").Get<ObjectRef>();
    return modules->GetClass().CallStatic("brigolt").Get<ObjectRef>();
  }
  // A callback object that notes the names of the calls it gets.
  ObjectRef Recorder(std::vector<std::string>& calls) {
    // The lambda holds the vector by reference, so the vector must outlive every answer still to
    // come. That is why tests declare it before the call and pump until nothing more is due.
    return Bridge::NewProxy("callback", [&calls](std::string_view method, Arguments) -> Core::Any {
      calls.emplace_back(method);
      return {};
    });
  }
  // This only starts the request. The answer reaches the callback during a later Pump, so a caller
  // that checks at once finds nothing recorded.
  void Load(int32_t unit, const ObjectRef& callback) {
    const std::vector<Core::Any> arguments{Core::Any(unit), Core::Any(callback)};
    Materials()->Call("requestMaterialBySourceName", arguments);
  }
  // A null result becomes the text "<null>", so that a test can tell "no token object yet" from a
  // string the Java side did return.
  std::string Token() {
    const Core::Any token = Bridge::FindClass("com.vardex.business.HadroCore")->CallStatic("getToken");
    return token.HasValue() ? token.Get<std::string>() : "<null>";
  }
  // One recorder fills all four callback slots. The vector therefore shows a single order across
  // them, at the price of not telling which slot a call came through.
  void ShowReward(int32_t unit, std::vector<std::string>& calls) {
    const ObjectRef recorder = Recorder(calls);
    const std::vector<Core::Any> arguments{Core::Any(unit),     Core::Any(recorder), Core::Any(recorder),
                                           Core::Any(recorder), Core::Any(recorder), Core::Any(true)};
    Materials()->Call("showIncentive", arguments);
  }
  // The banner goes through a helper class with the current activity, not through Materials(). No
  // recorder is passed, so the tests that use it look at what is drawn.
  void ShowBottomBanner(int32_t unit) {
    const ObjectRef activity =
        Bridge::FindClass("com.vessa.player.VessaPlayer")->GetStatic("currentActivity").Get<ObjectRef>();
    const std::vector<Core::Any> arguments{Core::Any(unit), Core::Any(activity), Core::Any(int32_t(1)),
                                           Core::Any(int32_t(0)), Core::Any()};
    Bridge::FindClass("com.vardex.business.func.brigolt.VessaAdHelper")->CallStatic("showBannerAd", arguments);
  }
};

// Each case brackets the answer from below: for 1.0 s it pumps 0.99 s and expects silence, then
// pumps 0.02 s and a further 60 s and expects exactly one name. The long pump is what would expose
// a second answer.
TEST_F(StandInTest, AnswersEveryLoadExactlyOnce) {
  struct Case {
    int32_t unit;
    bool loadedBefore;
    bool offline;
    double seconds;  // when the answer comes
    const char* answer;
  };
  const Case cases[] = {
      {1001, false, false, 1.0, "onFinished"},  // a load takes the unit's time
      {1001, true, false, 0.05, "onFinished"},  // a unit that holds an ad answers at once
      {9999, false, false, 0.3, "onFailed"},    // an unknown unit fails
      {1001, false, true, 0.3, "onFailed"},     // without network every load fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    java.SetLoaded(c.unit, c.loadedBefore);
    java.Faults().SetOffline(c.offline);
    std::vector<std::string> calls;
    Load(c.unit, Recorder(calls));
    java.Pump(c.seconds - 0.01);
    EXPECT_TRUE(calls.empty());
    java.Pump(0.02);
    java.Pump(60);
    EXPECT_EQ(calls, std::vector<std::string>{c.answer});
    // Wrapping one side in std::string makes this compare text. Two plain char pointers would
    // compare addresses.
    EXPECT_EQ(java.HasLoaded(c.unit), c.answer == std::string("onFinished"));
    java.Faults().SetOffline(false);
  }
  // Three of the four cases ask for 1001. The comma closes the number, so a longer one such as
  // 10010 would not match.
  EXPECT_EQ(java.CountCalls("requestMaterialBySourceName(1001,"), 3);
}

// Each fault rule is given a count of 1 and so covers one load of unit 1001. The delay adds to the
// unit's own time: 5 s on top of the usual 1 s gives the 6.0 s in the table.
TEST_F(StandInTest, FaultsMakeLoadsFailComeLateAnswerTwiceOrNeverAndMethodsThrow) {
  struct Case {
    std::function<void(FaultPlan&)> fault;
    std::vector<std::string> answers;
    double seconds;
  };
  const Case cases[] = {
      {[](FaultPlan& f) { f.FailLoads(1001, 1); }, {"onFailed"}, 0.3},
      {[](FaultPlan& f) { f.DelayLoads(5, 1001, 1); }, {"onFinished"}, 6.0},
      {[](FaultPlan& f) { f.RepeatLoads(2, 1001, 1); }, {"onFinished", "onFinished"}, 1.0},
      {[](FaultPlan& f) { f.WithholdLoads(1001, 1); }, {}, 0},
  };
  for (const Case& c : cases) {
    java.SetLoaded(1001, false);
    c.fault(java.Faults());
    std::vector<std::string> calls;
    Load(1001, Recorder(calls));
    java.Pump(c.seconds - 0.01);
    EXPECT_TRUE(calls.empty());
    // The pump runs far past every expected time, so that a surplus answer would be recorded and a
    // withheld one is seen not to come at all.
    java.Pump(100);
    EXPECT_EQ(calls, c.answers);
  }
  // The rules lapsed: the next load goes as usual.
  std::vector<std::string> calls;
  // This load also leaves unit 1002 holding an ad, which the last hasCache check below relies on
  // for its true result.
  Load(1002, Recorder(calls));
  java.Pump(2);
  EXPECT_EQ(calls, std::vector<std::string>{"onFinished"});

  // The rule covers one call. The first hasCache surfaces the Java exception as Core::JavaError in
  // C++, and the second gets its normal answer.
  java.Faults().ThrowFrom("hasCache", "java.lang.IllegalStateException: not ready", 1);
  const std::vector<Core::Any> unit{Core::Any(int32_t(1002))};
  EXPECT_THROW(Materials()->Call("hasCache", unit), Core::JavaError);
  EXPECT_TRUE(Materials()->Call("hasCache", unit).Get<bool>());
}

// In the second row 1001 wins from the second place in the list, so rank decides among loaded
// units, not position. In the last row nothing remains once 0 is passed over, and the result is
// -1.
TEST_F(StandInTest, BestEcpmIsTheBestLoadedCandidateElseTheFirstAndNeverUnitZero) {
  struct Case {
    std::vector<int32_t> candidates;
    std::vector<int32_t> loaded;
    int32_t best;
  };
  const Case cases[] = {
      {{1002, 1001, 2001}, {1002, 2001}, 1002},  // 1001 pays more but holds no ad
      {{1002, 1001, 2001}, {1001, 1002}, 1001},
      {{2001, 1001}, {}, 2001},      // none loaded: the first
      {{0, 4001}, {0, 4001}, 4001},  // 0 is the banner's stand-in, never an answer
      {{0}, {0}, -1},
  };
  for (const Case& c : cases) {
    // Loaded state carries over between cases, so every unit the table uses is cleared before the
    // case's own are set.
    for (int32_t unit : {0, 1001, 1002, 2001, 4001}) java.SetLoaded(unit, false);
    for (int32_t unit : c.loaded) java.SetLoaded(unit, true);
    const ObjectRef list = Bridge::FindClass("java.util.ArrayList")->New();
    for (int32_t unit : c.candidates) {
      // The list holds java.lang.Integer objects, each built from its decimal text, because a Java
      // list stores objects and not bare ints.
      const std::vector<Core::Any> text{Core::Any(std::to_string(unit))};
      list->Call("add", std::vector<Core::Any>{Core::Any(Bridge::FindClass("java.lang.Integer")->New(text))});
    }
    const std::vector<Core::Any> arguments{Core::Any(list)};
    EXPECT_EQ(Materials()->Call("getHighestEcpmMaterialSpace", arguments).Get<int32_t>(), c.best);
  }
}

TEST_F(StandInTest, TheTokenStaysFromRunToRunAndCanComeLateOrNotAtAll) {
  // The token is 32 characters long, and the next checks make sure that fetching it does not write
  // it to the log.
  const std::string token = Token();
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(Logged(token), 0);

  StandIn::Uninstall();
  StandIn& again = StandIn::Install({.threaded = false, .settings = Testing::TestPublisherSettings()});
  EXPECT_EQ(Token(), token) << "kept in the data folder";

  again.Faults().WithholdToken(true);
  EXPECT_EQ(Token(), "");
  again.Faults().WithholdToken(false);
  again.Faults().DelayToken(3, again.Threads().Now());
  EXPECT_EQ(Token(), "<null>");
  again.Pump(3);
  EXPECT_EQ(Token(), token);
}

TEST_F(StandInTest, ARewardedAdPaysAndClosesOnlyAfterItsCountdown) {
  java.SetLoaded(1001, true);
  std::vector<std::string> calls;
  ShowReward(1001, calls);
  // Pump(0) delivers what is already due without moving the clock, so the show's success is heard
  // before any of the countdown has passed.
  java.Pump(0);
  EXPECT_EQ(calls, std::vector<std::string>{"onSuccess"});
  EXPECT_FALSE(java.HasLoaded(1001)) << "a show uses the ad up";
  ASSERT_EQ(java.Views().size(), 1u);
  EXPECT_TRUE(java.Views()[0].rewarded);

  // After 5 s the ad still refuses to close, and by 10 s it has closed without being asked. The
  // reward is reported before the close, and the order of the recorded names checks that.
  java.Pump(5);
  EXPECT_FALSE(java.CloseFullscreen()) << "the countdown runs";
  java.Pump(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"onSuccess", "onRewarded", "onMaterialClose"}));
  EXPECT_TRUE(java.Views().empty());

  // An interstitial closes when the player asks; a second show while one is up fails.
  java.SetLoaded(2001, true);
  // Unit 1002 holds an ad so that its refusal below can only come from the ad already on screen,
  // not from a lack of one.
  java.SetLoaded(1002, true);
  calls.clear();
  const ObjectRef recorder = Recorder(calls);
  const std::vector<Core::Any> popup{
      Core::Any(int32_t(2001)), Core::Any(recorder), Core::Any(recorder), Core::Any(recorder),
      Core::Any(recorder),      Core::Any(true),     Core::Any(),         Core::Any()};
  Materials()->Call("showMaterialByPopup", popup);
  // Both shows are asked for before the pump, so one Pump(0) answers them in the order they were
  // made: success for 2001, then failure for 1002.
  ShowReward(1002, calls);
  java.Pump(0);
  EXPECT_TRUE(java.CloseFullscreen());
  java.Pump(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"onSuccess", "onFailed", "onMaterialClose"}));
  EXPECT_TRUE(java.HasLoaded(1002)) << "the refused show kept its ad";
}

TEST_F(StandInTest, UsageRecordsStayOnThisMachineAndBounded) {
  const ObjectRef recorder = Bridge::FindClass("com.vardex.business.HadroCore")
                                 ->CallStatic("modules")
                                 .Get<ObjectRef>()
                                 ->GetClass()
                                 .CallStatic("usage")
                                 .Get<ObjectRef>();
  // The loop writes 20 records more than the journal keeps. Events 0 to 19 drop out, which leaves
  // 20 to 519, that is 500 records, oldest first.
  for (int i = 0; i < 520; ++i) {
    const ObjectRef map = Bridge::FindClass("java.util.HashMap")->New();
    map->Call("put", std::vector<Core::Any>{Core::Any(std::string("event")), Core::Any(std::to_string(i))});
    recorder->Call("record", std::vector<Core::Any>{Core::Any(std::string("path_main")), Core::Any(map)});
  }
  const std::vector<UsageRecord> records = java.UsageRecords();
  ASSERT_EQ(records.size(), UsageJournal::Capacity);
  EXPECT_EQ(records.front().Value("event"), "20");
  EXPECT_EQ(records.back().Value("event"), "519");

  java.Pump(1);  // the journal is kept a second after a burst
  // The file holds one JSON object per line, oldest first. Its first line is event 20, so the kept
  // file is trimmed just like the list in memory.
  std::ifstream file(Engine::DataFolder::File("publisher_usage.jsonl"));
  std::string first;
  std::getline(file, first);
  EXPECT_EQ(first, R"({"path":"path_main","values":{"event":"20"}})");

  StandIn::Uninstall();
  // The new instance must have read the file: it gets one further record, so without the old ones
  // its size would be 1 instead of the full capacity.
  StandIn& again = StandIn::Install({.threaded = false, .settings = Testing::TestPublisherSettings()});
  const std::vector<Core::Any> arguments{Core::Any(std::string("path_login")),
                                         Core::Any(Bridge::FindClass("java.util.HashMap")->New())};
  // The class is reached directly by its Java binary name, where "$" marks a nested class, without
  // going through modules() first.
  Bridge::FindClass("com.vardex.business.HadroCore$Modules")
      ->CallStatic("usage")
      .Get<ObjectRef>()
      ->Call("record", arguments);
  EXPECT_EQ(again.UsageRecords().size(), UsageJournal::Capacity) << "the earlier run's records are read back";
  EXPECT_EQ(again.UsageRecords().back().path, "path_login");
}

TEST_F(StandInTest, PlaceholdersShowTheAdsOnScreen) {
  Engine::CanvasDrawList list;
  java.Draw(list, 1080, 1920);
  EXPECT_TRUE(list.Empty());

  java.SetLoaded(5001, true);
  java.SetLoaded(1001, true);
  ShowBottomBanner(5001);
  java.Pump(0);
  java.Draw(list, 1080, 1920);
  ASSERT_FALSE(list.Empty());
  // The highest vertex is what counts, since y grows upwards from the bottom edge. The strip may
  // be 1080 * 50 / 320 = 168.75 high, and the 0.01 allows for float rounding.
  float top = 0;
  for (const Engine::CanvasVertex& vertex : list.Vertices()) top = std::max(top, vertex.position.y);
  EXPECT_LE(top, 1080 * 50 / 320.0f + 0.01f) << "a bottom banner stays in its strip";

  std::vector<std::string> calls;
  ShowReward(1001, calls);
  // Clearing drops the banner's vertices from the earlier drawing, so the search below sees one
  // picture only. A vertex at 1920 or above means the shade reaches the top edge.
  list.Clear();
  java.Draw(list, 1080, 1920);
  bool shaded = false;
  for (const Engine::CanvasVertex& vertex : list.Vertices()) shaded |= vertex.position.y >= 1920;
  EXPECT_TRUE(shaded) << "a fullscreen ad covers the screen";
}

TEST_F(StandInTest, PlaceholdersReachTheOverlayCanvas) {
  // With drawEachFrame off, the picture is rendered by the explicit DrawFrame below.
  Engine::Display::Open({.mode = Engine::DisplayMode::Offscreen, .width = 540, .height = 960, .drawEachFrame = false});
  java.SetLoaded(5001, true);
  java.SetLoaded(1001, true);
  ShowBottomBanner(5001);
  std::vector<std::string> calls;
  ShowReward(1001, calls);
  // At 3.5 s the rewarded ad is still counting down, since it refuses to close even at 5 s with
  // these settings. The saved picture thus holds the banner and the fullscreen ad together.
  java.Pump(3.5);
  Engine::Renderer::DrawFrame();
  std::filesystem::create_directories(Testing::BuildPath("desktop"));
  const std::string png = Testing::BuildPath("desktop/placeholder-ads-540x960.png");
  Engine::Renderer::SaveFrame(png);
  EXPECT_GT(Engine::Renderer::Stats().overlayDrawCalls, 0);
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

// An interstitial whose close control comes after a countdown of 2 s, in a view of 540 x 960.
class PlaceholderTouchTest : public StandInTest {
 protected:
  // WithCountdown is static because it runs before the base class is built, when no member can be
  // used yet. The display is opened in the body, after the base fixture is complete.
  PlaceholderTouchTest() : StandInTest(WithCountdown()) {
    Engine::Display::Open(
        {.mode = Engine::DisplayMode::Offscreen, .width = 540, .height = 960, .drawEachFrame = false});
  }
  static std::shared_ptr<PublisherSettings> WithCountdown() {
    auto settings = Testing::TestPublisherSettings();
    settings->CloseAfterSeconds = 2;
    return settings;
  }
  // The closing Pump(0) delivers onSuccess, so callers start with the ad up and that name already
  // recorded.
  void ShowInterstitial(std::vector<std::string>& calls) {
    java.SetLoaded(2001, true);
    const ObjectRef recorder = Recorder(calls);
    const std::vector<Core::Any> popup{
        Core::Any(int32_t(2001)), Core::Any(recorder), Core::Any(recorder), Core::Any(recorder),
        Core::Any(recorder),      Core::Any(true),     Core::Any(),         Core::Any()};
    Materials()->Call("showMaterialByPopup", popup);
    java.Pump(0);
  }
  // A tap at a point, and whether the game saw it.
  bool GameSawTap(Core::Vector2 at) {
    Engine::Input::Tap(at);
    engine.Frames(1);
    const bool seen = Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButtonUp(0);
    java.Pump(0);
    return seen;
  }
  static Core::Vector2 Middle(const Core::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }
};

TEST_F(PlaceholderTouchTest, AFullscreenAdIsDrawnAboveTheGameAndTakesEveryTouch) {
  // What the game draws in the overlay (its canvases) comes before the placeholders; something in a higher layer
  // comes after them.
  size_t gameSaw = 99, aboveSaw = 0;
  // All sources append to one list, so the vertex count a source finds on entry tells how much was
  // drawn before it.
  Engine::Renderer::AddOverlaySource([&](Engine::CanvasDrawList& list) { gameSaw = list.Vertices().size(); });
  Engine::Renderer::AddOverlaySource([&](Engine::CanvasDrawList& list) { aboveSaw = list.Vertices().size(); },
                                     Engine::Renderer::TopOverlayLayer + 1);
  std::vector<std::string> calls;
  ShowInterstitial(calls);
  Engine::Renderer::DrawFrame();
  EXPECT_EQ(gameSaw, 0u) << "the game's overlay is drawn first";
  EXPECT_GT(aboveSaw, 0u) << "the placeholder is drawn after it";

  std::optional<Placeholder> top = ShowingPlaceholder();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->kind, "interstitial");
  EXPECT_EQ(top->area, (Core::Rect{0, 0, 540, 960}));
  EXPECT_FALSE(top->close) << "no close control during the countdown";
  EXPECT_FALSE(GameSawTap({270, 480}));
  EXPECT_FALSE(GameSawTap({500, 930})) << "the corner does nothing yet";
  EXPECT_FALSE(java.CloseFullscreen());
  EXPECT_TRUE(ShowingPlaceholder());

  java.Pump(2);
  top = ShowingPlaceholder();
  ASSERT_TRUE(top && top->close);
  // With y growing upwards, a large y means near the top: above 768 of 960, and right of 378 of
  // 540.
  EXPECT_GT(top->close->y, 960 * 0.8f) << "the X sits in the top right corner";
  EXPECT_GT(top->close->x, 540 * 0.7f);
  // The tap does two things at once: it closes the ad, and it is kept from the game that lies
  // beneath the X.
  EXPECT_FALSE(GameSawTap(Middle(*top->close))) << "the X takes its tap";
  EXPECT_EQ(calls, (std::vector<std::string>{"onSuccess", "onMaterialClose"}));
  EXPECT_FALSE(ShowingPlaceholder());
  EXPECT_TRUE(GameSawTap({270, 480})) << "with the ad gone, touches reach the game again";

  // A drag the game holds when an ad comes up: its moves stop at the ad, its release still reaches the game.
  Engine::Input::PressPointer({100, 100});
  engine.Frames(1);
  ShowInterstitial(calls);
  Engine::Input::MovePointer({200, 200});
  Engine::Input::ReleasePointer({200, 200});
  engine.Frames(1);
  EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
  EXPECT_FLOAT_EQ(Engine::Input::MousePosition().x, 200) << "the release comes with its place";
  EXPECT_FALSE(Engine::Input::GetMouseButton(0)) << "nothing stays held";
}

TEST_F(PlaceholderTouchTest, TheJavaSidesRatingDialogTakesTouchesUntilSubmittedOrPutOff) {
  const ClassRef bridge = Bridge::FindClass("com.game.vortel.tolvane.VessaBridge");
  // The layout is worked out for the same 540 x 960 as the open display. With any other size the
  // taps below would miss their controls.
  const RatingLayout layout = LayOutRating(540, 960);
  struct Case {
    std::vector<int> stars;  // the stars tapped, 1 to 5, in order
    bool submit;
    const char* answer;
  };
  // Stars replace one another and do not add up: tapping 2 and then 4 submits 4.
  const Case cases[] = {
      {{}, true, ""},  // submit stays unusable with no star lit
      {{2, 4}, true, "submit 4"},
      {{5}, false, "later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    bridge->CallStatic("showRateDialog");
    const std::optional<Placeholder> top = ShowingPlaceholder();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->kind, "rating");
    EXPECT_EQ(top->close, layout.later);
    // Stars count from 1 and the layout's array from 0, so star 4 is stars[3].
    for (int star : c.stars) EXPECT_FALSE(GameSawTap(Middle(layout.stars[size_t(star - 1)])));
    EXPECT_EQ(java.Rating().stars, c.stars.empty() ? 0 : c.stars.back());
    EXPECT_FALSE(GameSawTap(Middle(c.submit ? layout.submit : layout.later)));
    EXPECT_EQ(java.RatingAnswer(), c.answer);
    EXPECT_EQ(java.Rating().open, std::string(c.answer).empty());
    if (java.Rating().open) {
      // A dialog that refused to submit is still up, and putting it off here closes it so that the
      // next case starts with a fresh one.
      EXPECT_FALSE(GameSawTap(Middle(layout.later)));
    }
    EXPECT_FALSE(java.Rating().open);
  }
  // With the dialog gone, the point that was its submit button belongs to the game again.
  EXPECT_TRUE(GameSawTap(Middle(layout.submit)));
}

TEST(StandInSettingsTest, TheShippedSettingsServeTheUnitsTheyConfigure) {
  Testing::TestEngine engine;
  // The root must point at the shipped content before Install, which gets no settings here and so
  // has to find them there.
  Engine::Resources::SetRoot(Testing::SourcePath("content"));
  StandIn& java = StandIn::Install({.threaded = false});
  const ObjectRef remote = Bridge::FindClass("com.vardex.business.hadro")->CallStatic("plimora").Get<ObjectRef>();
  // The second argument is the value to fall back on: the missing key further down returns the "7"
  // passed with it.
  const std::vector<Core::Any> asked{Core::Any(std::string("cache_tu_configure")), Core::Any(std::string())};
  const std::string configure = remote->Call("getParamStringValue", asked).Get<std::string>();
  ASSERT_FALSE(configure.empty());
  for (const char* unit : {"1001", "1002", "2001", "2002", "3001", "3002", "4001", "4002", "5001", "6001"}) {
    EXPECT_NE(configure.find(unit), std::string::npos) << unit;
    const ObjectRef modules =
        Bridge::FindClass("com.vardex.business.HadroCore")->CallStatic("modules").Get<ObjectRef>();
    const ObjectRef materials = modules->GetClass().CallStatic("brigolt").Get<ObjectRef>();
    EXPECT_TRUE(materials->Call("allowRequestMaterial", std::vector<Core::Any>{Core::Any(std::stoi(unit))}).Get<bool>())
        << unit;
  }
  const std::vector<Core::Any> missing{Core::Any(std::string("no_such_key")), Core::Any(std::string("7"))};
  EXPECT_EQ(remote->Call("getParamStringValue", missing).Get<std::string>(), "7");
  EXPECT_FALSE(java.Journal().empty());
  StandIn::Uninstall();
}

}  // namespace
}  // namespace Desktop::Java
