#pragma once

// The stand-in for the phone's Java side: the publisher SDK (core and user token, usage recorder, remote A/B
// module, material manager, mediation manager, the static ad helper), the game's activity and bridge class, the
// engine's player class (with its messages to named scene objects), the few Android classes the glue reaches, and the
// plain java.lang and java.util classes, all offered through the engine's Java bridge under the names the phone uses.
// The game reaches it only through the bridge and knows nothing of it.
//
// What it does:
// - It runs a work, a UI and a callback thread (see JavaThreads); executors run on the work thread, runOnUiThread and
//   posted runnables on the UI thread, and the SDK's answers come on the callback thread.
// - It issues one user token, kept in the data folder so that it stays the same from run to run, and keeps the usage
//   records it gets on this machine (see UsageJournal). Nothing leaves the machine.
// - It answers remote parameters, the channel code and the ad units from PublisherSettings.
// - It answers every load exactly once, also of a unit that holds an ad already (success) and of an unknown unit
//   (failure), since the game gives a load no time-out. The best-eCPM query answers the candidate of highest eCPM
//   that holds an ad, else the first candidate; never unit 0, the banner.
// - It draws plain, labelled placeholder ads above everything on screen (see placeholder_ads.h). A fullscreen ad
//   closes by itself after the unit's ShowSeconds; an interstitial closes earlier on its close control, once
//   CloseAfterSeconds have run; a rewarded one pays, then closes, only once its countdown has run. While a fullscreen
//   ad or the rating dialog shows, it takes every touch: the game and its interface get none.
// - It answers banner requests with a placeholder banner in the bottom strip, and the game's Java side draws its own
//   rating dialog (VessaBridge.showRateDialog): stars, submit and later, as a phone's would.
// - It is the store (IAPGlobal's Java class): every purchase, restore and subscription check succeeds on the callback
//   thread, answered to the scene object "IAPManager"; permanent products and subscriptions bought in the run are
//   restored and count as subscribed.
// - A test makes it misbehave through `Faults()` (FaultPlan): no network, a late or withheld token, loads and shows
//   that fail, come late, answer twice or never, purchases that fail or never answer, and any method that throws.
//
// Install and Uninstall on the main thread; the inspection members may be called from any thread.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "desktop/java/fault_plan.h"
#include "desktop/java/java_lang.h"
#include "desktop/java/java_threads.h"
#include "desktop/java/placeholder_ads.h"
#include "desktop/java/publisher_settings.h"
#include "desktop/java/usage_journal.h"
#include "engine/input/input.h"

namespace Engine {
class CanvasDrawList;
}

namespace Desktop::Java {

/// What the stand-in shows on top of everything, for a tool that plays by pointer: every touch goes to it while it
/// is there.
struct Placeholder {
  /// "rewarded", "interstitial", "fullscreen", "native", "splash" or "house" for a fullscreen ad; "rating" for the
  /// rating dialog.
  std::string kind;
  /// The text it shows: the unit's name; the dialog's title.
  std::string label;
  /// Where it lies and, when it can be closed now, its close control ("X"; "以后再说" on the rating dialog), in screen
  /// pixels with the origin at the bottom left, as the pointer is fed.
  Core::Rect area;
  std::optional<Core::Rect> close;
  /// A rewarded ad: the seconds until it pays and closes by itself.
  double secondsLeft = 0;
};

/// The installed stand-in's topmost placeholder for the screen's size now, or nothing (also without a stand-in).
/// Main thread.
std::optional<Placeholder> ShowingPlaceholder();

struct InstallOptions {
  /// Threads of its own (the program); false for a hand-pumped Java side (tests), see JavaThreads.
  bool threaded = true;
  /// What it answers; null reads the settings asset "settings/publisher" at the first call on the main thread (none
  /// when absent: no parameters, no units).
  std::shared_ptr<const PublisherSettings> settings;
};

class StandIn : public std::enable_shared_from_this<StandIn> {
 public:
  /// Offers the Java side through the bridge (replacing one installed before) and returns it.
  static StandIn& Install(InstallOptions options = {});
  /// Stops the threads (dropping what they had queued), saves the usage records and forgets every Java class.
  static void Uninstall();
  /// The installed stand-in, or null.
  static StandIn* Current();

  ~StandIn();

  FaultPlan& Faults() { return faults_; }
  JavaThreads& Threads() { return threads_; }
  /// Hand-pumped only: moves the Java threads' clock on and runs what comes due (see JavaThreads::Pump).
  void Pump(double seconds = 0) { threads_.Pump(seconds); }

  // What the Java side has seen and holds.
  /// The Java calls made, oldest first, as "method(argument, ...)"; the latest 2000.
  std::vector<std::string> Journal() const;
  /// How many journal entries begin with `prefix` ("showIncentive(1001,").
  int CountCalls(const std::string& prefix) const;
  std::vector<UsageRecord> UsageRecords() const { return usage_.Records(); }
  /// The diversions triggered, each once, in order.
  std::vector<std::string> Diversions() const;
  bool HasLoaded(int32_t unit) const;
  void SetLoaded(int32_t unit, bool loaded);
  std::vector<AdView> Views() const;
  /// The products paid for in the run, oldest first, one entry a payment.
  std::vector<std::string> Purchases() const;

