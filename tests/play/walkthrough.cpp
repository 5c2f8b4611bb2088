// The walkthrough: plays the shipped game in its own window from the first start, through the pointer alone, and
// checks every screen it reaches. It starts at the launch scene (the consent dialog, the launch page), plays levels
// as a person would (sweeping, selling, upgrading, visiting each unlocked station that opens a feature: the shop, the
// daily box; in the last of three or more levels driving into a death block once), taps each button of each window,
// panel and heads-up display it meets once, taps an interstitial's close control once it shows (a rewarded ad runs
// out by itself; the rating dialog is put off), and picks the next level on the world map. The game runs on a
// simulated frame clock; a frame is drawn only when a picture or a check needs it.
//
//   walkthrough --out DIR [--size WIDTHxHEIGHT] [--levels N] [--data-dir DIR] [--content DIR] [--seed S]
//               [--skip PART ...] [--debug] [--verbose]
//
// --skip leaves every button whose path holds PART untapped, to walk past a fault that stops the game. --debug makes
// the debug tools reachable (from the settings), as the program's debug run does; their test screen shows the rating
// dialog.
//
// It saves a PNG of each state it reaches in DIR ("NNN-label.png"), and of each fault found. A state is the scene,
// the top window, the panels open over it and the ad on screen; each is checked once it has settled:
//   - overlaps: two buttons or toggles that a finger can hit (interactable, catching, reachable by a touch) whose
//     rectangles intersect, unless one lies wholly inside the other as its part;
//   - covered: a pad or gate the player must drive to (the recycle bin, the money pile, the upgrade pad, the finish
//     gate, an open bonus gate), projected to the screen, under a button or image of the heads-up display;
//   - hidden: a window or panel just opened whose centre or buttons a touch meets something else at (a touch anywhere
//     in the panel's subtree, from its root, reaches it), or an ad up that is not the topmost thing on the screen;
// and while it plays:
//   - dead taps: a tap on a button after which, for two seconds, nothing seen (the interface's objects, texts,
//     pictures, places, the window stack, the ads) changes beyond what changed without the tap, and no sound starts;
//   - blank frames: a frame drawn during a transition (the first level's load, a level's end, the world map to a
//     level) in which less than a small share of the screen shows land.
// The last line of its output is one JSON object: states, overlaps, covered, hidden, dead_taps, blank_frames,
// reached (the features it got to), levels_won, errors. It exits with 1 when a check failed or an error was logged,
// 2 when it got stuck, 3 when the game cannot start.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "binding/register_binding_types.h"
#include "core/maths/vector2.h"
#include "desktop/java/stand_in.h"
#include "desktop/program.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/data_folder.h"
#include "engine/system/environment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/toggle.h"
#include "game/config/upgrade_data.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_type.h"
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
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish.h"
#include "gameplay/rubbish/step_rubbish.h"
#include "play/play_cover.h"
#include "play/play_ledger.h"
#include "play/walk_checks.h"
#include "runtime/events/event_bus.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/debug/debug_surfaces.h"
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
double simulatedSeconds = 0;
// Game seconds without a new state, a sale or a won level after which the walk gives up.
constexpr double StuckSeconds = 150;

