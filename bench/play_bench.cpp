// Real play, without drawing: the shipped "Main" scene, driven through the pointer as a finger drives it.
//
// - A frame among 10,000 lying pieces costs at most 1.5 times one among 1,000 at the same density (the field grows
//   with the count), while the vehicle drives the same loop through them, sweeping what it meets.
// - Driving over clean ground allocates nothing. Frames that spawn an item, open a window, send a record or call the
//   Java side may: calls into the Java side and its answers are left out, and so are the few frames of the loop that
//   send the game server's report or preload an advertisement, which are counted apart.
// - The fullest level of the table, played in a fresh process of its own: resident memory below 100 MB, and at most
//   150 draw calls and 150,000 triangles in any frame of it (planned as the renderer plans them, without graphics).
//   It runs as a child process, so that what the other cases made does not count.
//
// Figures that are budgets rather than ratios are counters with a "<name>Limit" beside them; a case over a budget
// ends with an error.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "desktop/java/java_threads.h"
#include "desktop/java/stand_in.h"
#include "desktop/program.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "engine/system/java_bridge.h"
#include "engine/system/log.h"
#include "game/config/level_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish.h"
#include "play/game_start.h"
#include "storage/s_bool.h"
#include "storage/save_number.h"
#include "support/allocations.h"
#include "support/compare.h"
#include "support/engine_fixture.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/ui_window.h"
#include "util/rand_util.h"

namespace {

using Core::Vector2;
using Core::Vector3;

constexpr double FrameTime = 1.0 / 60;
constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;
// Square metres of ground per lying piece, about what the shipped levels have.
constexpr float GroundPerPiece = 3;
// Frames of the driving loop (a minute of play) that each timed case runs, the same for both sizes so that they sweep
// alike.
constexpr int LoopFrames = 3600;

// Budgets of the fullest level.
constexpr double ResidentLimitMB = 100;
constexpr int DrawCallLimit = 150;
constexpr long long TriangleLimit = 150'000;

const char* const ChildVariable = "PLAY_BENCH_FULLEST_LEVEL";

long ResidentKB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
      return std::strtol(line.c_str() + length + 1, nullptr, 10);
  }
  return -1;
}

// The game: the engine as the tests start it, the Java side's stand-in, the shipped content and the scene "Main" at
// the level given, played until the vehicle can be driven.
class Game {
 public:
  /// With `play` false the scene is loaded and left at its first frame.
  Game(int level, bool play) {
    Engine::Log::SetWritesStandardError(false);  // the fixture keeps the log; the report stays readable
    Desktop::RegisterProgramTypes();
    Engine::Environment::SetRandomSeed(1);
    Zyn::Util::RandUtil::SetRandSeed(1);
    Engine::Resources::SetRoot(Desktop::DefaultContentFolder());
    const bool started =
        Play::StartGame({.screenWidth = ScreenWidth, .screenHeight = ScreenHeight, .prepareProfile = [level] {
                           // The profile starts at that level; a new profile has seen no guide,
                           // which the first levels show.
                           if (level > 1) Zyn::Data::Persistent::sInt("LevelIndex", 1).SetValue(level);
                           // A player who bought the removal of advertisements: no interstitial
                           // stops the vehicle halfway through a case.
                           Zyn::Data::Persistent::sBool("RemoveAds", false).SetValue(true);
                         }});
    if (!started) throw std::runtime_error("the content has no scene Main");
    for (int i = 0; play && i < 60 * 60 && !Drivable(); ++i) Frame();
  }

  /// Puts away what the player would answer, then runs a frame.
  void Frame() {
    Tidy();
    Step();
  }
  /// A window over the game is put away as its close button would, a fullscreen advertisement (a rewarded one;
  /// interstitials are off) closed at once.
  static void Tidy() {
    UIController* ui = UIController::Ins.Get();
    UIWindow* window = ui ? ui->Current() : nullptr;
    if (window && window->GetType().Name() != "UIGame") ui->HideWindow(*window);
    if (Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current()) {
      for (const Desktop::Java::AdView& view : javaSide->Views()) {
        if (view.place == Desktop::Java::AdView::Place::Fullscreen) javaSide->CloseFullscreen();
      }
    }
  }
  /// One frame of the game alone.
  void Step() { engine_.Frames(1, FrameTime); }

