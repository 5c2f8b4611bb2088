// What a drawn frame costs: the shipped game, played on levels 1 and 15 at 540x960 and 1080x1920, drawn off screen by
// whatever driver the machine has, as the program draws it.
//
// Each case plays in a fresh process of its own, which picks its tier as the program does at start, and then draws
// frames while the vehicle drives a loop through the rubbish, in rounds: the tier picked, its floor (the same scene
// and targets, every surface in flat colour, no shadows), the highest tier and the floor of that tier's targets (a
// tier may smooth edges with more samples a pixel than another). Per drawn frame it reads the
// processor time of the whole process (every thread of the driver with it), waiting for the driver to finish the
// frame. The floor, drawn in the same run, is what the figures are judged by, since the machine's load changes them:
//
// - "floorRatio": the tier's time over the floor's, at most 1.5.
// - "highRatio": the highest tier's over its floor's, at most what this look cost before its shader variants (5.2).
// - "cpuMs": the tier's milliseconds a frame; level 15 at 540x960 at most 200.
//
// Medians of the frames are reported. DRAW_BENCH_SHOTS=<folder> also writes a frame of each tier and of the floor
// there, named by level, size and tier.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "desktop/java/stand_in.h"
#include "desktop/program.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/render_quality.h"
#include "engine/render/renderer.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_state.h"
#include "play/game_start.h"
#include "storage/s_bool.h"
#include "storage/save_number.h"
#include "support/compare.h"
#include "support/engine_fixture.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/ui_window.h"
#include "util/rand_util.h"

namespace {

using Core::Vector2;
using Core::Vector3;

const char* const ChildVariable = "DRAW_BENCH_CASE";

constexpr int Rounds = 3;
constexpr int FramesPerRound = 4;
// Game frames between two drawn ones: the vehicle moves on, and the shadow map's casters with it.
constexpr int StepsPerFrame = 4;

constexpr double FloorRatioLimit = 1.5;
constexpr double HighRatioLimit = 5.2;
constexpr double CpuLimitMs = 200;

double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The finger of the play benchmark: pressed once, then held ahead of the joystick's anchor the way wanted.
class Finger {
 public:
  void Steer(const Vector3& direction, int width, int height) {
    Player* player = Player::Main();
    auto* control = player ? dynamic_cast<PlayerControlOmnidirectional*>(player->Control.Get()) : nullptr;
    if (!control) return;
    if (!pressed_ || !control->IsMouseDown) {
      if (pressed_) Engine::Input::ReleasePointer(at_);
      at_ = {float(width) * 0.5f, float(height) * 0.4f};
      Engine::Input::PressPointer(at_);
      pressed_ = true;
      return;
    }
    const Vector3 anchor = control->_lastMousePosition;
    const float reach = float(width) * 0.14f;
    at_ = {anchor.x + direction.x * reach, anchor.y + direction.z * reach};
    Engine::Input::MovePointer(at_);
  }

