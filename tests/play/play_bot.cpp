// The play bot: plays the shipped content's "Main" scene without a window, faster than real time, through the pointer
// alone. It reads the scene to choose where to go (the nearest rubbish, the bin when full, the money pile, the
// upgrade station when an upgrade is affordable, an open bonus gate, the finish gate) and steers by dragging the
// floating joystick; windows are answered by tapping their buttons at their screen positions, in the upgrade window
// the cheapest upgrade that the earned coins pay for. It changes nothing in the scene itself.
//
//   play_bot --levels N | --monkey FRAMES | --list-variants [--seed S] [--data-dir DIR] [--shots DIR] [--content DIR]
//            [--variant GROUP=VARIANT | --variant PARAMETER=VALUE ...] [--ledger FILE]
//
// The last line of its output is one JSON object: frames, levels_won (main levels; --levels counts these),
// bonus_won (bonus levels won on the way), coins, errors (errors and exceptions logged), holdings (wallet, coins paid
// for upgrade levels, levels), faults and state_hash (the same for the same seed and content). It exits with 1 when
// errors or faults is not 0, 2 when it is stuck (nothing moved forward for a long while), 3 when the content cannot
// be played at all.
//
// --variant makes the publisher's server choose that variant of a local A/B group (or answer that remote parameter),
// as a player's game would be told; --list-variants prints every variant that does not play by default. A fault is
// coins and paid upgrade levels falling in a frame of a plain run (a sale that charged more than it gave), or, with
// --ledger, a profile that holds less on loading than the ledger file says the last committed frame held (the bot
// rewrites the file after each frame that changed the profile).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "binding/register_binding_types.h"
#include "core/maths/vector2.h"
#include "desktop/java/fault_plan.h"
#include "desktop/java/stand_in.h"
#include "desktop/program.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "engine/ui/selectable.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/level/upgrade_area.h"
#include "game/level/world_area.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_finish_game.h"
#include "gameplay/items/item_money.h"
#include "gameplay/items/item_pickups.h"
#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/items/item_show_ui.h"
#include "gameplay/player/brush_data.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish.h"
#include "gameplay/rubbish/step_rubbish.h"
#include "play/game_start.h"
#include "play/play_cover.h"
#include "play/play_ledger.h"
#include "runtime/events/event_bus.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/flow/ui_world.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/ui_window.h"
#include "ui/upgrade/ui_upgrade_item.h"
#include "util/rand_util.h"
#include "util/util_types.h"