  /// Whether the vehicle takes the pointer now.
  static bool Drivable() {
    GameManager* game = GameManager::Ins.Get();
    Player* player = Player::Main();
    UIController* ui = UIController::Ins.Get();
    const UIWindow* window = ui ? ui->Current() : nullptr;
    return game && game->GamePhase == GamePhaseType::Gaming && player && player->State->EnableInput &&
           (!window || window->GetType().Name() == "UIGame");
  }

  /// What stands in the way of driving, for a message.
  static std::string State() {
    GameManager* game = GameManager::Ins.Get();
    Player* player = Player::Main();
    UIController* ui = UIController::Ins.Get();
    const UIWindow* window = ui ? ui->Current() : nullptr;
    return "phase " + std::to_string(game ? int(game->GamePhase) : -9) + ", input " +
           std::to_string(player ? int(player->State->EnableInput) : -1) + ", window " +
           (window ? window->GetType().Name() : std::string("none"));
  }

  const Testing::TestEngine& Engine() const { return engine_; }

 private:
  Testing::TestEngine engine_;
  Desktop::Java::StandInScope javaSide_;
};

// The finger: pressed once at a spot of the screen, then held a fixed distance ahead of the joystick's anchor in the
// direction wanted (screen right is world +x, screen up world +z).
class Finger {
 public:
  void Steer(const Vector3& direction) {
    Player* player = Player::Main();
    auto* control = player ? dynamic_cast<PlayerControlOmnidirectional*>(player->Control.Get()) : nullptr;
    if (!control) return;
    if (!pressed_ || !control->IsMouseDown) {
      if (pressed_) Engine::Input::ReleasePointer(at_);
      at_ = {ScreenWidth * 0.5f, ScreenHeight * 0.4f};
      Engine::Input::PressPointer(at_);
      pressed_ = true;
      return;
    }
    const Vector3 anchor = control->_lastMousePosition;
    at_ = {anchor.x + direction.x * 150, anchor.y + direction.z * 150};
    Engine::Input::MovePointer(at_);
  }
  void Lift() {
    if (!pressed_) return;
    Engine::Input::ReleasePointer(at_);
    pressed_ = false;
  }

 private:
  bool pressed_ = false;
  Vector2 at_;
};

// The loop the vehicle drives: a circle of 8 m round a point 12 m ahead of the start, run anticlockwise. The
// vehicle heads for the point of the circle a quarter turn ahead of where it is, so that it keeps to the circle
// whatever holds it back, and the loop lies inside the field of either size.
constexpr float LoopRadius = 8;

Vector3 LoopCentre() { return GeneralSetting::Ins().PlayerSpawnPos + Vector3{0, 0, 12}; }

Vector3 LoopDirection() {
  Player* player = Player::Main();
  if (!player) return {0, 0, 1};
  Vector3 out = player->Position() - LoopCentre();
  out.y = 0;
  const float angle = std::atan2(out.z, out.x) + float(M_PI / 4);
  const Vector3 target = LoopCentre() + Vector3{std::cos(angle), 0, std::sin(angle)} * LoopRadius;
  Vector3 way = target - player->Position();
  way.y = 0;
  return way.Magnitude() > 1e-3f ? way.Normalized() : Vector3{0, 0, 1};
}

// Gives every lying, flying and carried piece back to its pool, and puts the vehicle back at its start with an empty
// load.
void ClearField(Game& game) {
  for (int i = 0; i < 60; ++i) game.Frame();  // pieces in flight land on the stack
  LandArea* land = Level::CurrentLandArea();
  Player* player = Player::Main();
  if (!land || !player) return;
  std::vector<Core::Ref<GameEntity>> lying = std::move(land->RubbishList);
  land->RubbishList.clear();
  for (const Core::Ref<GameEntity>& member : lying) {
    if (auto* piece = dynamic_cast<Rubbish*>(member.Get()); piece && piece->Owner().ActiveSelf()) piece->DeSpawn();
  }
  if (StackList* stack = player->Render->StackList.Get()) {
    for (const Core::Ref<Rubbish>& item : std::vector<Core::Ref<Rubbish>>(stack->List)) {
      if (item) item->DeSpawn();
    }
    stack->Init();
  }
  player->Render->RequireRefreshWeight();
  player->ResetPos();
}