struct Options {
  std::string out;
  std::string dataDir;
  std::string content;
  int width = 540;
  int height = 960;
  int levels = 1;
  int seed = 1;
  bool verbose = false;
  // The debug tools are reachable, as in the program's debug run.
  bool debug = false;
  // Buttons whose path holds one of these are never tapped.
  std::vector<std::string> skip;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (name == "--debug") {
      options.debug = true;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    try {
      if (name == "--out") {
        options.out = value;
      } else if (name == "--data-dir") {
        options.dataDir = value;
      } else if (name == "--content") {
        options.content = value;
      } else if (name == "--levels") {
        options.levels = std::max(1, std::stoi(value));
      } else if (name == "--seed") {
        options.seed = std::stoi(value);
      } else if (name == "--skip") {
        options.skip.push_back(value);
      } else if (name == "--size") {
        const size_t x = value.find('x');
        if (x == std::string::npos) return std::nullopt;
        options.width = std::stoi(value.substr(0, x));
        options.height = std::stoi(value.substr(x + 1));
      } else {
        return std::nullopt;
      }
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  if (options.out.empty()) return std::nullopt;
  return options;
}

// The path of an object from its root, "a/b/c".
std::string PathOf(const Engine::SceneObject& object) {
  std::string path = object.name;
  for (const Engine::Transform* step = object.GetTransform().Parent(); step; step = step->Parent())
    path = step->Owner().name + "/" + path;
  return path;
}

// Whether `object` is `whole` or lies below it.
bool PartOf(const Engine::SceneObject& object, const Engine::SceneObject& whole) {
  for (const Engine::Transform* step = &object.GetTransform(); step; step = step->Parent()) {
    if (&step->Owner() == &whole) return true;
  }
  return false;
}

// A name fit for a file: letters, digits and dashes.
std::string FileLabel(const std::string& text) {
  std::string label;
  for (char c : text) label += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  if (label.size() > 60) label.resize(60);
  return label;
}

bool HasPart(std::string_view text, std::initializer_list<std::string_view> parts) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return std::any_of(parts.begin(), parts.end(),
                     [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

// Every active object of the loaded scenes, depth first.
template <class F>
void EachActive(F&& visit) {
  std::vector<const Engine::Transform*> open;
  for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
    const std::vector<Engine::SceneObject*> roots = scene->RootObjects();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) open.push_back(&(*root)->GetTransform());
  }
  while (!open.empty()) {
    const Engine::Transform* next = open.back();
    open.pop_back();
    if (!next->Owner().ActiveInHierarchy()) continue;
    visit(next->Owner());
    for (int i = next->ChildCount() - 1; i >= 0; --i) open.push_back(&next->GetChild(i));
  }
}

// The features that a component's class shows when it is active, by class name.
const std::vector<std::pair<std::string_view, std::string_view>>& FeatureClasses() {
  static const std::vector<std::pair<std::string_view, std::string_view>> classes = {
      {"UILaunchAgreement", "consent"},
      {"UILaunchPage", "launch"},
      {"UIStoreBox", "shop"},
      {"UIDailyBox", "daily_box"},
      {"SevenSign", "sign_in"},
      {"UILose", "lose"},
      {"UIWin", "win"},
      {"UIWorld", "world_map"},
      {"UITrashTruck", "truck"},
      {"UIRvBuff", "super_item"},
      {"KWUIRvBuff", "super_item"},
      {"UIUpgradeBrush", "upgrade_window"},
      {"UIBonusBox", "bonus_box"},
      {"UIIAPBox", "iap"},
      {"UISettingDialog", "settings"},
      {"PnlPrivacySetting", "privacy"},
      {"PnlDownPersonalInfo", "privacy"},
      {"RateBehaviour", "rating"},
      {"UIRewardDiamond", "triple_reward"},
      {"UIReady", "ready"}};
  return classes;
}

class Walk {
 public:
  Walk(Testing::TestEngine& engine, Options options) : engine_(engine), options_(std::move(options)) {
    hook_ = Engine::Log::AddHook([this](const Engine::LogEntry& entry) {
      if (entry.kind != Engine::LogKind::Error && entry.kind != Engine::LogKind::Exception &&
          entry.kind != Engine::LogKind::Assert)
        return;
      const std::lock_guard hold(seriousLock_);
      serious_.push_back(entry);
    });
  }
  ~Walk() { Engine::Log::RemoveHook(hook_); }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  int Run() {
    Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::Win, Core::Action([this] { OnWin(); }));
    const int maxFrames = options_.levels * 60 * 60 * 30;
    while (frames_ < maxFrames && won_ < options_.levels) {
      Step();
      if (Now() - lastProgress_ > StuckSeconds) {
        stuck_ = true;
        break;
      }
    }
    // What follows the last win (its windows, the ads after it, the world map) is part of the walk too.
    const int after = frames_ + 60 * 25;
    while (!stuck_ && frames_ < after &&
           !(reached_.count("world_map") && OnMap() && !Fullscreen(AdViews()) && Now() - pendingSince_ > 2))
      Step();
    if (!stuck_ && won_ < options_.levels) stuck_ = true;
    ReleaseStick();
    return Report();
  }

 private:
  double Now() const { return frames_ * FrameTime; }
  void Progress() { lastProgress_ = Now(); }

  void Frame() {
    simulatedSeconds += FrameTime;
    if (Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current()) javaSide->Pump(FrameTime);
    engine_.Frames(1, FrameTime);
    engine_.ClearLog();
    ++frames_;
    if (transitionUntil_ > Now() && frames_ % 6 == 0) CheckTransitionFrame();
    if (frames_ % 10 == 0) Look();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // --- What the walk has reached -------------------------------------------------------------------------------

  void Reach(const std::string& feature) {
    if (reached_.insert(feature).second) {
      Progress();
      if (options_.verbose) std::fprintf(stderr, "t=%.1f reached %s\n", Now(), feature.c_str());
    }
  }

  // Notes the features on screen now: by component class, by level and by ad.
  void Look() {
    EachActive([&](const Engine::SceneObject& object) {
      for (const auto& component : object.Components()) {
        const std::string& type = component->GetType().Name();
        for (const auto& [name, feature] : FeatureClasses()) {
          if (type == name) Reach(std::string(feature));
        }
        if (HasPart(type, {"triple"})) Reach("triple_reward");
        if (HasPart(type, {"rate"}) && HasPart(type, {"dialog", "prompt", "window"})) Reach("rating");
      }
    });
    if (const ::Level* level = ::Level::Current()) {
      if (level->IsBonusLevel) Reach("bonus_level");
    }
    for (const Desktop::Java::AdView& view : AdViews()) {
      if (view.place == Desktop::Java::AdView::Place::Banner) Reach("banner");
      if (view.place == Desktop::Java::AdView::Place::Fullscreen)
        Reach(view.rewarded ? "rewarded_video" : "interstitial");
      if (HasPart(view.label, {"rate", "rating", "review"})) Reach("rating");
    }
    if (Player* player = Player::Main()) {
      if (player->State->RecycleCount > 0) Reach("sell");
      if (player->State->EnableTransporter) Reach("truck_hired");
    }
    if (const std::optional<Play::Holdings> now = Play::Holdings::Read()) {
      int levels = 0;
      for (const auto& [track, level] : now->tracks) levels += level;
      if (tracksAtStart_ < 0) tracksAtStart_ = levels;
      if (levels > tracksAtStart_) Reach("upgrade");
    }
  }

  static std::vector<Desktop::Java::AdView> AdViews() {
    Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current();
    return javaSide ? javaSide->Views() : std::vector<Desktop::Java::AdView>{};
  }

  static const Desktop::Java::AdView* Fullscreen(const std::vector<Desktop::Java::AdView>& views) {
    for (const Desktop::Java::AdView& view : views) {
      if (view.place == Desktop::Java::AdView::Place::Fullscreen) return &view;
    }
    return nullptr;
  }

  void OnWin() {
    const ::Level* level = ::Level::Current();
    if (level && level->IsBonusLevel) {
      Reach("bonus_won");
    } else {
      ++won_;
      Reach("level" + std::to_string(won_));
    }
    StartTransition("level-end", 4);
  }

  // --- The state on screen --------------------------------------------------------------------------------------

  // The scene, the top window, the panels over it that are no windows, and the ad on screen.
  std::string StateName() const {
    std::string name = Engine::SceneManager::ActiveScene().Name().value_or("");
    UIController* ui = UIController::Ins.Get();
    if (const UIWindow* window = ui ? ui->Current() : nullptr; window && window->Owner().ActiveInHierarchy())
      name += "-" + window->GetType().Name();
    if (const std::string page = PageOver(); !page.empty()) name += "-" + page;
    if (const Desktop::Java::AdView* ad = Fullscreen(AdViews())) {
      name += std::string("-ad-") + (ad->rewarded ? "rewarded" : "interstitial");
    } else if (const std::optional<Desktop::Java::Placeholder> top = Desktop::Java::ShowingPlaceholder()) {
      name += "-" + top->kind;
    }
    if (const ::Level* level = ::Level::Current(); level && name.find("UIGame") != std::string::npos)
      name += "-level" + std::to_string(level->LevelIndex) + (level->IsBonusLevel ? "-bonus" : "");
    return name;
  }

  // The panel that a touch at the screen's centre reaches when it is no window of the stack, by its root, or null.
  const Engine::SceneObject* PanelOver() const {
    return Play::PanelAt({Engine::Display::ScreenWidth() * 0.5f, Engine::Display::ScreenHeight() * 0.5f});
  }

  // The page of the panel that a touch at the centre reaches: the part of the panel just below it that holds the
  // close button touched, named for the state.
  std::string PageOver() const {
    const Engine::SceneObject* panel = PanelOver();
    if (!panel) return {};
    const Vector2 centre{Engine::Display::ScreenWidth() * 0.5f, Engine::Display::ScreenHeight() * 0.5f};
    Engine::Button* close = Play::CloseOver(centre);
    const Engine::Transform* page = close ? &close->GetTransform() : nullptr;
    while (page && page->Parent() && &page->Parent()->Owner() != panel) page = page->Parent();
    std::string name = panel->name;
    if (page && &page->Owner() != &close->Owner() && page->Parent()) name += "-" + page->Owner().name;
    // A copy's mark says nothing to a reader of the state.
    for (size_t mark = name.find("(Clone)"); mark != std::string::npos; mark = name.find("(Clone)"))
      name.erase(mark, 7);
    return name;
  }

  // Captures a new state once it has held for a moment, and checks it.
  void Settle() {
    const std::string state = StateName();
    if (state != pendingState_) {
      pendingState_ = state;
      pendingSince_ = Now();
      return;
    }
    if (Now() - pendingSince_ < 0.8 || !seenStates_.insert(state).second) return;
    Progress();
    Picture(state);
    // Under a fullscreen ad or the rating dialog the game takes no touch: its interface is checked when it has gone.
    if (Fullscreen(AdViews()) || Desktop::Java::ShowingPlaceholder()) return;
    CheckOverlaps(state);
    CheckHidden(state);
    CheckCovered(state);
  }

  // Draws the frame now and saves it as the next picture.
  void Picture(const std::string& label) {
    Engine::Renderer::DrawFrame();
    std::filesystem::create_directories(options_.out);
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", ++pictures_);
    const std::string file = (std::filesystem::path(options_.out) / (number + FileLabel(label) + ".png")).string();
    Engine::Renderer::SaveFrame(file);
    if (options_.verbose) std::fprintf(stderr, "t=%.1f picture %s\n", Now(), file.c_str());
  }

  void Fault(const std::string& kind, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", kind.c_str(), what.c_str());
    faultLines_.push_back(kind + ": " + what);
  }

  // --- Checks ---------------------------------------------------------------------------------------------------

  // The buttons and toggles that a finger can hit now: interactable, active, with a catching graphic, and reached
  // by a touch at some point of their rectangle.
  static std::vector<Play::Tappable> Tappables() {
    std::vector<Play::Tappable> found;
    EachActive([&](const Engine::SceneObject& object) {
      auto* selectable = object.GetComponent<Engine::Selectable>();
      if (!selectable || !selectable->Enabled() || !selectable->IsInteractable()) return;
      if (!object.GetComponent<Engine::Button>() && !object.GetComponent<Engine::Toggle>()) return;
      auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
      if (!rect) return;
      const Core::Rect area = rect->WorldRect();
      if (area.width < 1 || area.height < 1) return;
      bool reached = false;
      for (int i = 1; i <= 3 && !reached; ++i) {
        for (int j = 1; j <= 3 && !reached; ++j) {
          const Vector2 at{area.x + area.width * float(i) / 4, area.y + area.height * float(j) / 4};
          reached = Play::Reaches(object, at);
        }
      }
      if (!reached) return;
      found.push_back({&object, PathOf(object), {area.x, area.y, area.width, area.height}});
    });
    return found;
  }

  void CheckOverlaps(const std::string& state) {
    const std::vector<Play::Tappable> tappables = Tappables();
    for (const Play::Overlap& overlap : Play::Overlaps(tappables)) {
      if (!overlapsSeen_.insert(overlap.first + " & " + overlap.second).second) continue;
      ++overlaps_;
      Fault("overlap", state + ": " + overlap.first + " and " + overlap.second);
      Picture("overlap-" + state);
    }
  }

  // The window or panel opened last must take the touch at its centre and at its buttons.
  // A window that came up since the last state must take the touch though a panel lay over the screen before it (a
  // window opened from under the settings dialog is hidden by it); else the panel, else the top window.
  void CheckHidden(const std::string& state) {
    if (Fullscreen(AdViews())) return;
    UIController* ui = UIController::Ins.Get();
    const UIWindow* window = ui ? ui->Current() : nullptr;
    const bool shown = window && window->Owner().ActiveInHierarchy() && window->GetType().Name() != "UIGame";
    const std::string kind = shown ? window->GetType().Name() : std::string();
    const bool opened = shown && kind != checkedWindow_;
    checkedWindow_ = kind;
    const Engine::SceneObject* panel = PanelOver();
    if (opened && panel) CheckTakesTouch(state, window->Owner());
    if (panel) {
      CheckTakesTouch(state, *panel);
    } else if (shown) {
      CheckTakesTouch(state, window->Owner());
    }
  }

  // Whether a touch at the centre of `owner` and at each of its buttons reaches it; a fault when not.
  void CheckTakesTouch(const std::string& state, const Engine::SceneObject& whole) {
    const Engine::SceneObject* owner = &whole;
    std::vector<Vector2> points;
    if (auto* rect = dynamic_cast<const Engine::RectTransform*>(&owner->GetTransform())) {
      const Core::Rect area = rect->WorldRect();
      if (area.width >= 1 && area.height >= 1) points.push_back(Centre(*owner));
    }
    for (Engine::Button* button : owner->GetComponentsInChildren<Engine::Button>()) {
      if (button->IsInteractable() && button->Enabled()) points.push_back(Centre(button->Owner()));
    }
    // A panel that lies inside a window is a part of what was opened: a touch anywhere in that window reaches it.
    const Engine::SceneObject* opened = owner;
    for (const Engine::Transform* step = owner->GetTransform().Parent(); step; step = step->Parent()) {
      if (step->Owner().GetComponent<UIWindow>()) {
        opened = &step->Owner();
        break;
      }
    }
    int missed = 0;
    std::string first;
    for (const Vector2 at : points) {
      // A point where the touch meets nothing of the interface is covered by nothing either (a window drawn as a
      // card leaves the rest of its screen-wide root open).
      if (Play::Reaches(*opened, at) || !Play::TopAt(at)) continue;
      ++missed;
      if (first.empty()) {
        const Engine::SceneObject* top = Play::TopAt(at);
        char where[48];
        std::snprintf(where, sizeof where, " at (%.0f %.0f) ", at.x, at.y);
        first = where + std::string("reaches ") + (top ? PathOf(*top) : std::string("nothing"));
      }
    }
    if (missed == 0) return;
    ++hidden_;
    Fault("hidden", state + ": " + PathOf(*owner) + ", " + std::to_string(missed) + " of " +
                        std::to_string(points.size()) + " points do not reach it; the first" + first);
    Picture("hidden-" + state);
  }

  // The places the level's flow sends the player to, in the world.
  static std::vector<std::pair<std::string, Vector3>> Pads() {
    std::vector<std::pair<std::string, Vector3>> pads;
    ::Level* level = ::Level::Current();
    if (!level) return pads;
    if (ItemRecycleBin* bin = ItemRecycleBin::Current.Get(); bin && bin->Owner().ActiveInHierarchy())
      pads.emplace_back("recycle bin", bin->Position());
    if (ItemMoney* pile = ItemMoney::Current.Get(); pile && pile->Owner().ActiveInHierarchy())
      pads.emplace_back("money pile", pile->Position());
    const ::UpgradeArea* area = level->UpgradeArea.Get();
    if (area && area->ItemUpgrade && area->ItemUpgrade->ActiveInHierarchy())
      pads.emplace_back("upgrade pad", area->ItemUpgrade->GetTransform().Position());
    if (ItemFinishGame* gate = level->GetItem<ItemFinishGame>(); gate && gate->Owner().ActiveInHierarchy())
      pads.emplace_back("finish gate", gate->Position());
    if (area && area->ItemBonusLevel && area->ItemBonusLevel->ActiveInHierarchy())
      pads.emplace_back("bonus gate", area->ItemBonusLevel->GetTransform().Position());
    return pads;
  }

  // The heads-up display's buttons and pictures, as rectangles on the screen.
  static std::vector<Play::Tappable> HudElements(const UIWindow& hud) {
    std::vector<Play::Tappable> found;
    const float screen = float(Engine::Display::ScreenWidth()) * float(Engine::Display::ScreenHeight());
    EachActiveBelow(hud.Owner(), [&](const Engine::SceneObject& object) {
      const auto* image = object.GetComponent<Engine::Image>();
      const auto* selectable = object.GetComponent<Engine::Selectable>();
      if (!selectable && (!image || !image->Enabled() || image->Color().a < 0.05f)) return;
      auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
      if (!rect) return;
      const Core::Rect area = rect->WorldRect();
      // Screen-wide backdrops and touch areas are no elements over the land.
      if (area.width < 1 || area.height < 1 || area.width * area.height > screen * 0.2f) return;
      found.push_back({&object, PathOf(object), {area.x, area.y, area.width, area.height}});
    });
    return found;
  }

  template <class F>
  static void EachActiveBelow(const Engine::SceneObject& root, F&& visit) {
    std::vector<const Engine::Transform*> open{&root.GetTransform()};
    while (!open.empty()) {
      const Engine::Transform* next = open.back();
      open.pop_back();
      if (!next->Owner().ActiveInHierarchy()) continue;
      visit(next->Owner());
      for (int i = next->ChildCount() - 1; i >= 0; --i) open.push_back(&next->GetChild(i));
    }
  }

  void CheckCovered(const std::string& state) {
    UIController* ui = UIController::Ins.Get();
    const UIWindow* hud = ui ? ui->Current() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    // A panel over the display (an offer, the settings) is answered before the player drives on.
    if (!hud || hud->GetType().Name() != "UIGame" || !camera || PanelOver()) return;
    const std::vector<Play::Tappable> elements = HudElements(*hud);
    for (const auto& [pad, place] : Pads()) {
      const Vector3 seen = camera->WorldToScreenPoint(place);
      if (seen.z <= 0) continue;
      for (const Play::Tappable& element : elements) {
        if (!element.area.Contains({seen.x, seen.y})) continue;
        if (!coveredSeen_.insert(pad + " & " + element.path).second) continue;
        ++covered_;
        char where[48];
        std::snprintf(where, sizeof where, " at (%.0f %.0f)", seen.x, seen.y);
        Fault("covered", state + ": the " + pad + where + " lies under " + element.path);
        Picture("covered-" + state);
      }
    }
  }

  // Transitions: frames drawn for a while after they start must show land.
  void StartTransition(const std::string& name, double seconds) {
    transition_ = name;
    transitionShown_ = false;
    transitionUntil_ = Now() + seconds;
  }

  void CheckTransitionFrame() {
    // A fullscreen ad or a window drawn over the land is no transition frame: the ad, the window, covers it by design.
    if (Fullscreen(AdViews())) return;
    UIController* ui = UIController::Ins.Get();
    const UIWindow* window = ui ? ui->Current() : nullptr;
    if (!window || window->GetType().Name() != "UIGame" || !window->Owner().ActiveInHierarchy()) {
      if (transition_ != "load") return;
    }
    Engine::Renderer::DrawFrame();
    int width = 0, height = 0;
    const std::vector<uint8_t> pixels = Engine::GraphicsDevice::ReadFrame(width, height);
    const double land = Play::LandShare(pixels, width, height);
    ++transitionFrames_;
    char share[32];
    std::snprintf(share, sizeof share, "%.2f", land);
    if (!transitionShown_) {
      // The first frame of each transition, labelled with its share of land, shows the measure at work.
      transitionShown_ = true;
      Picture("transition-" + transition_ + "-land-" + share);
    }
    if (land >= Play::LeastLand) return;
    ++blankFrames_;
    Fault("blank", transition_ + " frame " + std::to_string(frames_) + ": land " + share);
    Picture("blank-" + transition_);
  }

  // --- Taps -----------------------------------------------------------------------------------------------------

  // What the player can see of the interface: each active object of it with its place, texts and pictures.
  static std::map<std::string, std::string> Seen(const Engine::SceneObject* pressedGraphic, bool swapsSprite) {
    std::map<std::string, std::string> seen;
    EachActive([&](const Engine::SceneObject& object) {
      auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
      if (!rect) return;
      const Core::Rect area = rect->WorldRect();
      char value[96];
      std::snprintf(value, sizeof value, "%.0f %.0f %.0f %.0f", area.x, area.y, area.width, area.height);
      std::string line = value;
      if (const auto* label = object.GetComponent<Engine::TextMeshLabel>()) line += " " + label->GetText();
      if (const auto* text = object.GetComponent<Engine::Text>()) line += " " + text->GetText();
      // The pressed button's own picture changes with its press and highlight (its tint, or its sprite when it
      // swaps sprites): no answer.
      const auto* image = object.GetComponent<Engine::Image>();
      if (image && image->Enabled()) {
        const bool pressed = &object == pressedGraphic;
        const Engine::Sprite* sprite = pressed && swapsSprite ? nullptr : image->ActiveSprite();
        const Core::Color colour = pressed ? Core::Color::white : image->Color();
        std::snprintf(value, sizeof value, " %p %.2f %.2f %.2f %.2f %.2f", static_cast<const void*>(sprite),
                      image->FillAmount(), colour.r, colour.g, colour.b, colour.a);
        line += value;
      }
      seen[PathOf(object) + "#" + std::to_string(reinterpret_cast<uintptr_t>(&object))] = line;
    });
    UIController* ui = UIController::Ins.Get();
    std::string stack;
    if (ui) {
      for (const auto& window : ui->WindowStack()) stack += window ? window->GetType().Name() + " " : "- ";
    }
    seen["#windows"] = stack;
    std::string ads;
    for (const Desktop::Java::AdView& view : AdViews()) ads += std::to_string(view.unit) + " ";
    seen["#ads"] = ads;
    seen["#scene"] = Engine::SceneManager::ActiveScene().Name().value_or("");
    if (SaveManager* profile = SaveManager::Ins.Get())
      seen["#wallet"] = std::to_string(profile->Coin.Value()) + " " + std::to_string(profile->Diamond.Value());
    return seen;
  }

  // The sources playing now.
  static std::set<const Engine::AudioSource*> Playing() {
    std::set<const Engine::AudioSource*> playing;
    EachActive([&](const Engine::SceneObject& object) {
      for (const auto* source : object.GetComponents<Engine::AudioSource>()) {
        if (source->IsPlaying()) playing.insert(source);
      }
    });
    return playing;
  }

  // Where a finger touches a button: its centre, or the first point of a grid over it that a touch reaches.
  static Vector2 TouchPoint(const Engine::SceneObject& button) {
    const Vector2 centre = Centre(button);
    auto* rect = dynamic_cast<const Engine::RectTransform*>(&button.GetTransform());
    if (!rect || Play::Reaches(button, centre)) return centre;
    const Core::Rect area = rect->WorldRect();
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const Vector2 at{area.x + area.width * float(i) / 4, area.y + area.height * float(j) / 4};
        if (Play::Reaches(button, at)) return at;
      }
    }
    return centre;
  }