namespace {

using Core::Vector2;
using Core::Vector3;
using Play::Centre;

constexpr double FrameTime = 1.0 / 60;
// The game's real time: it runs with the frames, not with the wall clock, so that a busy machine plays the same game.
double simulatedSeconds = 0;
constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
// Game seconds without progress after which the bot gives up.
constexpr double StuckSeconds = 120;

struct Options {
  int levels = 1;
  int seed = 1;
  std::string dataDir;
  std::string shots;
  std::string content;
  bool verbose = false;
  // Frames of random input and faults before the bot plays on; 0 plays normally.
  int monkey = 0;
  std::vector<std::string> variants;
  std::string ledger;
  bool listVariants = false;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (name == "--list-variants") {
      options.listVariants = true;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    try {
      if (name == "--levels") {
        options.levels = std::max(1, std::stoi(value));
      } else if (name == "--monkey") {
        options.monkey = std::max(0, std::stoi(value));
      } else if (name == "--seed") {
        options.seed = std::stoi(value);
      } else if (name == "--data-dir") {
        options.dataDir = value;
      } else if (name == "--shots") {
        options.shots = value;
      } else if (name == "--content") {
        options.content = value;
      } else if (name == "--variant") {
        options.variants.push_back(value);
      } else if (name == "--ledger") {
        options.ledger = value;
      } else {
        return std::nullopt;
      }
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return options;
}

// FNV-1a over what the bot saw, so that two runs can be compared by one number.
class StateHash {
 public:
  void Add(int64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= uint64_t(value >> (i * 8)) & 0xff;
      hash_ *= 1099511628211ull;
    }
  }
  // Positions to a millimetre, so that the hash does not hang on the last bits of a float.
  void Add(const Vector3& value) {
    Add(std::llround(value.x * 1000));
    Add(std::llround(value.y * 1000));
    Add(std::llround(value.z * 1000));
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

bool Contains(std::string_view text, std::string_view part) {
  std::string a(text);
  std::string b(part);
  std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::transform(b.begin(), b.end(), b.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return a.find(b) != std::string::npos;
}

class Bot {
 public:
  Bot(Testing::TestEngine& engine, Options options) : engine_(engine), options_(std::move(options)) {
    if (!options_.ledger.empty()) ledger_.emplace(options_.ledger);
    // Only errors, assertions and exceptions are kept; the engine's own log is emptied after each frame, so that a
    // run of a million frames holds no growing log.
    hook_ = Engine::Log::AddHook([this](const Engine::LogEntry& entry) {
      if (entry.kind != Engine::LogKind::Error && entry.kind != Engine::LogKind::Exception &&
          entry.kind != Engine::LogKind::Assert)
        return;
      const std::lock_guard hold(seriousLock_);
      serious_.push_back(entry);
    });
  }
  ~Bot() { Engine::Log::RemoveHook(hook_); }
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  int Run() {
    if (options_.monkey > 0) return Monkey();
    // A won level enters the win phase, which the world map may leave again in the same frame.
    Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::Win, Core::Action([this] { CountWin(); }));
    const int maxFrames = options_.levels * 60 * 60 * 12;
    while (frames_ < maxFrames) {
      Step();
      // A win counts once the profile holds it: the game records it when the win window's next step is taken, and
      // commits it at the end of that frame.
      if (won_ >= options_.levels && WinRecorded()) break;
      if (SecondsSince(lastProgress_) > StuckSeconds) {
        stuck_ = true;
        break;
      }
    }
    if (frames_ >= maxFrames) stuck_ = true;
    Release();
    // As the game does when it quits: what the last frame committed is forced to the disk.
    Engine::Preferences::CommitDurably();
    return Report();
  }

 private:
  double Now() const { return frames_ * FrameTime; }
  double SecondsSince(double then) const { return Now() - then; }

  void Frame() {
    simulatedSeconds += FrameTime;
    // The Java side keeps the game's clock: an ad's countdown and an answer's delay take as many frames as a player
    // would wait through, however fast the frames run here.
    if (Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current()) javaSide->Pump(FrameTime);
    engine_.Frames(1, FrameTime);
    engine_.ClearLog();
    ++frames_;
    CheckHoldings();
    if (options_.verbose) {
      if (frames_ % 600 == 0) Trace();
      Watch();
    }
  }

  // With --verbose, a line whenever the player's input, the game's time scale or the top window changes.
  void Watch() {
    Player* player = Player::Main();
    UIController* ui = UIController::Ins.Get();
    const UIWindow* window = ui ? ui->Current() : nullptr;
    std::string seen = std::to_string(player ? int(player->State->EnableInput) : -1) + " " +
                       std::to_string(GameEntity::GlobalScale()) + " " +
                       (window ? window->GetType().Name() : std::string("none"));
    std::string ads;
    if (Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current()) {
      for (const Desktop::Java::AdView& view : javaSide->Views()) {
        if (view.place == Desktop::Java::AdView::Place::Fullscreen) ads += " ad " + std::to_string(view.unit);
      }
    }
    seen += ads;
    if (seen == watched_) return;
    watched_ = seen;
    std::fprintf(stderr, "t=%.2f input, time scale, window, ads: %s\n", Now(), seen.c_str());
  }

  // The profile after each frame: on the first look it must hold what the ledger says the last committed frame held;
  // in a plain run coins and paid levels never fall (random taps may buy cosmetics, so a monkey run skips that).
  void CheckHoldings() {
    const std::optional<Play::Holdings> now = Play::Holdings::Read();
    if (!now) return;
    if (!held_) {
      if (ledger_) {
        if (const std::optional<Play::Holdings> last = ledger_->Last()) {
          for (const std::string& fault : Play::Shortfalls(*last, *now)) faults_.push_back("on loading, " + fault);
        }
      }
    } else if (options_.monkey == 0 && now->Wealth() < held_->Wealth()) {
      for (const std::string& fault : Play::Shortfalls(*held_, *now))
        faults_.push_back("frame " + std::to_string(frames_) + ", " + fault);
    }
    held_ = now;
    // Only what the store has committed: a frame whose commit failed (a full disk) is no promise to a restart.
    if (ledger_ && Committed()) ledger_->Write(*now);
  }

  std::vector<Engine::LogEntry> Serious() const {
    const std::lock_guard hold(seriousLock_);
    return serious_;
  }

  // The holdings and faults fields of the report, with the faults on standard error.
  std::string HoldingsReport() const {
    for (const std::string& fault : faults_) std::fprintf(stderr, "fault: %s\n", fault.c_str());
    return "\"holdings\": " + (held_ ? held_->Json() : std::string("null")) +
           ", \"faults\": " + std::to_string(faults_.size());
  }

  // One line of what the bot sees, every ten game seconds with --verbose.
  void Trace() const {
    GameManager* game = GameManager::Ins.Get();
    Player* player = Player::Main();
    UIController* ui = UIController::Ins.Get();
    UIWindow* window = ui ? ui->Current() : nullptr;
    const Vector3 at = player ? player->Position() : Vector3::zero;
    std::fprintf(stderr,
                 "t=%.0f phase=%d mode=%s at=(%.1f %.1f) carried=%d recycled=%d coins=%d input=%d window=%s speed=%.1f "
                 "load=%.0f/%.0f flying=%d scale=%.2f chase=(%.1f %.1f %.1f) given_up=%d y=%.2f\n",
                 Now(), game ? int(game->GamePhase) : -9, mode_.c_str(), at.x, at.z,
                 player && player->Render->StackList ? player->Render->StackList->Count() : -1,
                 player ? player->State->RecycleCount : -1, SaveManager::Ins ? SaveManager::Ins->Coin.Value() : -1,
                 player ? int(player->State->EnableInput) : -1, window ? window->GetType().Name().c_str() : "none",
                 player ? player->Move->MoveSpeed : -1.0f, player ? player->Render->Weight : -1.0f,
                 player && player->State->CapacityData ? player->State->CapacityData->Value : -1.0f,
                 player ? int(player->Render->CacheRubbishList.size()) : -1, GameEntity::GlobalScale(), chaseAt_.x,
                 chaseAt_.y, chaseAt_.z, int(given_up_.size()), at.y);
  }

  void Progress() { lastProgress_ = Now(); }

  // A bonus level is won on the side: it does not count toward the main levels asked for.
  void CountWin() {
    const ::Level* level = ::Level::Current();
    if (level && level->IsBonusLevel) {
      ++bonusWon_;
    } else {
      ++won_;
      if (SaveManager* profile = SaveManager::Ins.Get()) awaitedLevel_ = profile->LevelIndex.Value() + 1;
    }
  }

  // The profile has moved past the level last won, and that frame's commit went through.
  bool WinRecorded() const {
    SaveManager* profile = SaveManager::Ins.Get();
    return profile && profile->LevelIndex.Value() >= awaitedLevel_ && Committed();
  }

  static bool Committed() { return !Engine::Preferences::IsOpen() || !Engine::Preferences::Store().HasUncommitted(); }

  void Shot(const std::string& what) {
    if (options_.shots.empty()) return;
    if (!shotsTaken_.insert(what).second) return;
    std::filesystem::create_directories(options_.shots);
    char name[64];
    std::snprintf(name, sizeof name, "%03d-", int(shotsTaken_.size()));
    // Drawing in software costs most of a frame, so the view is opened for the picture only.
    Engine::DisplayOptions display;
    display.mode = Engine::DisplayMode::Offscreen;
    display.width = ScreenWidth;
    display.height = ScreenHeight;
    Engine::Display::Open(display);
    Frame();
    Engine::Renderer::SaveFrame((std::filesystem::path(options_.shots) / (name + what + ".png")).string());
    Engine::Display::Close();
  }

  // One decision and one frame.
  void Step() {
    GameManager* game = GameManager::Ins.Get();
    const GamePhaseType phase = game ? game->GamePhase : GamePhaseType::None;
    if (phase != lastPhase_) {
      lastPhase_ = phase;
      Progress();
    }
    SaveManager* profile = SaveManager::Ins.Get();
    const int coins = profile ? profile->Coin.Value() : 0;
    if (coins != lastCoins_) {
      lastCoins_ = coins;
      Progress();
    }
    if (CloseAd()) return;
    if (PickOnMap()) return;
    if (AnswerWindow()) return;
    // Over the heads-up display, the place where the joystick is held must be free.
    if (!pressed_ && AnswerCover({ScreenWidth * 0.5f, ScreenHeight * 0.35f})) return;
    if (phase == GamePhaseType::Gaming) {
      Drive();
    } else {
      Release();
      Frame();
    }
  }

  // Random taps, drags, pauses, network drops and ad faults for `options_.monkey` frames, checking the wallet each
  // frame; then the faults are lifted and the bot plays on for three game minutes, which must move the game on.
  int Monkey() {
    Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::Win, Core::Action([this] { ++won_; }));
    std::mt19937 random(uint32_t(options_.seed));
    auto chance = [&random](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    auto point = [&random] {
      return Vector2{float(std::uniform_int_distribution<int>(0, ScreenWidth - 1)(random)),
                     float(std::uniform_int_distribution<int>(0, ScreenHeight - 1)(random))};
    };
    Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current();
    const int every = std::max(1, options_.monkey / 10);
    bool online = true;
    int pausedFor = 0;
    int negative = 0;
    while (frames_ < options_.monkey) {
      if (pausedFor > 0 && --pausedFor == 0) Engine::Application::SetPaused(false);
      if (pausedFor == 0 && chance(0.002)) {
        Engine::Application::SetPaused(true);
        pausedFor = std::uniform_int_distribution<int>(1, 120)(random);
      }
      if (chance(0.003)) {
        online = !online;
        Engine::Environment::SetOnline(online);
      }
      if (javaSide && chance(0.002)) {
        Desktop::Java::FaultPlan& faults = javaSide->Faults();
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
          case 0: faults.FailLoads(Desktop::Java::FaultPlan::AnyUnit, 3); break;
          case 1: faults.FailShows(Desktop::Java::FaultPlan::AnyUnit, 3); break;
          case 2: faults.DelayShows(2, Desktop::Java::FaultPlan::AnyUnit, 3); break;
          case 3: faults.ThrowFrom("showIncentive", "java.lang.RuntimeException: injected", 1); break;
          default: faults.Clear(); break;
        }
      }
      if (javaSide && chance(0.01)) javaSide->CloseFullscreen();
      if (FullscreenAdUp()) {
        // The ad covers the game as it would on a phone: the finger touches the ad (its close button above), never
        // the game's buttons beneath.
        Release();
      } else if (pressed_) {
        if (chance(0.05)) {
          Release();
        } else {
          pointer_ = pointer_ + Vector2{float(std::uniform_int_distribution<int>(-30, 30)(random)),
                                        float(std::uniform_int_distribution<int>(-30, 30)(random))};
          pointer_.x = std::clamp(pointer_.x, 0.0f, ScreenWidth - 1.0f);
          pointer_.y = std::clamp(pointer_.y, 0.0f, ScreenHeight - 1.0f);
          Engine::Input::MovePointer(pointer_);
        }
      } else if (chance(0.03)) {
        const Vector2 at = point();
        hash_.Add(int64_t(std::lround(at.x)) * 10000 + std::lround(at.y));
        Engine::Input::Tap(at);
      } else if (chance(0.02)) {
        pointer_ = point();
        Engine::Input::PressPointer(pointer_);
        pressed_ = true;
      }
      Frame();
      if (SaveManager* profile = SaveManager::Ins.Get()) {
        if (profile->Coin.Value() < 0 || profile->Diamond.Value() < 0) ++negative;
      }
      if (frames_ % every == 0) Sample();
    }
    // The faults lifted, the bot plays on.
    Release();
    if (pausedFor > 0) Engine::Application::SetPaused(false);
    Engine::Environment::SetOnline(true);
    if (javaSide) javaSide->Faults().Clear();
    const int wonBefore = won_;
    const int coinsBefore = SaveManager::Ins ? SaveManager::Ins->Coin.Value() : 0;
    int recycledBefore = -1;
    int recycledMost = 0;
    const int end = frames_ + 60 * 60 * 3;
    while (frames_ < end) {
      Step();
      if (Player* player = Player::Main()) {
        if (recycledBefore < 0) recycledBefore = player->State->RecycleCount;
        recycledMost = std::max(recycledMost, player->State->RecycleCount - recycledBefore);
      }
    }
    Sample();
    const int coinsAfter = SaveManager::Ins ? SaveManager::Ins->Coin.Value() : 0;
    const bool playable = won_ > wonBefore || coinsAfter > coinsBefore || recycledMost > 0;
    return MonkeyReport(negative, playable);
  }

  // Resident memory and the number of scene objects now.
  void Sample() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(statm);
    }
    int objects = 0;
    std::vector<const Engine::Transform*> open;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
      for (Engine::SceneObject* root : scene->RootObjects()) open.push_back(&root->GetTransform());
    }
    while (!open.empty()) {
      const Engine::Transform* next = open.back();
      open.pop_back();
      ++objects;
      for (int i = 0; i < next->ChildCount(); ++i) open.push_back(&next->GetChild(i));
    }
    char line[96];
    std::snprintf(line, sizeof line, "{\"frame\": %d, \"rss_kb\": %ld, \"objects\": %d}", frames_,
                  resident * (sysconf(_SC_PAGESIZE) / 1024), objects);
    samples_.push_back(line);
  }