// `count` pieces of the level's first plain spawn area at random places of a square centred ahead of the start, as
// large as the density asks.
void Scatter(int count) {
  Level* level = Level::Current();
  LandArea* land = Level::CurrentLandArea();
  if (!level || !land) return;
  const LevelAreaData* area = nullptr;
  for (const LevelAreaData& candidate : level->AreaDatas) {
    if (!candidate.IsStepArea()) {
      area = &candidate;
      break;
    }
  }
  if (!area) return;
  const float side = std::sqrt(float(count) * GroundPerPiece);
  const Vector3 centre = LoopCentre();
  uint32_t seed = 7;
  auto random = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / float(1 << 24);
  };
  for (int i = 0; i < count; ++i) {
    const Vector3 at = centre + Vector3{(random() - 0.5f) * side, 0, (random() - 0.5f) * side};
    if (GameEntity* piece = area->CreateRubbish(i % std::max(1, area->LookCount()), land->Trans, at))
      land->RubbishList.emplace_back(piece);
  }
}

Game* theGame = nullptr;

// The game of the timed cases, started by the first; null (and `failure` said why) when the content cannot start.
Game* TheGame(std::string& failure) {
  static std::string why;
  if (!theGame && why.empty()) {
    try {
      theGame = new Game(2, true);
    } catch (const std::exception& error) {
      why = std::string("the game does not start: ") + error.what();
    }
  }
  failure = why;
  return theGame;
}

// The started game with a vehicle that can be driven; else the case is skipped with the reason, and null.
Game* DrivableGame(benchmark::State& state) {
  std::string failure;
  Game* started = TheGame(failure);
  if (!started) {
    state.SkipWithError(failure.c_str());
    return nullptr;
  }
  if (!Game::Drivable()) {
    state.SkipWithError(("the vehicle cannot be driven: " + Game::State()).c_str());
    return nullptr;
  }
  return started;
}

// A frame of driving the loop among `count` lying pieces.
void DriveAmong(benchmark::State& state, int count) {
  Game* started = DrivableGame(state);
  if (!started) return;
  Game& game = *started;
  ClearField(game);
  Scatter(count);
  Finger finger;
  // The new pieces settle into the physics world, as at a level's start, before play.
  for (int i = 0; i < 120; ++i) game.Frame();
  const int before = int(Level::CurrentLandArea()->RubbishList.size());
  double driven = 0;
  Vector3 last = Player::Main()->Position();
  for (auto _ : state) {
    finger.Steer(LoopDirection());
    game.Frame();
    const Vector3 now = Player::Main()->Position();
    driven += Vector3::Distance(now, last);
    last = now;
  }
  finger.Lift();
  state.counters["metres"] = driven;
  state.counters["swept"] = double(before - int(Level::CurrentLandArea()->RubbishList.size()));
}

// The log lines by which a frame shows that it sends a record (the game server's report of key actions, every two
// minutes) or calls the Java side to preload an advertisement (the cache's queue, on its own clock) or takes its
// answer to one. Such a frame may allocate: its allocations are counted apart.
constexpr std::string_view ExcusingLines[] = {"GameServer.SendKeyAction()",
                                              "HalcyTuCache CacheTu begin:", "HalcyTuCache CacheTu end:"};

bool Excusing(std::string_view message) {
  for (std::string_view line : ExcusingLines) {
    if (message.starts_with(line)) return true;
  }
  return false;
}

// Set by the log hook below when such a line is logged, from whichever thread logs it.
std::atomic<bool> excusingLogged{false};