  // Pages that open outside the game: activities the Java side started, and addresses handed to the desktop's
  // handler (the playtest script puts a handler on the path that writes each address to the file named by
  // SWEEP_OPENED_ADDRESSES instead of opening it).
  static int OutsideAnswers() {
    int count = 0;
    if (Desktop::Java::StandIn* javaSide = Desktop::Java::StandIn::Current())
      count += javaSide->CountCalls("startActivity");
    if (const char* file = std::getenv("SWEEP_OPENED_ADDRESSES")) {
      if (FILE* opened = std::fopen(file, "r")) {
        for (int c = std::fgetc(opened); c != EOF; c = std::fgetc(opened)) count += c == '\n';
        std::fclose(opened);
      }
    }
    return count;
  }

  // Taps `button` as a finger would and checks that something answers within two seconds: what changed on its own
  // over the moment before the tap does not count.
  void Tap(const Engine::SceneObject& pressed, const std::string& why) {
    ReleaseStick();
    // The frames run below may destroy the button (its window closes): it is followed by its handle.
    const Core::Ref<Engine::SceneObject> button(const_cast<Engine::SceneObject*>(&pressed));
    const std::string path = PathOf(pressed);
    const std::string name = pressed.name;
    const Vector2 at = TouchPoint(pressed);
    const Engine::SceneObject* graphic = &pressed;
    bool swapsSprite = false;
    if (const auto* selectable = pressed.GetComponent<Engine::Selectable>()) {
      if (selectable->TargetGraphic()) graphic = &selectable->TargetGraphic()->Owner();
      swapsSprite = selectable->transition == Engine::SelectableTransition::SpriteSwap;
    }
    const std::map<std::string, std::string> before = Seen(graphic, swapsSprite);
    // A second without the tap shows what changes on its own (countdowns, tweens, the level's progress).
    Frames(60);
    std::map<std::string, std::string> baseline = Seen(graphic, swapsSprite);
    std::set<std::string> restless;
    for (const auto& [key, value] : baseline) {
      auto was = before.find(key);
      if (was == before.end() || was->second != value) restless.insert(key);
    }
    for (const auto& [key, value] : before) {
      if (!baseline.count(key)) restless.insert(key);
    }
    const std::set<const Engine::AudioSource*> quiet = Playing();
    const int outside = OutsideAnswers();
    const std::string state = StateName();
    if (Fullscreen(AdViews()) || Desktop::Java::ShowingPlaceholder()) {
      // An ad or the rating dialog came up in the moment waited and takes the touch: the button waits for it to go.
      return;
    }
    if (!button || !Play::Reaches(*button, at)) {
      // It went under something in the moment waited: it is left for later, as a person would leave it.
      tapped_.insert(path);
      return;
    }
    Engine::Input::Tap(at);
    ++taps_;
    tapped_.insert(path);
    lastTap_ = Now();
    if (options_.verbose)
      std::fprintf(stderr, "t=%.1f tap %s (%s) at (%.0f %.0f)\n", Now(), path.c_str(), why.c_str(), at.x, at.y);
    std::string answer;
    for (int i = 0; i < 12 && answer.empty(); ++i) {
      Frames(10);
      for (const Engine::AudioSource* source : Playing()) {
        if (!quiet.count(source)) answer = "a sound";
      }
      if (OutsideAnswers() != outside) answer = "a page outside the game";
      if (!answer.empty()) break;
      const std::map<std::string, std::string> after = Seen(graphic, swapsSprite);
      for (const auto& [key, value] : after) {
        if (restless.count(key)) continue;
        auto was = baseline.find(key);
        if (was == baseline.end() || was->second != value) {
          answer = key;
          break;
        }
      }
      if (answer.empty()) {
        for (const auto& [key, value] : baseline) {
          if (!restless.count(key) && !after.count(key)) {
            answer = key;
            break;
          }
        }
      }
    }
    if (!answer.empty()) {
      Progress();
      return;
    }
    ++deadTaps_;
    Fault("dead tap", state + ": " + path + " (" + why + ")");
    Picture("dead-" + name);
  }