  int MonkeyReport(int negative, bool playable) {
    SaveManager* profile = SaveManager::Ins.Get();
    const int coins = profile ? profile->Coin.Value() : 0;
    hash_.Add(frames_);
    hash_.Add(won_);
    hash_.Add(coins);
    int exceptions = 0;
    int errors = 0;
    for (const Engine::LogEntry& entry : Serious()) {
      if (Contains(entry.message, "injected")) continue;
      if (entry.kind == Engine::LogKind::Error) {
        ++errors;
      } else {
        ++exceptions;
      }
      std::fprintf(stderr, "%s: %s\n", Engine::LogKindName(entry.kind), entry.message.c_str());
    }
    std::string samples;
    for (const std::string& sample : samples_) samples += (samples.empty() ? "" : ", ") + sample;
    std::printf(
        "{\"frames\": %d, \"monkey_frames\": %d, \"levels_won\": %d, \"coins\": %d, \"negative_wallet\": %d, "
        "\"exceptions\": %d, \"errors\": %d, \"playable\": %s, %s, \"samples\": [%s], \"state_hash\": "
        "\"%016llx\"}\n",
        frames_, options_.monkey, won_, coins, negative, exceptions, errors, playable ? "true" : "false",
        HoldingsReport().c_str(), samples.c_str(), static_cast<unsigned long long>(hash_.Value()));
    std::fflush(stdout);
    if (negative > 0 || exceptions > 0 || !faults_.empty()) return 1;
    return playable ? 0 : 2;
  }