 private:
  bool pressed_ = false;
  Vector2 at_;
};

// A loop of 8 m round a point 12 m ahead of the start, through the rubbish that lies there.
Vector3 LoopDirection() {
  Player* player = Player::Main();
  if (!player) return {0, 0, 1};
  const Vector3 centre = GeneralSetting::Ins().PlayerSpawnPos + Vector3{0, 0, 12};
  Vector3 out = player->Position() - centre;
  out.y = 0;
  const float angle = std::atan2(out.z, out.x) + float(M_PI / 4);
  Vector3 way = centre + Vector3{std::cos(angle), 0, std::sin(angle)} * 8 - player->Position();
  way.y = 0;
  return way.Magnitude() > 1e-3f ? way.Normalized() : Vector3{0, 0, 1};
}

bool Drivable() {
  GameManager* game = GameManager::Ins.Get();
  Player* player = Player::Main();
  UIController* ui = UIController::Ins.Get();
  const UIWindow* window = ui ? ui->Current() : nullptr;
  return game && game->GamePhase == GamePhaseType::Gaming && player && player->State->EnableInput &&
         (!window || window->GetType().Name() == "UIGame");
}

// Puts away what the player would answer: a window over the game, a fullscreen advertisement.
void Tidy() {
  UIController* ui = UIController::Ins.Get();
  UIWindow* window = ui ? ui->Current() : nullptr;
  if (window && window->GetType().Name() != "UIGame") ui->HideWindow(*window);
  if (Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current()) {
    for (const Desktop::Java::AdView& view : javaSide->Views()) {
      if (view.place == Desktop::Java::AdView::Place::Fullscreen) javaSide->CloseFullscreen();
    }
  }
}

const char* TierName(Engine::RenderTier tier) {
  switch (tier) {
    case Engine::RenderTier::Low: return "low";
    case Engine::RenderTier::Medium: return "medium";
    case Engine::RenderTier::High: break;
  }
  return "high";
}

// The child: plays `level`, draws at `width` x `height`, prints one line of figures.
int MeasureCase(int level, int width, int height) {
  Engine::Log::SetWritesStandardError(false);
  Desktop::RegisterProgramTypes();
  Engine::Environment::SetRandomSeed(1);
  Zyn::Util::RandUtil::SetRandSeed(1);
  Engine::Resources::SetRoot(Desktop::DefaultContentFolder());
  Testing::TestEngine engine;
  Desktop::Java::StandInScope javaSide;
  const bool started = Play::StartGame({.screenWidth = width, .screenHeight = height, .prepareProfile = [level] {
                                          if (level > 1) Zyn::Data::Persistent::sInt("LevelIndex", 1).SetValue(level);
                                          Zyn::Data::Persistent::sBool("RemoveAds", false).SetValue(true);
                                        }});
  if (!started) throw std::runtime_error("the content has no scene Main");
  for (int i = 0; i < 60 * 60 && !Drivable(); ++i) {
    Tidy();
    engine.Frames(1);
  }
  if (!Drivable()) throw std::runtime_error("the vehicle cannot be driven");
  Engine::Display::Open(
      {.mode = Engine::DisplayMode::Offscreen, .width = width, .height = height, .drawEachFrame = false});
  Engine::RenderQuality::ChooseAutomatically();
  const Engine::RenderTier picked = Engine::RenderQuality::Tier();

  Finger finger;
  const auto play = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      Tidy();
      finger.Steer(LoopDirection(), width, height);
      engine.Frames(1);
    }
  };
  enum class Look { Picked, Floor, High, HighFloor };
  const auto set = [&](Look look) {
    Engine::Renderer::drawFlat = look == Look::Floor || look == Look::HighFloor;
    Engine::RenderQuality::SetOverride(look == Look::High || look == Look::HighFloor ? Engine::RenderTier::High
                                                                                     : picked);
  };
  // A machine that picks the highest tier measures it once.
  std::vector<Look> looks{Look::Picked, Look::Floor};
  if (picked != Engine::RenderTier::High) looks.insert(looks.end(), {Look::High, Look::HighFloor});
  std::map<Look, std::vector<double>> cpu;
  std::vector<double> wall, planMs, shadowMs, sceneMs;
  std::vector<int> contacts;
  // The first frames compile the shaders' variants and make the targets.
  for (Look look : looks) {
    set(look);
    for (int i = 0; i < 2; ++i) {
      play(StepsPerFrame);
      Engine::Renderer::DrawFrame();
    }
  }
  Engine::Renderer::FinishFrame();
  for (int round = 0; round < Rounds; ++round) {
    for (Look look : looks) {
      set(look);
      for (int frame = 0; frame < FramesPerRound; ++frame) {
        play(StepsPerFrame);
        const double cpuBefore = ProcessMilliseconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        Engine::Renderer::DrawFrame();
        Engine::Renderer::FinishFrame();
        cpu[look].push_back(ProcessMilliseconds() - cpuBefore);
        if (look == Look::Picked) {
          wall.push_back(
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallBefore).count());
          const Engine::FrameStats stats = Engine::Renderer::Stats();
          planMs.push_back(stats.planMs);
          shadowMs.push_back(stats.shadowMs);
          sceneMs.push_back(stats.sceneMs + stats.overlayMs);
          contacts.push_back(stats.contactShadows);
        }
      }
    }
  }
  if (picked == Engine::RenderTier::High) {
    cpu[Look::High] = cpu[Look::Picked];
    cpu[Look::HighFloor] = cpu[Look::Floor];
  }

  if (const char* folder = std::getenv("DRAW_BENCH_SHOTS")) {
    const std::string stem = std::string(folder) + "/level" + std::to_string(level) + "-" + std::to_string(width) +
                             "x" + std::to_string(height) + "-";
    Engine::Renderer::drawFlat = false;
    for (Engine::RenderTier tier : {Engine::RenderTier::Low, Engine::RenderTier::Medium, Engine::RenderTier::High}) {
      Engine::RenderQuality::SetOverride(tier);
      Engine::Renderer::DrawFrame();
      Engine::Renderer::SaveFrame(stem + TierName(tier) + ".png");
    }
    set(Look::Floor);
    Engine::Renderer::DrawFrame();
    Engine::Renderer::SaveFrame(stem + "floor.png");
  }
  std::printf(
      "figures tier %d cpu_ms %.3f floor_ms %.3f high_ms %.3f high_floor_ms %.3f wall_ms %.3f plan_ms %.3f shadow_ms "
      "%.3f scene_ms %.3f "
      "contact_shadows %.0f errors %d\n",
      int(picked), Median(cpu[Look::Picked]), Median(cpu[Look::Floor]), Median(cpu[Look::High]),
      Median(cpu[Look::HighFloor]), Median(wall), Median(planMs), Median(shadowMs), Median(sceneMs),
      contacts.empty() ? 0.0 : double(contacts.back()), engine.Errors());
  std::fflush(stdout);
  return 0;
}