  // --- Playing --------------------------------------------------------------------------------------------------

  bool OnMap() const {
    UIController* ui = UIController::Ins.Get();
    return ui && UIWorld::Ins && ui->Current() == UIWorld::Ins.Get() && UIWorld::Ins->Owner().ActiveInHierarchy();
  }

  void Step() {
    GameManager* game = GameManager::Ins.Get();
    const GamePhaseType phase = game ? game->GamePhase : GamePhaseType::None;
    if (phase != lastPhase_) {
      if (phase == GamePhaseType::Gaming && lastPhase_ != GamePhaseType::Pause && mapTapped_) {
        StartTransition("map-to-level", 2);
        mapTapped_ = false;
      }
      lastPhase_ = phase;
      Progress();
    }
    const std::string scene = Engine::SceneManager::ActiveScene().Name().value_or("");
    if (scene != lastScene_) {
      if (scene == "Main") StartTransition("load", 3);
      lastScene_ = scene;
    }
    if (CloseAd()) return;
    Settle();
    if (Now() - lastTap_ < 0.6) {
      DriveOrWait(phase);
      return;
    }
    if (Explore()) return;
    if (PickOnMap()) return;
    if (AnswerWindow()) return;
    DriveOrWait(phase);
  }

  void DriveOrWait(GamePhaseType phase) {
    UIController* ui = UIController::Ins.Get();
    const UIWindow* window = ui ? ui->Current() : nullptr;
    const bool hud = window && window->GetType().Name() == "UIGame";
    if (phase == GamePhaseType::Gaming && hud && !PanelOver()) {
      Drive();
    } else {
      ReleaseStick();
      Frame();
    }
  }

