#include "ui/hud/ui_joystick.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_state.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/ui_game.h"
#include "ui/layout/ui_root.h"

Core::Vector3 UIJoystick::KnobPosition(Core::Vector3 anchor, Core::Vector3 pointer, float reach) {
  const Core::Vector3 offset(pointer.x - anchor.x, pointer.y - anchor.y, 0);
  if (reach <= 0) return {anchor.x, anchor.y, 0};
  if (offset.Magnitude() <= reach) return {pointer.x, pointer.y, 0};
  return Core::Vector3(anchor.x, anchor.y, 0) + offset.Normalized() * reach;
}

namespace {

/// Whether the heads-up display is the window on top: a window opened over it (by driving onto a pad) takes the
/// joystick away even while the finger is still down.
bool DisplayOnTop() {
  const UIController* ui = UIController::Ins.Get();
  const UIWindow* hud = UIGame::Ins.Get();
  return !ui || !hud || ui->Current() == hud;
}

}  // namespace

void UIJoystick::OnStart() { SetShown(false); }

void UIJoystick::OnFrame() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    pressOnButton_ = events && events->IsPointerOverGameObject();
  }
  const Player* player = Player::Main();
  const auto* control = player ? dynamic_cast<const PlayerControlOmnidirectional*>(player->Control.Get()) : nullptr;
  const bool held = control && control->IsMouseDown && player->State && player->State->EnableInput &&
                    PlayerBase::IsPhaseGaming() && !pressOnButton_ && DisplayOnTop();
  SetShown(held);
  if (!held || !Base) return;
  const Core::Vector3 anchor = control->_lastMousePosition;
  const float reach = control->_checkDistance;
  Base->SetPosition({anchor.x, anchor.y, 0});
  // The ring keeps its authored size at any window size; the knob stands as far out on it as the pointer stands
  // within the control's reach.
  const UIRoot* root = UIRoot::Instance();
  const float ringPixels = Radius * (root ? root->UISizeToScreenSize(1) : 1.f);
  if (!Knob || reach <= 0) return;
  const Core::Vector3 reached = KnobPosition(anchor, Engine::Input::MousePosition(), reach);
  const Core::Vector3 offset(reached.x - anchor.x, reached.y - anchor.y, 0);
  Knob->SetPosition(Core::Vector3(anchor.x, anchor.y, 0) + offset * (ringPixels / reach));
}

void UIJoystick::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (Base) Base->Owner().SetActive(shown);
  if (Knob && !(Base && Knob->IsChildOf(*Base))) Knob->Owner().SetActive(shown);
}

void Describe(Core::TypeBuilder<UIJoystick>& type) {
  type.Name("UIJoystick")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("Base", &UIJoystick::Base)
      .Field("Knob", &UIJoystick::Knob)
      .Field("Radius", &UIJoystick::Radius);
}
