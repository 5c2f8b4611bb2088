#include "desktop/java/stand_in.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "core/errors.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/system/data_folder.h"
#include "engine/system/log.h"

namespace Desktop::Java {

namespace {

namespace Bridge = Engine::Java::Bridge;

constexpr size_t JournalCapacity = 2000;
constexpr const char* TokenFile = "publisher_token";
constexpr const char* UsageFile = "publisher_usage.jsonl";

std::shared_ptr<StandIn>& Installed() {
  static std::shared_ptr<StandIn> installed;
  return installed;
}

const std::shared_ptr<const PublisherSettings>& NoSettings() {
  static const std::shared_ptr<const PublisherSettings> none = std::make_shared<PublisherSettings>();
  return none;
}

bool IsToken(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewToken() {
  std::random_device source;
  std::string token;
  for (int i = 0; i < 32; ++i) token += "0123456789abcdef"[source() % 16];
  return token;
}

std::string UnitLabel(const PublisherUnit* unit, int32_t id) {
  return unit && !unit->Name.empty() ? unit->Name : "UNIT " + std::to_string(id);
}

}  // namespace

StandIn& StandIn::Install(InstallOptions options) {
  Uninstall();
  Core::Type::Of<PublisherSettings>();  // content names the class
  std::shared_ptr<StandIn> made(new StandIn(std::move(options)));
  made->RegisterClasses();
  Installed() = made;
  // Drawn above every canvas of the game, and offered every touch before the game sees it.
  static const bool drawing = [] {
    Engine::Renderer::AddOverlaySource(
        [](Engine::CanvasDrawList& list) {
          if (StandIn* standIn = Current()) {
            standIn->Draw(list, static_cast<float>(Engine::Display::ScreenWidth()),
                          static_cast<float>(Engine::Display::ScreenHeight()));
          }
        },
        Engine::Renderer::TopOverlayLayer);
    Engine::Input::SetPointerCapture([](Engine::Input::PointerAction action, Core::Vector2 at, int) {
      StandIn* standIn = Current();
      return standIn && standIn->TakePointer(action, at, static_cast<float>(Engine::Display::ScreenWidth()),
                                             static_cast<float>(Engine::Display::ScreenHeight()));
    });
    return true;
  }();
  (void)drawing;
  return *made;
}

void StandIn::Uninstall() {
  const std::shared_ptr<StandIn> standIn = std::move(Installed());
  Installed() = nullptr;
  if (!standIn) return;
  standIn->threads_.Stop();
  Bridge::Reset();
  if (Engine::DataFolder::IsOpen()) standIn->usage_.Save(Engine::DataFolder::File(UsageFile));
}

StandIn* StandIn::Current() { return Installed().get(); }

StandIn::StandIn(InstallOptions options)
    : mainThread_(std::this_thread::get_id()), threads_(options.threaded), settings_(std::move(options.settings)) {}

StandIn::~StandIn() { threads_.Stop(); }

void StandIn::RegisterClasses() {
  std::weak_ptr<StandIn> weak = weak_from_this();
  RegisterJavaLang([weak](ObjectRef runnable) {
    if (const std::shared_ptr<StandIn> standIn = weak.lock()) {
      standIn->threads_.Post(Lane::Work, [runnable] { runnable->Call("run"); });
    }
  });
  Bridge::SetPoster([weak](Core::Action runnable) {
    if (const std::shared_ptr<StandIn> standIn = weak.lock()) {
      standIn->threads_.Post(Lane::Ui, [runnable] { runnable(); });
    }
  });
  RegisterActivity();
  RegisterCore();
  RegisterMaterials();
  RegisterAdHelper();
  RegisterAndroid();
  RegisterStore();
}

// ---- What the Java side holds

std::shared_ptr<const PublisherSettings> StandIn::Settings() {
  {
    std::lock_guard hold(mutex_);
    if (settings_) return settings_;
  }
  // Resources load on the main thread only; a Java thread that comes first sees no settings this time.
  if (std::this_thread::get_id() != mainThread_) return NoSettings();
  std::shared_ptr<const PublisherSettings> loaded;
  try {
    const Core::Ref<PublisherSettings> asset = Engine::Resources::Load<PublisherSettings>("settings/publisher");
    if (asset) loaded = Engine::CopyAsset(*asset.Get());
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("Java: the publisher settings cannot be read: ") + error.what());
  }
  if (!loaded) {
    Engine::Log::Warning("Java: there are no publisher settings (settings/publisher): no parameters and no ad units");
    loaded = NoSettings();
  }
  std::lock_guard hold(mutex_);
  if (!settings_) settings_ = loaded;
  return settings_;
}

Core::Any StandIn::Token() {
  if (faults_.TokenWithheld()) return Core::Any(std::string());
  if (!faults_.TokenDue(threads_.Now())) return {};
  {
    std::lock_guard hold(mutex_);
    if (token_) return *token_;
  }
  if (std::this_thread::get_id() != mainThread_) return {};
  Engine::DataFolder::Open();
  const std::string file = Engine::DataFolder::File(TokenFile);
  std::string token;
  std::getline(std::ifstream(file), token);
  if (!IsToken(token)) {
    // The SDK needs its server once to issue a token; later runs keep it.
    if (faults_.Offline()) return {};
    token = NewToken();
    Engine::DataFolder::ReplaceFile(file, token + "\n");
    Engine::Log::Message("Java: the publisher SDK issued a new user token");
  }
  std::lock_guard hold(mutex_);
  token_ = token;
  return *token_;
}

void StandIn::Record(const std::string& path, const ObjectRef& map) {
  UsageRecord record{path, {}};
  for (const auto& [key, value] : MapEntries(map)) {
    const Core::Any inner = Unboxed(value);
    const std::string* text = inner.TryGet<std::string>();
    record.values.emplace_back(key, text ? *text : DescribeValue(inner));
  }
  if (std::this_thread::get_id() == mainThread_) {
    Engine::DataFolder::Open();
    std::lock_guard hold(mutex_);
    if (!std::exchange(usageLoaded_, true)) usage_.Load(Engine::DataFolder::File(UsageFile));
  }
  if (usage_.Add(std::move(record)) && Engine::DataFolder::IsOpen()) {
    // One save for a burst of records, a second later, off the caller's thread.
    const std::string file = Engine::DataFolder::File(UsageFile);
    std::weak_ptr<StandIn> weak = weak_from_this();
    threads_.Post(
        Lane::Work,
        [weak, file] {
          if (const std::shared_ptr<StandIn> standIn = weak.lock()) standIn->usage_.Save(file);
        },
        1.0);
  }
}

void StandIn::Note(const std::string& name, Engine::Java::Arguments arguments) {
  std::string entry = name + "(";
  for (size_t i = 0; i < arguments.size(); ++i) entry += (i ? ", " : "") + DescribeValue(arguments[i]);
  entry += ")";
  std::lock_guard hold(mutex_);
  journal_.push_back(std::move(entry));
  if (journal_.size() > JournalCapacity) journal_.pop_front();
}

std::vector<std::string> StandIn::Journal() const {
  std::lock_guard hold(mutex_);
  return {journal_.begin(), journal_.end()};
}

int StandIn::CountCalls(const std::string& prefix) const {
  std::lock_guard hold(mutex_);
  return static_cast<int>(std::count_if(journal_.begin(), journal_.end(),
                                        [&](const std::string& entry) { return entry.starts_with(prefix); }));
}

std::vector<std::string> StandIn::Diversions() const {
  std::lock_guard hold(mutex_);
  return diversions_;
}

bool StandIn::HasLoaded(int32_t unit) const {
  std::lock_guard hold(mutex_);
  return loaded_.contains(unit);
}

void StandIn::SetLoaded(int32_t unit, bool loaded) {
  std::lock_guard hold(mutex_);
  if (loaded) {
    loaded_.insert(unit);
  } else {
    loaded_.erase(unit);
  }
}

std::vector<AdView> StandIn::Views() const {
  std::lock_guard hold(mutex_);
  std::vector<AdView> views;
  for (const auto& [view, listener] : views_) views.push_back(view);
  return views;
}

void StandIn::Draw(Engine::CanvasDrawList& list, float width, float height) const {
  DrawPlaceholders(Views(), Rating(), threads_.Now(), list, width, height);
}

RatingDialog StandIn::Rating() const {
  std::lock_guard hold(mutex_);
  return rating_;
}

std::string StandIn::RatingAnswer() const {
  std::lock_guard hold(mutex_);
  return ratingAnswer_;
}

std::optional<Placeholder> StandIn::Topmost(float width, float height) const {
  const double now = threads_.Now();
  std::lock_guard hold(mutex_);
  for (const auto& [view, listener] : views_) {
    if (view.place != AdView::Place::Fullscreen || now < view.shownAt) continue;
    Placeholder top;
    top.kind = PlaceholderKindName(view.kind);
    top.label = view.label;
    const FullscreenLayout layout = LayOutFullscreen(width, height);
    top.area = layout.area;
    if (!view.rewarded && now >= view.closableAt) top.close = layout.close;
    if (view.rewarded) top.secondsLeft = std::max(0.0, view.endsAt - now);
    return top;
  }
  if (rating_.open) {
    const RatingLayout layout = LayOutRating(width, height);
    return Placeholder{"rating", "喜欢这个游戏吗？", layout.panel, layout.later, 0};
  }
  return std::nullopt;
}

std::optional<Placeholder> ShowingPlaceholder() {
  const StandIn* standIn = StandIn::Current();
  if (!standIn) return std::nullopt;
  return standIn->Topmost(static_cast<float>(Engine::Display::ScreenWidth()),
                          static_cast<float>(Engine::Display::ScreenHeight()));
}

bool StandIn::TakePointer(Engine::Input::PointerAction action, Core::Vector2 at, float width, float height) {
  const std::optional<Placeholder> top = Topmost(width, height);
  if (!top) return false;
  if (action != Engine::Input::PointerAction::Release) return true;
  if (top->kind == "rating") {
    RateDialogTap(at, width, height);
  } else if (top->close && top->close->Contains(at)) {
    CloseFullscreen();
  }
  return true;
}

void StandIn::RateDialogTap(Core::Vector2 at, float width, float height) {
  const RatingLayout layout = LayOutRating(width, height);
  std::string answer;
  {
    std::lock_guard hold(mutex_);
    if (!rating_.open) return;
    for (size_t i = 0; i < layout.stars.size(); ++i) {
      if (layout.stars[i].Contains(at)) rating_.stars = static_cast<int>(i) + 1;
    }
    if (layout.submit.Contains(at) && rating_.stars > 0) {
      answer = "submit " + std::to_string(rating_.stars);
    } else if (layout.later.Contains(at)) {
      answer = "later";
    }
    if (answer.empty()) return;
    ratingAnswer_ = answer;
    rating_ = {};
  }
  Note("rateDialog", std::vector<Core::Any>{Core::Any(answer)});
}

double StandIn::EcpmOf(int32_t unit) const {
  const std::shared_ptr<const PublisherSettings> settings = [&] {
    std::lock_guard hold(mutex_);
    return settings_ ? settings_ : NoSettings();
  }();
  const PublisherUnit* found = settings->Find(unit);
  return found ? found->Ecpm : 0;
}

// ---- Loads and shows

void StandIn::Answer(double delay, int times, std::function<void()> answer) {
  for (int i = 0; i < times; ++i) threads_.Post(Lane::Callback, answer, delay);
}

void StandIn::Load(int32_t unit, ObjectRef callback, LoadStyle style) {
  const CallOutcome outcome = faults_.ForLoad(unit);
  if (outcome.withhold) return;
  const std::shared_ptr<const PublisherSettings> settings = Settings();
  const PublisherUnit* known = settings->Find(unit);
  bool succeeds = !outcome.fail && !faults_.Offline() && known;
  const double seconds = !succeeds         ? settings->FailSeconds
                         : HasLoaded(unit) ? settings->CachedSeconds
                                           : known->LoadSeconds;
  std::weak_ptr<StandIn> weak = weak_from_this();
  const ObjectRef material = material_;
  Answer(seconds + outcome.delay, outcome.answers, [weak, unit, callback, style, succeeds, material] {
    if (succeeds) {
      if (const std::shared_ptr<StandIn> standIn = weak.lock()) standIn->SetLoaded(unit, true);
    }
    if (!callback) return;
    if (!succeeds) {
      callback->Call("onFailed");
    } else if (style == LoadStyle::Fetch) {
      const std::vector<Core::Any> ad{Core::Any(material)};
      callback->Call("onSuccess", ad);
    } else {
      callback->Call("onFinished");
    }
  });
}

void StandIn::ShowFullscreen(int32_t unit, std::shared_ptr<Answers> answers) {
  const CallOutcome outcome = faults_.ForShow(unit);
  if (outcome.withhold) return;
  const std::shared_ptr<const PublisherSettings> settings = Settings();
  const PublisherUnit* known = settings->Find(unit);
  std::shared_ptr<Show> show;
  int error = -1;
  {
    std::lock_guard hold(mutex_);
    if (outcome.fail || show_) error = -2;
    if (!outcome.fail && !show_ && known && loaded_.contains(unit)) {
      loaded_.erase(unit);
      show = std::make_shared<Show>();
      show->id = ++shows_;
      show->unit = unit;
      show->rewarded = known->Kind == PublisherAdKind::Reward;
      show->answers = outcome.answers;
      show->calls = answers;
      const double start = threads_.Now() + outcome.delay;
      show->endsAt = start + known->ShowSeconds;
      show->closableAt =
          show->rewarded ? show->endsAt : start + std::clamp(settings->CloseAfterSeconds, 0.0f, known->ShowSeconds);
      show_ = show;
      AdView view;
      view.unit = unit;
      view.kind = known->Kind;
      view.label = UnitLabel(known, unit);
      view.shownAt = start;
      view.endsAt = show->endsAt;
      view.closableAt = show->closableAt;
      view.rewarded = show->rewarded;
      views_.emplace_back(std::move(view), nullptr);
    }
  }
  if (!show) {
    if (answers->failed) Answer(outcome.delay, outcome.answers, [answers, error] { answers->failed(error); });
    return;
  }
  if (answers->shown) Answer(outcome.delay, outcome.answers, answers->shown);
  std::weak_ptr<StandIn> weak = weak_from_this();
  threads_.Post(
      Lane::Callback,
      [weak, id = show->id] {
        if (const std::shared_ptr<StandIn> standIn = weak.lock()) standIn->EndShow(id, false);
      },
      show->endsAt - threads_.Now());
}

void StandIn::EndShow(uint64_t id, bool early) {
  std::shared_ptr<Show> show;
  {
    std::lock_guard hold(mutex_);
    if (!show_ || show_->id != id) return;
    if (early && show_->rewarded && threads_.Now() < show_->endsAt) return;
    show = std::move(show_);
    show_ = nullptr;
    std::erase_if(views_, [](const auto& entry) { return entry.first.place == AdView::Place::Fullscreen; });
  }
  const std::shared_ptr<Answers>& calls = show->calls;
  if (show->rewarded && calls->reward) {
    const std::shared_ptr<const PublisherSettings> settings = Settings();
    const float amount = settings->RewardAmount;
    const std::string currency = settings->RewardCurrency;
    Answer(0, show->answers, [calls, amount, currency] { calls->reward(amount, currency); });
  }
  if (calls->close) Answer(0, show->answers, calls->close);
}

bool StandIn::CloseFullscreen() {
  uint64_t id = 0;
  {
    std::lock_guard hold(mutex_);
    if (!show_ || threads_.Now() < show_->closableAt) return false;
    id = show_->id;
  }
  EndShow(id, true);
  return true;
}

bool StandIn::Click(int32_t unit) {
  std::function<void()> click;
  {
    std::lock_guard hold(mutex_);
    if (show_ && show_->unit == unit) {
      click = show_->calls->click;
      if (!click) return true;
    } else {
      const auto found =
          std::find_if(views_.begin(), views_.end(), [&](const auto& entry) { return entry.first.unit == unit; });
      if (found == views_.end()) return false;
      if (const ObjectRef listener = found->second) click = [listener] { listener->Call("onClick"); };
    }
  }
  if (click) Answer(0, 1, click);
  return true;
}

void StandIn::ShowView(AdView view, ObjectRef listener) {
  const CallOutcome outcome = faults_.ForShow(view.unit);
  if (outcome.withhold) return;
  const std::shared_ptr<const PublisherSettings> settings = Settings();
  const PublisherUnit* known = settings->Find(view.unit);
  bool shown = false;
  {
    std::lock_guard hold(mutex_);
    if (!outcome.fail && known && loaded_.contains(view.unit)) {
      // A native view uses its ad up; a banner unit stays filled, as a phone's banner refreshes itself, so that the
      // banner asked again at every window show finds its unit holding an ad.
      if (view.place != AdView::Place::Banner) loaded_.erase(view.unit);
      view.kind = known->Kind;
      view.label = UnitLabel(known, view.unit);
      view.shownAt = threads_.Now() + outcome.delay;
      // A new banner replaces the banner; a native view replaces the view of the same id.
      std::erase_if(views_, [&](const auto& entry) {
        return entry.first.place == view.place &&
               (view.place == AdView::Place::Banner || entry.first.uniqueId == view.uniqueId);
      });
      views_.emplace_back(view, listener);
      shown = true;
    }
  }
  if (!listener) return;
  if (shown) {
    Answer(outcome.delay, outcome.answers, [listener] { listener->Call("onShown"); });
  } else {
    const std::vector<Core::Any> error{Core::Any(int32_t(outcome.fail ? -2 : -1))};
    Answer(outcome.delay, outcome.answers, [listener, error] { listener->Call("onShowFailed", error); });
  }
}

void StandIn::RemoveViews(AdView::Place place, const std::string& uniqueId) {
  std::lock_guard hold(mutex_);
  std::erase_if(views_, [&](const auto& entry) {
    return entry.first.place == place && (uniqueId.empty() || entry.first.uniqueId == uniqueId);
  });
}

int32_t StandIn::BestOf(const ObjectRef& candidates) {
  std::vector<int32_t> units;
  for (const Core::Any& item : ListItems(candidates)) {
    const Core::Any value = Unboxed(item);
    if (const int32_t* unit = value.TryGet<int32_t>(); unit && *unit != 0) units.push_back(*unit);
  }
  if (units.empty()) return -1;
  int32_t best = units.front();
  double bestEcpm = -1;
  for (int32_t unit : units) {
    if (!HasLoaded(unit)) continue;
    const double ecpm = EcpmOf(unit);
    if (ecpm > bestEcpm) {
      best = unit;
      bestEcpm = ecpm;
    }
  }
  return best;
}

}  // namespace Desktop::Java