  // A fullscreen ad or the rating dialog on top takes every touch. An ad that went up must be the topmost thing on
  // the screen; an interstitial is closed by a tap on its close control a moment after the control appears, a
  // rewarded ad runs out and closes by itself, and the rating dialog is put off by its close control.
  bool CloseAd() {
    const std::vector<Desktop::Java::AdView> views = AdViews();
    const Desktop::Java::AdView* ad = Fullscreen(views);
    const std::optional<Desktop::Java::Placeholder> top = Desktop::Java::ShowingPlaceholder();
    if (!ad && !top) {
      adSince_ = -1;
      closableSince_ = -1;
      return false;
    }
    ReleaseStick();
    if (adSince_ < 0) {
      adSince_ = Now();
      adChecked_ = false;
    }
    if (top && top->kind == "rating") Reach("rating");
    Settle();
    if (ad && !adChecked_ && Now() - adSince_ >= 0.2) {
      adChecked_ = true;
      const bool onTop = top && top->kind != "rating" && (top->kind == "rewarded") == ad->rewarded;
      if (!onTop) {
        ++hidden_;
        Fault("hidden", StateName() + ": the " + (ad->rewarded ? "rewarded" : "interstitial") + " ad " + ad->label +
                            " is up, but what lies on top is " + (top ? top->kind + " " + top->label : "nothing"));
        Picture("hidden-" + StateName());
      }
    }
    if (top && top->close) {
      if (closableSince_ < 0) closableSince_ = Now();
      if (Now() - closableSince_ > 0.5) {
        const Core::Rect& close = *top->close;
        const Vector2 at{close.x + close.width / 2, close.y + close.height / 2};
        Engine::Input::Tap(at);
        ++taps_;
        Progress();
        closableSince_ = -1;
        if (options_.verbose)
          std::fprintf(stderr, "t=%.1f tap the close of %s at (%.0f %.0f)\n", Now(), top->kind.c_str(), at.x, at.y);
      }
    } else {
      closableSince_ = -1;
    }
    Frame();
    return true;
  }