  // A fullscreen ad over the game is closed by its close button a moment after it is up (a rewarded one once it
  // lets go).
  static bool FullscreenAdUp() {
    Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current();
    if (!javaSide) return false;
    const std::vector<Desktop::Java::AdView> views = javaSide->Views();
    return std::any_of(views.begin(), views.end(), [](const Desktop::Java::AdView& view) {
      return view.place == Desktop::Java::AdView::Place::Fullscreen;
    });
  }

  bool CloseAd() {
    Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current();
    if (!javaSide) return false;
    if (!FullscreenAdUp()) {
      adSince_ = -1;
      return false;
    }
    Release();
    if (adSince_ < 0) adSince_ = Now();
    if (SecondsSince(adSince_) > 1 && javaSide->CloseFullscreen()) {
      ++taps_["ad/Close"];
      Progress();
    }
    Frame();
    return true;
  }

  // On the world map the profile's level is picked by a tap on its button, where the map camera shows it, once
  // the map has settled.
  bool PickOnMap() {
    UIController* ui = UIController::Ins.Get();
    const WorldArea* map = WorldArea::Ins.Get();
    if (!ui || !map || !UIWorld::Ins || ui->Current() != UIWorld::Ins.Get()) {
      mapSince_ = -1;
      return false;
    }
    Release();
    if (mapSince_ < 0) mapSince_ = Now();
    const int wanted = SaveManager::Ins ? SaveManager::Ins->LevelIndex.Value() : 1;
    const SceneLevelItem* button = nullptr;
    for (const Core::Ref<WorldBlock>& block : map->BlockList) {
      if (!block) continue;
      for (const Core::Ref<SceneLevelItem>& item : block->LevelList) {
        if (item && item->Owner().ActiveInHierarchy() && item->LevelIndex == wanted) button = item.Get();
      }
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!button || !camera || SecondsSince(lastTap_) < 0.6 || SecondsSince(mapSince_) < 1.2) {
      Frame();
      return true;
    }
    Shot("map-level" + std::to_string(wanted));
    const Vector3 seen = camera->WorldToScreenPoint(button->Position());
    const Vector2 at{seen.x, seen.y};
    // The map takes the touch through its window; a panel over it (the settings dialog, say) is closed first.
    if (!OnTop(UIWorld::Ins->Owner(), at)) {
      if (!AnswerCover(at)) Frame();
      return true;
    }
    hash_.Add(int64_t(std::lround(at.x)) * 10000 + std::lround(at.y));
    Engine::Input::Tap(at);
    lastTap_ = Now();
    ++taps_["UIWorld/Level" + std::to_string(wanted)];
    if (options_.verbose) std::fprintf(stderr, "t=%.1f tap map level %d at (%.0f %.0f)\n", Now(), wanted, at.x, at.y);
    Frame();
    Frame();
    return true;
  }