// Frames of the loop over ground without rubbish: the first loop warms up, the second is counted.
void DriveOnCleanGround(benchmark::State& state) {
  Game* started = DrivableGame(state);
  if (!started) return;
  Game& game = *started;
  ClearField(game);
  // The super-item timers spawn offers next to the vehicle as it drives, and a frame that spawns an item may allocate.
  Level* level = Level::Current();
  const bool superItems = level && !level->DisableSuperItem;
  if (level) level->DisableSuperItem = true;
  Finger finger;
  int frame = 0;
  for (; frame < LoopFrames; ++frame) {
    finger.Steer(LoopDirection());
    game.Frame();
  }
  // PLAY_BENCH_TRACE=1 writes the call stack of each allocation counted (see support/allocations.h), and the log
  // lines of each frame that allocated.
  const bool trace = std::getenv("PLAY_BENCH_TRACE") != nullptr;
  // Calls into the Java side (the A/B answers that the super-item timers ask each frame, among them) and the Java
  // side's own threads are left out.
  Bench::ExcuseAllocationsWhen(
      [] { return Engine::Java::Bridge::CallsInProgress() > 0 || Desktop::Java::JavaThreads::Current().has_value(); });
  const Engine::Log::HookToken hook = Engine::Log::AddHook([](const Engine::LogEntry& entry) {
    if (Excusing(entry.message)) excusingLogged = true;
  });
  long long allocated = 0;
  long long excused = 0;
  long long excusedFrames = 0;
  long long excusedFrameAllocations = 0;
  for (auto _ : state) {
    finger.Steer(LoopDirection());
    Game::Tidy();
    const size_t logged = game.Engine().Log().size();
    excusingLogged = false;
    const long long start = Bench::Allocations();
    const long long startExcused = Bench::ExcusedAllocations();
    if (trace) Bench::TraceAllocations(true);
    game.Step();
    if (trace) Bench::TraceAllocations(false);
    const long long excusedNow = Bench::ExcusedAllocations() - startExcused;
    const long long allocatedNow = Bench::Allocations() - start - excusedNow;
    excused += excusedNow;
    if (excusingLogged) {
      excusedFrames += 1;
      excusedFrameAllocations += allocatedNow;
    } else {
      allocated += allocatedNow;
      // What the frame logged tells what it did.
      if (trace && allocatedNow > 0) {
        std::fprintf(stderr, "frame of %lld allocations, which logged:\n", allocatedNow);
        for (size_t i = logged; i < game.Engine().Log().size(); ++i)
          std::fprintf(stderr, "  %s\n", game.Engine().Log()[i].message.c_str());
      }
    }
  }
  Bench::ExcuseAllocationsWhen(nullptr);
  Engine::Log::RemoveHook(hook);
  if (level && superItems) level->DisableSuperItem = false;
  finger.Lift();
  state.counters["javaSideAllocations"] = double(excused);
  state.counters["excusedFrames"] = double(excusedFrames);
  state.counters["excusedFrameAllocations"] = double(excusedFrameAllocations);
  state.counters["allocations"] = double(allocated);
  state.counters["allocationsLimit"] = 0;
  if (allocated > 0)
    state.SkipWithError((std::to_string(allocated) + " allocations while driving over clean ground").c_str());
}

// The level with the most pieces to start with, by the table's order; 1 when the table is empty.
int FullestLevel() {
  int best = 1;
  int most = -1;
  const int rows = UpgradeManager::GetInfo<LevelData>().Count();
  for (int index = 0; index < rows; ++index) {
    const LevelData* row = UpgradeManager::GetData<LevelData>(index);
    if (!row) continue;
    Core::Ref<Engine::Template> made = Engine::Resources::Load<Engine::Template>(row->Prefab);
    const Level* level = made && made->Root() ? made->Root()->GetComponent<Level>() : nullptr;
    if (!level) continue;
    int pieces = 0;
    for (const LevelAreaData& area : level->AreaDatas) pieces += area.InitCount;
    if (pieces > most) {
      most = pieces;
      best = index + 1;
    }
  }
  return best;
}

// The child's work: plays the fullest level for a minute of game time, sweeping as the loop goes, and prints one
// line: "level <n> pieces <lying> rss_kb <peak> draw_calls <most> triangles <most>".
int PlayFullestLevel(int level) {
  Game game(level, true);
  if (!Game::Drivable()) {
    std::printf("error the vehicle cannot be driven\n");
    return 1;
  }
  Engine::Display::Open({.mode = Engine::DisplayMode::None, .width = ScreenWidth, .height = ScreenHeight});
  // PLAY_BENCH_SHOT=<file.png> draws the last second off screen, to look at, and writes its frame of the most
  // triangles there (drawing every frame of the minute in software would take long). The resident memory then counts
  // the graphics too.
  const char* shot = std::getenv("PLAY_BENCH_SHOT");
  constexpr int Frames = 60 * 60;
  constexpr int ShotFrames = 60;
  long long shotTriangles = 0;
  const LandArea* land = Level::CurrentLandArea();
  const size_t lying = land ? land->RubbishList.size() : 0;
  Finger finger;
  int drawCalls = 0;
  long long triangles = 0;
  for (int frame = 0; frame < Frames; ++frame) {
    if (shot && frame == Frames - ShotFrames) {
      Engine::Display::Close();
      Engine::Display::Open({.mode = Engine::DisplayMode::Offscreen, .width = ScreenWidth, .height = ScreenHeight});
    }
    finger.Steer(LoopDirection());
    game.Frame();
    if (frame % 30 == 0) {
      Engine::Renderer::DrawFrame();
      const Engine::FrameStats stats = Engine::Renderer::Stats();
      drawCalls = std::max(drawCalls, stats.drawCalls);
      if (shot && frame >= Frames - ShotFrames && stats.triangles > shotTriangles) {
        Engine::Renderer::SaveFrame(shot);
        shotTriangles = stats.triangles;
      }
      triangles = std::max(triangles, stats.triangles);
    }
  }
  finger.Lift();
  Player* player = Player::Main();
  std::printf("level %d pieces %zu swept %d rss_kb %ld draw_calls %d triangles %lld errors %d\n", level, lying,
              player ? player->State->RecycleCount : -1, ResidentKB("VmHWM"), drawCalls, triangles,
              game.Engine().Errors());
  std::fflush(stdout);
  return 0;
}