  bool Skipped(const std::string& path) const {
    // The debug tools play the game by themselves (win, lose, wallets): of them only the way to their test screen,
    // and its own buttons, are tapped.
    if (path.find("TestManager/") != std::string::npos && !HasPart(path, {"homescreen", "tools/tab"})) return true;
    return std::any_of(options_.skip.begin(), options_.skip.end(),
                       [&](const std::string& part) { return path.find(part) != std::string::npos; });
  }

  // Taps a button that a finger can hit and that the walk has not tapped yet, once the screen has settled: those
  // that open something first, those that leave last. A button in the middle of a drive waits for a stop.
  bool Explore() {
    if (StateName() != pendingState_ || Now() - pendingSince_ < 0.8) return false;
    const Engine::SceneObject* best = nullptr;
    int bestRank = 0;
    for (const Play::Tappable& tappable : Tappables()) {
      if (tapped_.count(tappable.path) || Skipped(tappable.path)) continue;
      // The world map's level buttons are the map's own way on.
      if (OnMap() && HasPart(tappable.path, {"level"})) continue;
      // A purchase may take the ads away: it waits until the ads have been seen.
      const bool buys = HasPart(tappable.path, {"iap", "purchase", "noad", "shop/buy", "pay"});
      if (buys && !(reached_.count("interstitial") && reached_.count("rewarded_video"))) continue;
      const int rank = HasPart(tappable.object->name, {"close", "back", "exit", "cancel", "no", "skip"}) ? 3
                       : HasPart(tappable.object->name, {"next", "continue", "claim", "ok", "start", "play", "agree"})
                           ? 2
                           : 1;
      if (!best || rank < bestRank) {
        best = tappable.object;
        bestRank = rank;
      }
    }
    if (!best) return false;
    // Leaving buttons are tapped by the window's own answer when they are its way on.
    Tap(*best, "explore");
    return true;
  }

  // On the world map the profile's level is picked by a tap on its button, where the map camera shows it.
  bool PickOnMap() {
    const WorldArea* map = WorldArea::Ins.Get();
    if (!OnMap() || !map) return false;
    ReleaseStick();
    const int wanted = SaveManager::Ins ? SaveManager::Ins->LevelIndex.Value() : 1;
    const SceneLevelItem* button = nullptr;
    for (const Core::Ref<WorldBlock>& block : map->BlockList) {
      if (!block) continue;
      for (const Core::Ref<SceneLevelItem>& item : block->LevelList) {
        if (item && item->Owner().ActiveInHierarchy() && item->LevelIndex == wanted) button = item.Get();
      }
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!button || !camera || Now() - pendingSince_ < 1.2 || won_ >= options_.levels) {
      Frame();
      return true;
    }
    const Vector3 seen = camera->WorldToScreenPoint(button->Position());
    const Vector2 at{seen.x, seen.y};
    if (!Play::Reaches(UIWorld::Ins->Owner(), at)) {
      if (Engine::Button* close = Play::CloseOver(at)) {
        Tap(close->Owner(), "uncover the map");
      } else {
        Frame();
      }
      return true;
    }
    Engine::Input::Tap(at);
    ++taps_;
    lastTap_ = Now();
    mapTapped_ = true;
    if (options_.verbose) std::fprintf(stderr, "t=%.1f tap map level %d\n", Now(), wanted);
    Frames(2);
    return true;
  }

  // A window over the heads-up display, or a panel, is answered by its way on (the upgrade window by the cheapest
  // affordable upgrade first), else by its close.
  bool AnswerWindow() {
    UIController* ui = UIController::Ins.Get();
    UIWindow* window = ui ? ui->Current() : nullptr;
    const std::string kind = window ? window->GetType().Name() : std::string();
    const Engine::SceneObject* panel = PanelOver();
    if (!HasPart(kind, {"upgrade"})) upgradesThisVisit_ = 0;
    if (!panel && (!window || kind == "UIGame" || !window->Owner().ActiveInHierarchy())) {
      if (kind != "UIGame") {
        // The launch scene: its consent dialog and its play button.
        for (const Play::Tappable& tappable : Tappables()) {
          if (HasPart(tappable.object->name, {"ok", "agree", "play", "start"})) {
            Tap(*tappable.object, "launch");
            return true;
          }
        }
      }
      return false;
    }
    if (Now() - pendingSince_ < 0.8) {
      ReleaseStick();
      Frame();
      return true;
    }
    // Its own buttons: the wallet's and the settings corner's lie beside every window.
    const Engine::SceneObject* owner = panel ? panel : &window->Owner();
    std::vector<const Engine::SceneObject*> buttons;
    for (const Play::Tappable& tappable : Tappables()) {
      if (Play::Reaches(*owner, Centre(*tappable.object)) || PartOf(*tappable.object, *owner))
        buttons.push_back(tappable.object);
    }
    const Engine::SceneObject* chosen = panel ? nullptr : ChooseUpgrade(kind, buttons);
    auto named = [&](std::initializer_list<std::string_view> parts, bool avoidVideo) -> const Engine::SceneObject* {
      for (std::string_view part : parts) {
        for (const Engine::SceneObject* button : buttons) {
          if (avoidVideo && HasPart(button->name, {"video", "rv", "ad"})) continue;
          if (HasPart(button->name, {part})) return button;
        }
      }
      return nullptr;
    };
    if (!chosen && panel) chosen = named({"close", "back", "exit", "cancel"}, false);
    if (!chosen) chosen = named({"next", "continue", "claim", "confirm", "agree", "ok", "start", "enter"}, true);
    if (!chosen) chosen = named({"close", "back", "skip", "exit", "no"}, false);
    if (!chosen && !buttons.empty()) chosen = buttons.front();
    if (!chosen) {
      Frame();
      return true;
    }
    Tap(*chosen, "way on");
    return true;
  }

  // The upgrade window's cheapest coin upgrade that the coins pay for, a few a visit.
  const Engine::SceneObject* ChooseUpgrade(const std::string& kind,
                                           const std::vector<const Engine::SceneObject*>& buttons) {
    if (!HasPart(kind, {"upgrade"})) {
      upgradesThisVisit_ = 0;
      return nullptr;
    }
    if (upgradesThisVisit_ >= 6) return nullptr;
    const int coins = SaveManager::Ins ? SaveManager::Ins->Coin.Value() : 0;
    const Engine::SceneObject* best = nullptr;
    int bestPrice = 0;
    for (const Engine::SceneObject* button : buttons) {
      auto* row = button->GetComponentInParent<UIUpgradeItem>();
      if (!row || !row->UpgradeBtn || &row->UpgradeBtn->Owner() != button) continue;
      CostUpgradeData* data = row->Data();
      if (!data || data->CostCoin <= 0 || data->CostCoin > coins) continue;
      if (!best || data->CostCoin < bestPrice) {
        best = button;
        bestPrice = data->CostCoin;
      }
    }
    if (best) ++upgradesThisVisit_;
    return best;
  }