// Runs this program again for one case and reads its line of figures.
std::map<std::string, double> RunChild(int level, int width, int height, std::string& failure) {
  std::map<std::string, double> figures;
  int pipe[2];
  if (::pipe(pipe) != 0) {
    failure = "no pipe";
    return figures;
  }
  const std::string which = std::to_string(level) + " " + std::to_string(width) + " " + std::to_string(height);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[1], STDOUT_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::setenv(ChildVariable, which.c_str(), 1);
    ::execl("/proc/self/exe", "draw_bench", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  const size_t at = text.rfind("figures ");
  if (at != std::string::npos) {
    std::istringstream words(text.substr(at + 8));
    std::string name;
    double value = 0;
    while (words >> name >> value) figures[name] = value;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || figures.empty()) failure = "the child failed: " + text;
  return figures;
}

void DrawCase(benchmark::State& state, int level, int width, int height, bool cpuBudget) {
  std::string failure;
  std::map<std::string, double> figures;
  for (auto _ : state) figures = RunChild(level, width, height, failure);
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  const double floor = std::max(figures["floor_ms"], 1e-3);
  state.counters["tier"] = figures["tier"];
  state.counters["cpuMs"] = figures["cpu_ms"];
  if (cpuBudget) state.counters["cpuMsLimit"] = CpuLimitMs;
  state.counters["floorMs"] = figures["floor_ms"];
  state.counters["highMs"] = figures["high_ms"];
  state.counters["highFloorMs"] = figures["high_floor_ms"];
  state.counters["wallMs"] = figures["wall_ms"];
  state.counters["planMs"] = figures["plan_ms"];
  state.counters["shadowMs"] = figures["shadow_ms"];
  state.counters["sceneMs"] = figures["scene_ms"];
  state.counters["contactShadows"] = figures["contact_shadows"];
  state.counters["floorRatio"] = figures["cpu_ms"] / floor;
  state.counters["floorRatioLimit"] = FloorRatioLimit;
  state.counters["highRatio"] = figures["high_ms"] / std::max(figures["high_floor_ms"], 1e-3);
  state.counters["highRatioLimit"] = HighRatioLimit;
  if (figures["errors"] > 0) state.SkipWithError("the game logged errors while it was drawn");
}

}  // namespace

void Bench::Register() {
  if (const char* which = std::getenv(ChildVariable)) {
    int level = 1, width = 540, height = 960;
    std::istringstream(which) >> level >> width >> height;
    try {
      std::_Exit(MeasureCase(level, width, height));
    } catch (const std::exception& error) {
      std::printf("error %s\n", error.what());
      std::fflush(stdout);
      std::_Exit(1);
    }
  }
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    for (int level : {1, 15}) {
      const std::string name =
          "draw/level " + std::to_string(level) + " at " + std::to_string(width) + "x" + std::to_string(height);
      const bool cpuBudget = level == 15 && width == 540;
      benchmark::RegisterBenchmark(name.c_str(),
                                   [=](benchmark::State& state) { DrawCase(state, level, width, height, cpuBudget); })
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
    }
  }
}