  // The top window, when it is not the heads-up display, is answered by a tap on one of its buttons.
  bool AnswerWindow() {
    UIController* ui = UIController::Ins.Get();
    UIWindow* window = ui ? ui->Current() : nullptr;
    const std::string kind = window ? window->GetType().Name() : std::string();
    if (!window || kind == "UIGame") {
      // A window shown again later is a new showing that must settle again: a tap while it still grows into place
      // reaches what lies under it (the heads-up display's retry button, say).
      shownWindow_ = nullptr;
      return false;
    }
    Release();
    if (Contains(kind, "Upgrade")) visitedUpgrade_ = true;
    const ::Level* level = ::Level::Current();
    Shot("level" + std::to_string(level ? level->LevelIndex : 0) + "-" + kind);
    // A window that has just come up may still be growing into place; a person taps once it has settled.
    if (window != shownWindow_) {
      shownWindow_ = window;
      shownSince_ = Now();
    }
    if (SecondsSince(lastTap_) < 0.6 || SecondsSince(shownSince_) < 0.8) {
      Frame();
      return true;
    }
    std::vector<Engine::Button*> buttons;
    for (Engine::Button* button : window->Owner().GetComponentsInChildren<Engine::Button>()) {
      if (button->IsInteractable()) buttons.push_back(button);
    }
    Engine::Button* chosen = Choose(kind, buttons);
    if (!chosen) {
      Frame();
      return true;
    }
    const Vector2 at = Centre(chosen->Owner());
    // A person taps only what can be seen and touched: a button still covered (or not yet touchable) waits.
    if (!OnTop(chosen->Owner(), at)) {
      if (!AnswerCover(at)) Frame();
      return true;
    }
    hash_.Add(int64_t(std::lround(at.x)) * 10000 + std::lround(at.y));
    Engine::Input::Tap(at);
    lastTap_ = Now();
    ++taps_[kind + "/" + chosen->Owner().name];
    if (options_.verbose)
      std::fprintf(stderr, "t=%.1f tap %s/%s at (%.0f %.0f)\n", Now(), kind.c_str(), chosen->Owner().name.c_str(), at.x,
                   at.y);
    Frame();
    Frame();
    return true;
  }

  // A panel over the place to touch (the settings dialog and its pages) is closed by its own close button, as a person
  // closes it. Taps that button and returns true, else false.
  bool AnswerCover(Vector2 at) {
    if (SecondsSince(lastTap_) < 0.6) return false;
    Engine::Button* close = Play::CloseOver(at);
    if (!close) return false;
    Release();
    Engine::Input::Tap(Centre(close->Owner()));
    lastTap_ = Now();
    const Engine::Transform* panel = close->GetTransform().Parent();
    ++taps_["cover/" + (panel ? panel->Owner().name + "/" : std::string()) + close->Owner().name];
    Frame();
    Frame();
    return true;
  }

  // Whether a touch at `at` reaches `object` or a part of it first; with --verbose, what covers it.
  bool OnTop(const Engine::SceneObject& object, Vector2 at) const {
    if (Play::Reaches(object, at)) return true;
    if (options_.verbose) {
      const Engine::SceneObject* top = Play::TopAt(at);
      std::string path = top ? top->name : "nothing";
      for (const Engine::Transform* step = top ? top->GetTransform().Parent() : nullptr; step; step = step->Parent())
        path = step->Owner().name + "/" + path;
      std::fprintf(stderr, "t=%.1f %s is covered by %s\n", Now(), object.name.c_str(), path.c_str());
    }
    return false;
  }

  // Which button of the window to press: the upgrade window's upgrades while they are affordable (each at most a few
  // times a visit), then its close; any other window's way on (next, continue, claim, confirm), else its close.
  Engine::Button* Choose(const std::string& kind, const std::vector<Engine::Button*>& buttons) {
    auto named = [&](std::initializer_list<std::string_view> parts, bool avoidVideo) -> Engine::Button* {
      for (std::string_view part : parts) {
        for (Engine::Button* button : buttons) {
          const std::string& name = button->Owner().name;
          if (avoidVideo && (Contains(name, "video") || Contains(name, "rv") || Contains(name, "ad"))) continue;
          if (Contains(name, part)) return button;
        }
      }
      return nullptr;
    };
    if (Contains(kind, "Upgrade")) {
      if (Engine::Button* buy = ChooseUpgrade(buttons)) return buy;
      if (Engine::Button* close = named({"close", "back", "exit"}, false)) return close;
    }
    if (Engine::Button* on = named({"next", "continue", "claim", "confirm", "agree", "ok", "start", "enter"}, true))
      return on;
    if (Engine::Button* close = named({"close", "back", "skip", "exit", "no"}, false)) return close;
    return buttons.empty() ? nullptr : buttons.front();
  }