  // The target of the vehicle: the nearest rubbish, the bin when full, the money pile after a sale, the upgrade pad
  // when an upgrade is affordable, an open bonus gate, the finish gate once the level can be won.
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
    std::optional<Vector3> rubbish;
    const Rubbish* chosen = nullptr;
    float best = 1e30f;
    if (land) {
      for (int pass = 0; pass < 2 && !rubbish; ++pass) {
        for (const auto& member : land->RubbishList) {
          auto* piece = dynamic_cast<Rubbish*>(member.Get());
          if (!piece || !piece->Owner().ActiveInHierarchy() || piece->IsStacked || givenUp_.count(piece)) continue;
          auto* staged = dynamic_cast<StepRubbish*>(piece);
          if (pass == 0 && (staged || !piece->RecycleImmediately)) continue;
          if (pass == 1 && (!staged || !staged->Active)) continue;
          const float distance = Vector3::Distance(here, piece->Position());
          if (distance < best) {
            best = distance;
            rubbish = piece->Position();
            chosen = piece;
          }
        }
      }
    }
    const bool passed = gate && gate->PassLevel();
    const bool done = player.State->FullStar() || (!rubbish && passed);
    if (!player.IsFull()) {
      if (const std::optional<Vector3> station = Station(here)) {
        mode_ = "station";
        return station;
      }
    }
    if (upgrade && !level->IsBonusLevel && upgrade->ItemBonusLevel && upgrade->ItemBonusLevel->ActiveInHierarchy()) {
      const auto* bonus = upgrade->ItemBonusLevel->GetComponent<ItemBonusLevel>();
      if (bonus && bonus->IsUnLock()) {
        mode_ = "bonus";
        return bonus->Position();
      }
    }
    if ((player.IsFull() || (carried > 0 && (!rubbish || done))) && bin) {
      mode_ = "bin";
      return bin->Position();
    }
    // The money pile is collected once after a sale; a hired truck keeps filling it, so the walk leaves it after a
    // moment on it and comes back after a while.
    if (pile && pile->Coin > 0 && (mode_ == "bin" || mode_ == "pile" || done) && Now() - pileLeft_ > 20) {
      if (mode_ != "pile") pileSince_ = -1;
      mode_ = "pile";
      if (pileSince_ < 0 && Vector3::Distance(here, pile->Position()) < 1.5f) pileSince_ = Now();
      if (pileSince_ < 0 || Now() - pileSince_ < 2) return pile->Position();
      pileLeft_ = Now();
    }
    if (mode_ == "pile" && upgrade && upgrade->ItemUpgrade && !upgradeVisited_.count(player.State->RecycleCount)) {
      mode_ = "upgrade";
      upgradeVisited_.insert(player.State->RecycleCount);
    }
    if (mode_ == "upgrade" && upgrade && upgrade->ItemUpgrade) {
      const Vector3 pad = upgrade->ItemUpgrade->GetTransform().Position();
      if (Vector3::Distance(here, pad) > 1.0f) return pad;
      mode_ = "sweep";
    }
    if (done && gate) {
      mode_ = "gate";
      return gate->Position();
    }
    mode_ = "sweep";
    if (chosen != chasing_) {
      chasing_ = chosen;
      chaseBest_ = best;
      chaseSince_ = Now();
    } else if (best < chaseBest_ - 0.5f) {
      chaseBest_ = best;
      chaseSince_ = Now();
    } else if (Now() - chaseSince_ > 4) {
      givenUp_.insert(chosen);
      chasing_ = nullptr;
    }
    return rubbish;
  }

  // A station that opens a feature (the shop, the daily box), once unlocked, is visited once a level; in the last of
  // three or more levels a death block is driven into once, for the lost level.
  std::optional<Vector3> Station(const Vector3& here) {
    const ::Level* level = ::Level::Current();
    const int index = level ? level->LevelIndex : 0;
    if (index != stationsLevel_ || frames_ >= stationsFrame_ + 60) {
      const bool newLevel = index != stationsLevel_;
      if (newLevel) visitedStations_.clear();
      stationsLevel_ = index;
      stationsFrame_ = frames_;
      stations_.clear();
      // The level's stations, wherever its objects lie.
      std::vector<ItemLockedBox*> boxes;
      for (ItemStoreBox* box : Engine::FindObjectsOfType<ItemStoreBox>()) boxes.push_back(box);
      for (ItemDaily* box : Engine::FindObjectsOfType<ItemDaily>()) boxes.push_back(box);
      for (ItemLockedBox* box : boxes) {
        if (box->IsUnLock()) stations_.emplace_back(&box->Owner());
        if (options_.verbose && newLevel)
          std::fprintf(stderr, "t=%.1f station %s %s\n", Now(), box->Owner().name.c_str(),
                       box->IsUnLock() ? "open" : "locked");
      }
      const bool lose = options_.levels >= 3 && won_ + 1 >= options_.levels && !reached_.count("lose");
      if (lose) {
        for (ItemDeathBlock* block : Engine::FindObjectsOfType<ItemDeathBlock>())
          stations_.emplace_back(&block->Owner());
      }
    }
    for (const Core::Ref<Engine::SceneObject>& station : stations_) {
      Engine::SceneObject* object = station.Get();
      if (!object || !object->ActiveInHierarchy() || visitedStations_.count(station.Id().index)) continue;
      const Vector3 place = object->GetTransform().Position();
      if (Vector3::Distance(here, place) < 1.0f || stationDriven_ > 40) {
        // Reached, or out of reach after long enough a drive (windows and ads on the way do not count): on to the next.
        visitedStations_.insert(station.Id().index);
        stationDriven_ = 0;
        if (options_.verbose)
          std::fprintf(stderr, "t=%.1f station %s %s\n", Now(), object->name.c_str(),
                       Vector3::Distance(here, place) < 1.0f ? "reached" : "out of reach");
        continue;
      }
      stationDriven_ += FrameTime;
      return place;
    }
    stationDriven_ = 0;
    return std::nullopt;
  }

  void Drive() {
    Player* player = Player::Main();
    if (options_.verbose && player && frames_ % 600 == 0) {
      const Vector3 at = player->Position();
      std::fprintf(stderr, "t=%.0f driving %s at (%.1f %.1f) carried %d pressed %d pointer (%.0f %.0f)\n", Now(),
                   mode_.c_str(), at.x, at.z, player->Render->StackList ? player->Render->StackList->Count() : -1,
                   int(pressed_), pointer_.x, pointer_.y);
    }
    if (!player) {
      Frame();
      return;
    }
    if (player->State->RecycleCount != lastRecycled_) {
      lastRecycled_ = player->State->RecycleCount;
      Progress();
    }
    // A hired truck sells what the vehicle gathers: the wallet's rise is progress too.
    if (SaveManager* profile = SaveManager::Ins.Get()) {
      const long long coins = profile->Coin.Value();
      if (coins > lastCoins_ && lastCoins_ >= 0) Progress();
      lastCoins_ = coins;
    }
    const std::optional<Vector3> target = Target(*player);
    const Vector3 here = player->Position();
    if (!target) {
      ReleaseStick();
      Frame();
      return;
    }
    Vector3 way = *target - here;
    way.y = 0;
    if (way.Magnitude() < 0.3f) {
      ReleaseStick();
      Frame();
      return;
    }
    Vector3 direction = way.Normalized();
    if (Vector3::Distance(here, lastPlace_) > 0.5f) {
      lastPlace_ = here;
      lastMove_ = Now();
    } else if (Now() - lastMove_ > 1.0 && Now() >= detourUntil_) {
      // Blocked: along the obstacle to one side, then, when that leads nowhere either, for longer to the other.
      detourSide_ = -detourSide_;
      detourSeconds_ = Now() - detourUntil_ < 3 ? std::min(detourSeconds_ * 2, 12.0) : 1.5;
      detourUntil_ = Now() + detourSeconds_;
      lastMove_ = Now();
    }
    if (Now() < detourUntil_) {
      const float side = detourSide_;
      direction = (direction * 0.3f + Vector3(direction.z * side, 0, -direction.x * side)).Normalized();
    }
    Steer(*player, direction);
    Frame();
  }

  // Holds the pointer in an empty part of the screen and keeps it ahead of the joystick's anchor.
  void Steer(Player& player, const Vector3& direction) {
    const float width = float(Engine::Display::ScreenWidth());
    const float height = float(Engine::Display::ScreenHeight());
    const Vector2 anchorStart{width * 0.5f, height * 0.35f};
    auto* control = dynamic_cast<PlayerControlOmnidirectional*>(player.Control.Get());
    if (pressed_ && (!control || !control->IsMouseDown)) {
      ReleaseStick();
      return;
    }
    if (!pressed_) {
      Engine::Input::PressPointer(anchorStart);
      pressed_ = true;
      pointer_ = anchorStart;
      return;
    }
    const Vector3 anchor = control->_lastMousePosition;
    // Within the joystick's reach, or its anchor trails the finger to the screen's edge.
    const float reach = std::min(width / 6, control->_checkDistance * 0.9f);
    pointer_ = {anchor.x + direction.x * reach, anchor.y + direction.z * reach};
    pointer_.x = std::clamp(pointer_.x, width / 27, width - width / 27);
    pointer_.y = std::clamp(pointer_.y, height / 8, height - height / 5);
    Engine::Input::MovePointer(pointer_);
  }

  void ReleaseStick() {
    if (!pressed_) return;
    Engine::Input::ReleasePointer(pointer_);
    pressed_ = false;
  }

  int Report() {
    std::vector<Engine::LogEntry> serious;
    {
      const std::lock_guard hold(seriousLock_);
      serious = serious_;
    }
    for (const Engine::LogEntry& entry : serious)
      std::fprintf(stderr, "%s: %s\n", Engine::LogKindName(entry.kind), entry.message.c_str());
    if (stuck_) {
      std::fprintf(stderr, "walkthrough: stuck in %s (driving: %s)\n", StateName().c_str(), mode_.c_str());
      Picture("stuck-" + StateName());
    }
    std::string reached;
    for (const std::string& feature : reached_) reached += (reached.empty() ? "\"" : ", \"") + feature + "\"";
    std::printf(
        "{\"states\": %d, \"overlaps\": %d, \"covered\": %d, \"hidden\": %d, \"dead_taps\": %d, \"blank_frames\": %d, "
        "\"transition_frames\": %d, \"taps\": %d, \"levels_won\": %d, \"errors\": %d, \"stuck\": %s, "
        "\"reached\": [%s]}\n",
        int(seenStates_.size()), overlaps_, covered_, hidden_, deadTaps_, blankFrames_, transitionFrames_, taps_, won_,
        int(serious.size()), stuck_ ? "true" : "false", reached.c_str());
    std::fflush(stdout);
    if (stuck_) return 2;
    return overlaps_ + covered_ + hidden_ + deadTaps_ + blankFrames_ + int(serious.size()) > 0 ? 1 : 0;
  }

  Testing::TestEngine& engine_;
  Options options_;
  int frames_ = 0;
  int won_ = 0;
  int taps_ = 0;
  int pictures_ = 0;
  int overlaps_ = 0;
  int covered_ = 0;
  int hidden_ = 0;
  int deadTaps_ = 0;
  int blankFrames_ = 0;
  int transitionFrames_ = 0;
  int tracksAtStart_ = -1;
  int upgradesThisVisit_ = 0;
  int lastRecycled_ = -1;
  long long lastCoins_ = -1;
  bool stuck_ = false;
  bool pressed_ = false;
  bool mapTapped_ = false;
  bool transitionShown_ = false;
  int stationsLevel_ = -1;
  int stationsFrame_ = 0;
  double stationDriven_ = 0;
  std::vector<Core::Ref<Engine::SceneObject>> stations_;
  std::set<uint32_t> visitedStations_;
  double lastProgress_ = 0;
  double lastTap_ = -10;
  double adSince_ = -1;
  double closableSince_ = -1;
  bool adChecked_ = false;
  double pendingSince_ = 0;
  double transitionUntil_ = -1;
  double lastMove_ = 0;
  double pileSince_ = -1;
  double pileLeft_ = -100;
  double detourUntil_ = -10;
  double detourSeconds_ = 1.5;
  float detourSide_ = 1;
  double chaseSince_ = 0;
  float chaseBest_ = 0;
  const Rubbish* chasing_ = nullptr;
  std::set<const Rubbish*> givenUp_;
  std::set<int> upgradeVisited_;
  Vector3 lastPlace_;
  Vector2 pointer_;
  std::string mode_ = "sweep";
  std::string pendingState_;
  std::string checkedWindow_;
  std::string transition_;
  std::string lastScene_;
  GamePhaseType lastPhase_ = GamePhaseType::None;
  std::set<std::string> seenStates_;
  std::set<std::string> tapped_;
  std::set<std::string> overlapsSeen_;
  std::set<std::string> coveredSeen_;
  std::set<std::string> reached_;
  std::vector<std::string> faultLines_;
  Engine::Log::HookToken hook_;
  mutable std::mutex seriousLock_;
  std::vector<Engine::LogEntry> serious_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: walkthrough --out DIR [--size WIDTHxHEIGHT] [--levels N] [--data-dir DIR] [--content DIR] "
                 "[--seed S] [--skip PART ...] [--debug] [--verbose]\n");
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
  DebugSurfaces::SetReachable(options->debug);
  Engine::Environment::SetRandomSeed(options->seed);
  Zyn::Util::RandUtil::SetRandSeed(options->seed);
  const std::string content = options->content.empty() ? Desktop::DefaultContentFolder() : options->content;
  Engine::Resources::SetRoot(content);
  const Desktop::Java::StandInScope javaSide(Desktop::Java::InstallOptions{.threaded = false});
  try {
    Engine::DataFolder::Open();
    Engine::SceneManager::SetSource(Engine::ContentLoader::MakeSceneSource());
    if (!Engine::ContentLoader::SceneExists("Launch")) {
      std::fprintf(stderr, "walkthrough: the content at %s has no scene Launch\n", content.c_str());
      return 3;
    }
    // The game's own window, drawn by the frames that the walk asks for.
    Engine::DisplayOptions display;
    display.width = options->width;
    display.height = options->height;
    display.vsync = false;
    display.drawEachFrame = false;
    Engine::Display::Open(display);
    Engine::Startup::Run(Engine::Startup::When::BeforeFirstScene);
    Engine::SceneManager::LoadScene("Launch");
    Engine::Startup::Run(Engine::Startup::When::AfterFirstScene);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "walkthrough: %s\n", failure.what());
    return 3;
  }
  return Walk(engine, *options).Run();
}
