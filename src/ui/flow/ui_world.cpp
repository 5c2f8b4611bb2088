/*
 * Turns presses on the world map into map movement or a level entry, and presents the bonus-level
 * offer. Down and up events go to the world area; a click is cast as a ray into the scene, and the
 * level button it hits goes to ClickLevel, which resumes, refuses, or enters directly or through a
 * video. EnterLevel hides the map, switches the camera and loads after a delay, looking up each
 * manager when it needs it.
 */
#include "ui/flow/ui_world.h"

#include "ads/sdk_util.h"
#include "core/maths/ray.h"
#include "core/type_builder.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "extensions/schedule_extension.h"
#include "game/entity/layer_setting.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"
#include "game/level/world_area.h"
#include "game/save/level_info.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "runtime/audio/audio.h"
#include "runtime/physical/physics_util.h"
#include "runtime/ui/ui_event_listener.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/hud_util.h"
#include "ui/hud/ui_game.h"

void UIWorld::OnCreate() {
  UiWindowOf<UIWorld>::OnCreate();
  if (!TouchArea) return;
  Zyn::UI::UIEventListener& listener = Zyn::UI::UIEventListener::Get(TouchArea.Get());
  listener.onDown += [](Engine::SceneObject*, Engine::PointerEventData&) {
    if (WorldArea* area = WorldArea::Ins.Get()) area->OnDown();
  };
  listener.onUp += [](Engine::SceneObject*, Engine::PointerEventData&) {
    if (WorldArea* area = WorldArea::Ins.Get()) area->OnUp();
  };
  // The listener keeps this callback, so it holds a checked reference instead of a bare this.
  Core::Ref<UIWorld> self(this);
  // A press that became a drag moved the map: releasing it over a button does not enter that level.
  listener.onClick += [self](Engine::SceneObject*, Engine::PointerEventData& data) {
    if (self && !data.dragging) self->Click();
  };
}

void UIWorld::Show(const EventArgs& args) {
  UiWindowOf<UIWorld>::Show(args);
  // Ends any press the area still holds, so the map does not open in the middle of a drag.
  if (WorldArea* area = WorldArea::Ins.Get()) area->OnUp();
}

void UIWorld::Click() {
  Engine::Camera* camera = CameraManager::Ins ? MainCamera() : nullptr;
  if (!camera) return;
  const Core::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
  // Without the layer setting the mask has all bits set, so the ray tests every layer.
  const int mask = LayerSetting::Ins ? LayerSetting::Ins->LevelObj : ~0;
  if (SceneLevelItem* item =
          Zyn::Physical::PhysicsUtil::Raycast<SceneLevelItem>(ray.origin, ray.direction, 1000, mask)) {
    ClickLevel(*item);
  }
}

void UIWorld::ClickLevel(SceneLevelItem& item) {
  const ::Level* loaded = CurrentLevel();
  // Bonus levels are numbered apart from normal ones, so a loaded bonus level 3 must not pass for
  // map level 3. This test comes before the lock and countdown checks: resuming needs neither an
  // unlocked entry nor a video.
  if (loaded && loaded->LevelIndex == item.LevelIndex && !loaded->IsBonusLevel) {
    // The map leaves the stack first; left below the game window, it would be shown again when
    // that window closes.
    UI().HideWindow<UIWorld>();
    UI().ShowWindow<UIGame>();
    Game().Enter<GamePlay>();
    if (Player* player = Player::Main()) {
      if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("Game", player->Trans);
      player->Move->EnableMove();
      if (PlayerRenderBase* visual = player->Render->RenderInstance.Get()) visual->DisableMove();
    }
    return;
  }
  // A button without level info is treated as locked.
  if (!item.Info || item.Info->Lock->Value()) return;
  // Copied out because the callback below may run after the button is gone; it then needs only the
  // number.
  const int levelIndex = item.LevelIndex;
  if (item.IsCountDown()) {
    // The level is entered from the first callback alone; the other two are left empty.
    SDKUtil::ShowRewardVideo(RvKey, [levelIndex] { EnterLevel(levelIndex); }, {}, {});
    return;
  }
  EnterLevel(levelIndex);
}

void UIWorld::EnterLevel(int levelIndex) {
  if (UIController* ui = UIController::Ins.Get()) ui->HideWindow<UIWorld>();
  ::Level* running = LevelManager::Ins ? CurrentLevel() : nullptr;
  if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("Loading", running ? running->Trans : nullptr);
  if (GameManager* game = GameManager::Ins.Get()) {
    Zyn::Extension::ScheduleExtension::ExecuteDelay(
        game,
        [levelIndex] {
          // The level manager is looked up when the delay ends, as the one present at the tap may
          // be gone by then.
          if (LevelManager* levels = LevelManager::Ins.Get()) levels->LevelStartLoading(levelIndex, false);
        },
        0.75f, true);
  }
}

void UIBonusBox::Show(const EventArgs& args) {
  UiWindowOf<UIBonusBox>::Show(args);
  // Runs on every Show, so the sound also plays when the window returns to the top of the stack.
  HudUtil::PlaySound(&AudioSetting::CashRegisterFx);
  if (TextLevel) {
    std::string text = LevelFormat;
    const size_t at = text.find("{0}");
    const std::string number = std::to_string(Level().NextBonusLevelIndex());
    // Replaces the three characters of the first "{0}": with 4 as the next bonus level the default
    // text becomes "第4关后开启". A format without the marker is shown as it is.
    if (at != std::string::npos) text.replace(at, 3, number);
    TextLevel->SetText(text);
  }
}

void UIBonusBox::Back() {
  // The base class closes the window through the controller first; the camera moves after that.
  UiWindowOf<UIBonusBox>::Back();
  if (CameraManager* cameras = CameraManager::Ins.Get()) {
    Player* player = Player::Main();
    cameras->Switch("UpgradeArea", player ? player->Trans : nullptr);
  }
}

void Describe(Core::TypeBuilder<UIWorld>& type) {
  type.Name("UIWorld")
      .Module("Game")
      .Base<UIWindow>()
      .Field("TouchArea", &UIWorld::TouchArea)
      .Field("RvKey", &UIWorld::RvKey)
      .Method("Click", &UIWorld::Click);
}

void Describe(Core::TypeBuilder<UIBonusBox>& type) {
  type.Name("UIBonusBox")
      .Module("Game")
      .Base<UIWindow>()
      .Field("TextLevel", &UIBonusBox::TextLevel)
      .Field("LevelFormat", &UIBonusBox::LevelFormat)
      .Method("Back", &UIBonusBox::Back);
}