  // The coin price of the next level of an upgrade row, or -1 when the row is not for the bot: the truck's tracks
  // while no truck is hired (it is hired only for a video), and rows with no coin price.
  static int CoinPrice(UIUpgradeItem& row) {
    CostUpgradeData* data = row.Data();
    if (!data || data->CostCoin <= 0) return -1;
    const std::string& track = row.Type.TypeName;
    Player* player = Player::Main();
    const bool hired = player && player->State->EnableTransporter;
    if (!hired && Contains(track, "Transporter")) return -1;
    return data->CostCoin;
  }

  // The cheapest upgrade that the coins pay for now, so that the tracks rise together; ties go to the row higher in
  // the window. Only the coin buttons: never the diamond or the video ones.
  Engine::Button* ChooseUpgrade(const std::vector<Engine::Button*>& buttons) {
    if (upgradesThisVisit_ >= 40) return nullptr;
    Engine::Button* best = nullptr;
    int bestPrice = 0;
    for (Engine::Button* button : buttons) {
      auto* row = button->Owner().GetComponentInParent<UIUpgradeItem>();
      if (!row || row->UpgradeBtn.Get() != button || !button->Owner().ActiveInHierarchy()) continue;
      const int price = CoinPrice(*row);
      if (price < 0) continue;
      if (!best || price < bestPrice) {
        best = button;
        bestPrice = price;
      }
    }
    if (best) ++upgradesThisVisit_;
    return best;
  }