  // The player's hand.
  /// Closes the fullscreen ad as its close button would: a rewarded ad only once its countdown has run (it pays
  /// then). Returns whether an ad closed.
  bool CloseFullscreen();
  /// Clicks the ad of `unit` on screen; returns whether there was one.
  bool Click(int32_t unit);
  /// A pointer event on the view (screen pixels, origin bottom left) of `width` x `height` pixels; returns whether it
  /// was taken, as it is while a fullscreen ad or the rating dialog shows. A release on a control works it.
  bool TakePointer(Engine::Input::PointerAction action, Core::Vector2 at, float width, float height);

  /// The rating dialog's state, and what its last answer was: "" while none, else "submit <stars>" or "later".
  RatingDialog Rating() const;
  std::string RatingAnswer() const;
  /// What lies on top of everything now, for a view of `width` x `height` pixels, or nothing.
  std::optional<Placeholder> Topmost(float width, float height) const;

  /// What the player's Java side does for its static sendMessage(object, method, text): the call reaches, on the main
  /// thread at the next frame, every component of the first active scene object of that name that has the method,
  /// with the text as its one argument. A message to no object is lost. Any thread.
  void SendMessage(const std::string& object, const std::string& method, const std::string& message);
  /// The intent of the activity's last startActivity, or null.
  ObjectRef StartedIntent() const;

  /// Adds the placeholders of the ads on screen to `list`, for a view of `width` x `height` pixels.
  void Draw(Engine::CanvasDrawList& list, float width, float height) const;

 private:
  // The answers of one fullscreen show, each a call on the callback objects the game gave.
  struct Answers {
    std::function<void()> shown;
    std::function<void(int error)> failed;
    std::function<void()> click;
    std::function<void()> close;
    std::function<void(float amount, std::string currency)> reward;
  };
  struct Show {
    uint64_t id = 0;
    int32_t unit = 0;
    bool rewarded = false;
    double endsAt = 0;
    double closableAt = 0;
    int answers = 1;
    std::shared_ptr<Answers> calls;
  };
  enum class LoadStyle : uint8_t { Fetch, Material };

  explicit StandIn(InstallOptions options);
  void RegisterClasses();
  void RegisterCore();
  void RegisterMaterials();
  void RegisterAdHelper();
  void RegisterActivity();
  void RegisterAndroid();
  void RegisterStore();
  /// Answers the store's call `method` with `answer` (JSON) to the store's handler, unless the fault plan fails it
  /// (or withholds it, or the network is off). Whether the call succeeds.
  bool AnswerStore(const std::string& method, const std::string& handler, std::string answer);

  /// A Java method body that journals the call and throws what the fault plan asks for before it runs.
  template <class F>
  Engine::Java::Class::Body Body(std::string name, F body);

  std::shared_ptr<const PublisherSettings> Settings();
  Core::Any Token();
  void Record(const std::string& path, const ObjectRef& map);
  void Note(const std::string& name, Engine::Java::Arguments arguments);

  void Load(int32_t unit, ObjectRef callback, LoadStyle style);
  void ShowFullscreen(int32_t unit, std::shared_ptr<Answers> answers);
  void ShowView(AdView view, ObjectRef listener);
  void RemoveViews(AdView::Place place, const std::string& uniqueId = {});
  void RateDialogTap(Core::Vector2 at, float width, float height);
  void EndShow(uint64_t show, bool early);
  int32_t BestOf(const ObjectRef& candidates);
  double EcpmOf(int32_t unit) const;
  void Answer(double delay, int times, std::function<void()> answer);

  const std::thread::id mainThread_;
  JavaThreads threads_;
  FaultPlan faults_;
  UsageJournal usage_;

  mutable std::mutex mutex_;
  std::shared_ptr<const PublisherSettings> settings_;
  std::optional<std::string> token_;
  bool usageLoaded_ = false;
  std::vector<std::string> diversions_;
  std::set<int32_t> loaded_;
  std::vector<std::pair<AdView, ObjectRef>> views_;  // with the listener of a banner or native view
  std::shared_ptr<Show> show_;                       // the fullscreen ad on screen
  RatingDialog rating_;
  std::string ratingAnswer_;
  uint64_t shows_ = 0;
  std::deque<std::string> journal_;
  std::vector<std::string> purchases_;
  std::set<std::string> owned_;  // permanent products and subscriptions

  ObjectRef activity_;
  ObjectRef usageRecorder_;
  ObjectRef remoteTests_;
  ObjectRef materials_;
  ObjectRef mediation_;
  ObjectRef moduleRegistry_;
  ObjectRef material_;       // the ad object handed to fetch callbacks
  ObjectRef startedIntent_;  // of the activity's last startActivity
  ObjectRef store_;          // the store's instance
};

/// Installs the stand-in for as long as it lives (the program's run).
class StandInScope {
 public:
  explicit StandInScope(InstallOptions options = {}) { StandIn::Install(std::move(options)); }
  ~StandInScope() { StandIn::Uninstall(); }
  StandInScope(const StandInScope&) = delete;
  StandInScope& operator=(const StandInScope&) = delete;
};

}  // namespace Desktop::Java