// Runs this program again with the child's variable set, and reads its line.
std::map<std::string, double> RunChild(std::string& failure) {
  std::map<std::string, double> figures;
  int pipe[2];
  if (::pipe(pipe) != 0) {
    failure = "no pipe";
    return figures;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[1], STDOUT_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::setenv(ChildVariable, "1", 1);
    ::execl("/proc/self/exe", "play_bench", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::istringstream words(text.substr(text.rfind("level ") == std::string::npos ? 0 : text.rfind("level ")));
  std::string name;
  double value = 0;
  while (words >> name >> value) figures[name] = value;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || figures.empty()) failure = "the child failed: " + text;
  return figures;
}

void FullestLevelBudgets(benchmark::State& state) {
  std::string failure;
  std::map<std::string, double> figures;
  for (auto _ : state) figures = RunChild(failure);
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  state.counters["level"] = figures["level"];
  state.counters["pieces"] = figures["pieces"];
  state.counters["residentMB"] = figures["rss_kb"] / 1024;
  state.counters["residentMBLimit"] = ResidentLimitMB;
  state.counters["drawCalls"] = figures["draw_calls"];
  state.counters["drawCallsLimit"] = DrawCallLimit;
  state.counters["triangles"] = figures["triangles"];
  state.counters["trianglesLimit"] = double(TriangleLimit);
  state.counters["swept"] = figures["swept"];
  state.counters["errors"] = figures["errors"];
  std::string over;
  if (figures["rss_kb"] / 1024 >= ResidentLimitMB)
    over += " resident memory (" + std::to_string(figures["rss_kb"] / 1024) + " MB)";
  if (figures["draw_calls"] > DrawCallLimit) over += " draw calls (" + std::to_string(int(figures["draw_calls"])) + ")";
  if (figures["triangles"] > double(TriangleLimit))
    over += " triangles (" + std::to_string((long long)figures["triangles"]) + ")";
  if (!over.empty()) state.SkipWithError(("the fullest level is over its budget of" + over).c_str());
}

}  // namespace

void Bench::Register() {
  if (std::getenv(ChildVariable)) {
    // The child: find the fullest level in a game of its own, then play it in a fresh process.
    const char* level = std::getenv("PLAY_BENCH_LEVEL");
    if (!level) {
      // The engine stays up until the program is replaced.
      new Game(1, false);
      const int fullest = FullestLevel();
      ::setenv("PLAY_BENCH_LEVEL", std::to_string(fullest).c_str(), 1);
      std::fflush(stdout);
      ::execl("/proc/self/exe", "play_bench", static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    try {
      std::_Exit(PlayFullestLevel(std::atoi(level)));
    } catch (const std::exception& error) {
      std::printf("error %s\n", error.what());
      std::fflush(stdout);
      std::_Exit(1);
    }
  }
  benchmark::RegisterBenchmark("play/fullest level", FullestLevelBudgets)->Iterations(1)->Unit(benchmark::kSecond);
  Bench::Compare(
      "play/frame among 10000 lying pieces", [](benchmark::State& state) { DriveAmong(state, 10'000); },
      [](benchmark::State& state) { DriveAmong(state, 1'000); }, 1.5, LoopFrames);
  benchmark::RegisterBenchmark("play/frame on clean ground", DriveOnCleanGround)->Iterations(LoopFrames);
}