  // Whether some upgrade is worth the drive to the station: a coin-priced track that the coins pay for.
  bool CanBuyUpgrade() const {
    const int coins = SaveManager::Ins ? SaveManager::Ins->Coin.Value() : 0;
    if (coins <= 0) return false;
    for (UpgradeInfo* track : {static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<CapacityData>()),
                               static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<MoveSpeedData>()),
                               static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<BrushData>()),
                               static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<PickupRangeData>()),
                               static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<RotateSpeedData>()),
                               static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<IncomeData>()),
                               static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<CarUnlockData>())}) {
      auto* row = dynamic_cast<CostUpgradeData*>(track->Current());
      if (row && row->CostCoin > 0 && track->CanUpgrade()) return true;
    }
    return false;
  }

  // The bonus-level gate of the running level while it is open.
  const ItemBonusLevel* OpenBonusGate() const {
    const ::Level* level = ::Level::Current();
    const ::UpgradeArea* area = level ? level->UpgradeArea.Get() : nullptr;
    Engine::SceneObject* gate = area && !level->IsBonusLevel ? area->ItemBonusLevel.Get() : nullptr;
    if (!gate || !gate->ActiveInHierarchy()) return nullptr;
    const auto* item = gate->GetComponent<ItemBonusLevel>();
    return item && item->IsUnLock() ? item : nullptr;
  }

  // The target of the vehicle now, in world space.
  std::optional<Vector3> Target(Player& player) {
    ::Level* level = ::Level::Current();
    ::LandArea* land = level ? level->LandArea.Get() : nullptr;
    const ::UpgradeArea* upgrade = level ? level->UpgradeArea.Get() : nullptr;
    const StackList* stack = player.Render->StackList.Get();
    const int carried = stack ? stack->Count() : 0;
    const Vector3 here = player.Position();
    ItemRecycleBin* bin = ItemRecycleBin::Current.Get();
    ItemMoney* pile = ItemMoney::Current.Get();
    ItemFinishGame* gate = level ? level->GetItem<ItemFinishGame>() : nullptr;

    // Rubbish left to take: the nearest pickable piece, else the nearest staged heap still standing.
    std::optional<Vector3> rubbish;
    Rubbish* chosen = nullptr;
    float best = 1e30f;
    if (land) {
      for (int pass = 0; pass < 2 && !rubbish; ++pass) {
        for (const auto& member : land->RubbishList) {
          auto* piece = dynamic_cast<Rubbish*>(member.Get());
          if (!piece || !piece->Owner().ActiveInHierarchy() || piece->IsStacked) continue;
          auto* staged = dynamic_cast<StepRubbish*>(piece);
          if (pass == 0 && (staged || !piece->RecycleImmediately)) continue;
          if (pass == 1 && (!staged || !staged->Active)) continue;
          if (given_up_.count(piece) || NearBomb(piece->Position(), 4.5f)) continue;
          const float distance = Vector3::Distance(here, piece->Position());
          if (distance < best) {
            best = distance;
            rubbish = piece->Position();
            chosen = piece;
            chaseAt_ = *rubbish;
          }
        }
      }
    }
    const bool full = player.IsFull();
    const bool passed = gate && gate->PassLevel();
    const bool done = player.State->FullStar() || (!rubbish && passed);

    // An open bonus gate is taken at once: it leaves the level for the bonus level, and the level is played after.
    if (const ItemBonusLevel* bonus = OpenBonusGate()) {
      mode_ = "bonus";
      return bonus->Position();
    }
    if ((full || (carried > 0 && (!rubbish || done))) && bin) {
      mode_ = "bin";
      return bin->Position();
    }
    if (pile && pile->Coin > 0 && (mode_ == "bin" || mode_ == "pile" || done)) {
      mode_ = "pile";
      return pile->Position();
    }
    if (mode_ == "pile" && upgrade && upgrade->ItemUpgrade && CanBuyUpgrade()) {
      mode_ = "upgrade";
      visitedUpgrade_ = false;
      upgradesThisVisit_ = 0;
    }
    if (mode_ == "upgrade" && upgrade && upgrade->ItemUpgrade && !visitedUpgrade_) {
      return upgrade->ItemUpgrade->GetTransform().Position();
    }
    if (done && gate) {
      mode_ = "gate";
      return gate->Position();
    }
    mode_ = "sweep";
    // A piece the vehicle cannot get closer to (behind a wall, off the field) is left for good.
    if (chosen != chasing_) {
      chasing_ = chosen;
      chaseBest_ = best;
      chaseSince_ = Now();
    } else if (best < chaseBest_ - 0.5f) {
      chaseBest_ = best;
      chaseSince_ = Now();
    } else if (SecondsSince(chaseSince_) > 4) {
      given_up_.insert(chosen);
      chasing_ = nullptr;
    }
    return rubbish;
  }

  // The level's death blocks, which end the level when touched.
  std::vector<Vector3> Bombs() const {
    std::vector<Vector3> found;
    if (::Level* level = ::Level::Current()) {
      for (ItemDeathBlock* bomb : level->GetItems<ItemDeathBlock>())
        if (bomb->Owner().ActiveInHierarchy()) found.push_back(bomb->Position());
    }
    return found;
  }

  bool NearBomb(const Vector3& point, float reach) const {
    for (const Vector3& bomb : Bombs()) {
      if (Vector3::Distance(Vector3(point.x, 0, point.z), Vector3(bomb.x, 0, bomb.z)) < reach) return true;
    }
    return false;
  }

  // Bends a heading away from any death block that lies close ahead of the vehicle.
  Vector3 AroundBombs(const Vector3& here, Vector3 direction, float way) const {
    constexpr float clearance = 5.0f;
    for (const Vector3& bomb : Bombs()) {
      const Vector3 towards(bomb.x - here.x, 0, bomb.z - here.z);
      const float ahead = Vector3::Dot(towards, direction);
      if (ahead <= 0 || ahead > std::min(way + clearance, 10.0f)) continue;
      Vector3 side = towards - direction * ahead;
      const float off = side.Magnitude();
      if (off >= clearance) continue;
      // Straight at it: pass it on the left of the heading.
      if (off < 0.01f) side = Vector3(direction.z, 0, -direction.x);
      direction = (direction - side.Normalized() * (2.0f * (clearance - off) / clearance)).Normalized();
    }
    return direction;
  }

  void Drive() {
    Player* player = Player::Main();
    if (!player) {
      Frame();
      return;
    }
    const Vector3 here = player->Position();
    const int recycled = player->State->RecycleCount;
    if (recycled != lastRecycled_) {
      lastRecycled_ = recycled;
      Progress();
    }
    std::optional<Vector3> target = Target(*player);
    const ::Level* level = ::Level::Current();
    const std::string prefix = "level" + std::to_string(level ? level->LevelIndex : 0) + "-";
    if (frames_ > 120) Shot(prefix + "field");
    if (!target) {
      Release();
      Frame();
      return;
    }
    Vector3 way = *target - here;
    way.y = 0;
    if (mode_ != "sweep" && way.Magnitude() < 4.5f) Shot(prefix + mode_);
    // At the upgrade station the window opens; leaving without buying marks the visit done.
    if (mode_ == "upgrade" && way.Magnitude() < 1.0f) visitedUpgrade_ = true;
    if (way.Magnitude() < 0.3f) {
      Release();
      Frame();
      return;
    }
    Vector3 direction = AroundBombs(here, way.Normalized(), way.Magnitude());
    // Unstick: while the vehicle has not moved for a second, slide sideways for a moment.
    if (Vector3::Distance(here, lastPlace_) > 0.5f) {
      lastPlace_ = here;
      lastMove_ = Now();
    } else if (SecondsSince(lastMove_) > 1.0) {
      const float side = (int(Now()) % 2 == 0) ? 1.0f : -1.0f;
      direction = (direction + Vector3(direction.z * side, 0, -direction.x * side) * 2.0f).Normalized();
      if (SecondsSince(lastMove_) > 2.0) lastMove_ = Now();
    }
    hash_.Add(here);
    Steer(*player, direction);
    Frame();
  }

  // Holds the pointer in an empty part of the screen and keeps it ahead of the joystick's anchor in the direction
  // wanted: screen right is world +x, screen up world +z.
  void Steer(Player& player, const Vector3& direction) {
    const Vector2 anchorStart{ScreenWidth * 0.5f, ScreenHeight * 0.35f};
    auto* control = dynamic_cast<PlayerControlOmnidirectional*>(player.Control.Get());
    if (pressed_ && (!control || !control->IsMouseDown)) {
      // A press and a release in one frame cancel out: let go now and press again next frame.
      Release();
      return;
    }
    if (!pressed_) {
      Engine::Input::PressPointer(anchorStart);
      pressed_ = true;
      pointer_ = anchorStart;
      return;
    }
    const Vector3 anchor = control->_lastMousePosition;
    pointer_ = {anchor.x + direction.x * 90, anchor.y + direction.z * 90};
    // Keep the finger on the screen; the anchor follows it back.
    pointer_.x = std::clamp(pointer_.x, 20.0f, ScreenWidth - 20.0f);
    pointer_.y = std::clamp(pointer_.y, 120.0f, ScreenHeight - 200.0f);
    Engine::Input::MovePointer(pointer_);
  }

  void Release() {
    if (!pressed_) return;
    Engine::Input::ReleasePointer(pointer_);
    pressed_ = false;
  }

  int Report() {
    SaveManager* profile = SaveManager::Ins.Get();
    const int coins = profile ? profile->Coin.Value() : 0;
    hash_.Add(frames_);
    hash_.Add(won_);
    hash_.Add(bonusWon_);
    hash_.Add(coins);
    const std::vector<Engine::LogEntry> serious = Serious();
    const int errors = int(serious.size());
    for (const Engine::LogEntry& entry : serious)
      std::fprintf(stderr, "%s: %s\n", Engine::LogKindName(entry.kind), entry.message.c_str());
    if (stuck_) std::fprintf(stderr, "play_bot: stuck while heading for the %s\n", mode_.c_str());
    for (const auto& [button, count] : taps_) std::fprintf(stderr, "tapped %s %d times\n", button.c_str(), count);
    std::printf(
        "{\"frames\": %d, \"levels_won\": %d, \"bonus_won\": %d, \"coins\": %d, \"errors\": %d, %s, "
        "\"state_hash\": \"%016llx\"}\n",
        frames_, won_, bonusWon_, coins, errors, HoldingsReport().c_str(),
        static_cast<unsigned long long>(hash_.Value()));
    std::fflush(stdout);
    if (errors > 0 || !faults_.empty()) return 1;
    return stuck_ ? 2 : 0;
  }

  Testing::TestEngine& engine_;
  Options options_;
  int frames_ = 0;
  int won_ = 0;
  int awaitedLevel_ = 0;
  int bonusWon_ = 0;
  int upgradesThisVisit_ = 0;
  bool stuck_ = false;
  GamePhaseType lastPhase_ = GamePhaseType::None;
  int lastCoins_ = -1;
  int lastRecycled_ = -1;
  double lastProgress_ = 0;
  double lastTap_ = -10;
  double adSince_ = -1;
  const UIWindow* shownWindow_ = nullptr;
  double mapSince_ = -1;
  double shownSince_ = 0;
  double lastMove_ = 0;
  Vector3 lastPlace_;
  bool pressed_ = false;
  Vector2 pointer_;
  std::string mode_ = "sweep";
  bool visitedUpgrade_ = true;
  std::map<std::string, int> taps_;
  const Rubbish* chasing_ = nullptr;
  float chaseBest_ = 0;
  double chaseSince_ = 0;
  std::set<const Rubbish*> given_up_;
  Vector3 chaseAt_;
  std::set<std::string> shotsTaken_;
  StateHash hash_;
  std::vector<std::string> samples_;
  std::optional<Play::Ledger> ledger_;
  std::optional<Play::Holdings> held_;
  std::vector<std::string> faults_;
  std::string watched_;
  Engine::Log::HookToken hook_;
  mutable std::mutex seriousLock_;
  std::vector<Engine::LogEntry> serious_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fprintf(
        stderr,
        "usage: play_bot --levels N | --monkey FRAMES | --list-variants [--seed S] [--data-dir DIR] [--shots DIR]\n"
        "                [--content DIR] [--variant GROUP=VARIANT | --variant PARAMETER=VALUE ...] [--ledger FILE]\n");
    return 64;
  }
  Testing::TestEngine engine;
  Engine::Time::RestartRealtime([] { return simulatedSeconds; });
  Zyn::Runtime::RegisterTypes();
  Zyn::Util::RegisterTypes();
  Zyn::DataBinding::RegisterBindingTypes();
  RegisterGameTypes();
  if (!options->dataDir.empty()) {
    std::filesystem::create_directories(options->dataDir);
    Engine::Environment::SetDataFolderPath(options->dataDir);
  }
  Engine::Environment::SetRandomSeed(options->seed);
  Zyn::Util::RandUtil::SetRandSeed(options->seed);
  const std::string content = options->content.empty() ? Desktop::DefaultContentFolder() : options->content;
  Engine::Resources::SetRoot(content);
  if (options->listVariants) {
    for (const std::string& variant : Play::OtherVariants()) std::printf("%s\n", variant.c_str());
    return 0;
  }
  // The variants reach the game as the publisher's server would send them: as remote parameters. The Java side is
  // pumped by the bot's frames, so that a run is the same for the same seed.
  Desktop::Java::InstallOptions install{.threaded = false};
  if (!options->variants.empty()) {
    Core::Type::Of<Desktop::Java::PublisherSettings>();
    const Core::Ref<Desktop::Java::PublisherSettings> stored =
        Engine::Resources::Load<Desktop::Java::PublisherSettings>("settings/publisher");
    std::shared_ptr<Desktop::Java::PublisherSettings> settings =
        stored ? Engine::CopyAsset(*stored) : std::make_shared<Desktop::Java::PublisherSettings>();
    for (const std::string& variant : options->variants) {
      const auto parameter = Play::VariantParameter(variant);
      if (!parameter) {
        std::fprintf(stderr, "play_bot: no variant %s\n", variant.c_str());
        return 64;
      }
      settings->Parameters[parameter->first] = parameter->second;
    }
    install.settings = std::move(settings);
  }
  const Desktop::Java::StandInScope javaSide(std::move(install));
  try {
    if (!Play::StartGame({.screenWidth = ScreenWidth, .screenHeight = ScreenHeight})) {
      std::fprintf(stderr, "play_bot: the content at %s has no scene Main\n", content.c_str());
      return 3;
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "play_bot: %s\n", failure.what());
    return 3;
  }
  return Bot(engine, *options).Run();
}
