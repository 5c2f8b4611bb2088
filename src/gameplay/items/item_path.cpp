#include "gameplay/items/item_path.h"

#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "tween/api/movra_values.h"

void ItemPath::OnTargetEffect(Player* player) {
  if (!player) return;
  PlayerState& state = *player->State;
  state.EnableInput = EnableInput;
  if (ChangeSpeed) state.SpeedMultiply = SpeedMultiply;
  state.LimitTurnRange = LimitRange;
  // Otherwise the range is the follower's lane width, which the course's path follower provides.
  if (LimitRange) state.TurnRange = Range;
  state.KeepDirection = KeepDirection;
  if (GoToCenter && player->Render->RenderTrans) {
    const Core::Ref<Engine::Transform> visual = player->Render->RenderTrans;
    Zyn::Movrakit::Movra::Value(visual->LocalPosition().x, 0.0f, GoToCenterDuration, [visual](float x) {
      if (!visual) return;
      Core::Vector3 local = visual->LocalPosition();
      local.x = x;
      visual->SetLocalPosition(local);
    });
  }
}

void Describe(Core::TypeBuilder<ItemPath>& type) {
  type.Name("ItemPath")
      .Module("Game")
      .Base<ItemBase>()
      .Field("SwitchPath", &ItemPath::SwitchPath)
      .Field("SwitchPathIndex", &ItemPath::SwitchPathIndex)
      .Field("LimitRange", &ItemPath::LimitRange)
      .Field("Range", &ItemPath::Range)
      .Field("KeepDirection", &ItemPath::KeepDirection)
      .Field("GoToCenter", &ItemPath::GoToCenter)
      .Field("GoToCenterDuration", &ItemPath::GoToCenterDuration)
      .Field("EnableInput", &ItemPath::EnableInput)
      .Field("ChangeSpeed", &ItemPath::ChangeSpeed)
      .Field("SpeedMultiply", &ItemPath::SpeedMultiply);
}
