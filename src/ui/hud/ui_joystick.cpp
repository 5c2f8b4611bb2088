#include "ui/hud/ui_joystick.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_state.h"
#include "ui/layout/ui_root.h"

Core::Vector3 UIJoystick::KnobPosition(Core::Vector3 anchor, Core::Vector3 pointer, float reach) {
  const Core::Vector3 offset(pointer.x - anchor.x, pointer.y - anchor.y, 0);
  if (reach <= 0) return {anchor.x, anchor.y, 0};
  if (offset.Magnitude() <= reach) return {pointer.x, pointer.y, 0};
  return Core::Vector3(anchor.x, anchor.y, 0) + offset.Normalized() * reach;
}

void UIJoystick::OnStart() { SetShown(false); }

void UIJoystick::OnFrame() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    pressOnButton_ = events && events->IsPointerOverGameObject();
  }
  const Player* player = Player::Main();
  const auto* control = player ? dynamic_cast<const PlayerControlOmnidirectional*>(player->Control.Get()) : nullptr;
  const bool held = control && control->IsMouseDown && player->State && player->State->EnableInput &&
                    PlayerBase::IsPhaseGaming() && !pressOnButton_;
  SetShown(held);
  if (!held || !Base) return;
  const Core::Vector3 anchor = control->_lastMousePosition;
  const float reach = control->_checkDistance;
  Base->SetPosition({anchor.x, anchor.y, 0});
  // The authored ring is Radius canvas units across its middle; it is scaled to span the reach in screen pixels.
  const UIRoot* root = UIRoot::Instance();
  const float pixelsPerUnit = root ? root->UISizeToScreenSize(1) : 1.f;
  if (Radius > 0 && pixelsPerUnit > 0) {
    const float scale = reach / (Radius * pixelsPerUnit);
    Base->SetLocalScale({scale, scale, 1});
  }
  if (Knob) Knob->SetPosition(KnobPosition(anchor, Engine::Input::MousePosition(), reach));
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
