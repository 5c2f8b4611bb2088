/*
 * Looks up once which block of the level the item stands in, then on contact writes its settings
 * into the player's state and path follower. Init must have run first, since the path switch
 * relies on the index it finds.
 */
#include "gameplay/items/item_path.h"

#include <algorithm>

#include "game/level/level.h"
#include "game/level/level_block.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "tween/api/movra_values.h"

void ItemPath::Init() {
  ItemBaseOf<Player>::Init();
  Block = Owner().GetComponentInParent<LevelBlock>(true);
  BlockIndex = -1;
  const ::Level* level = ::Level::Current();
  if (!Block || !level) return;
  const auto& blocks = level->BlockInsList;
  // The index is the position in the level's block list, so the third block gives 2; a block not
  // in the list leaves -1, which turns path switching off.
  const auto found = std::find(blocks.begin(), blocks.end(), Block);
  if (found != blocks.end()) BlockIndex = int(found - blocks.begin());
}

void ItemPath::OnTargetEffect(Player* player) {
  if (!player) return;
  PlayerState& state = *player->State;
  state.EnableInput = EnableInput;
  if (ChangeSpeed) state.SpeedMultiply = SpeedMultiply;
  ::PathFollower* follower = player->Move ? player->Move->PathFollower.Get() : nullptr;
  const ::Level* level = ::Level::Current();
  const size_t blocks = level ? level->BlockInsList.size() : 0;
  if (SwitchPath && follower && BlockIndex >= 0 && size_t(BlockIndex) < blocks) {
    follower->SwitchPath(BlockIndex, SwitchPathIndex);
  }
  state.LimitTurnRange = LimitRange;
  if (LimitRange) {
    state.TurnRange = Range;
  } else if (follower && size_t(follower->BlockIndex) < blocks) {
    // Read after the switch above, so that the range can follow the new path. A BlockIndex of -1
    // becomes a huge size_t and fails the bound test, which leaves the old TurnRange in place.
    state.TurnRange = follower->CurrentPath().TurnRange();
  }
  state.KeepDirection = KeepDirection;
  if (GoToCenter && player->Render->RenderTrans) {
    const Core::Ref<Engine::Transform> visual = player->Render->RenderTrans;
    Zyn::Movrakit::Movra::Value(visual->LocalPosition().x, 0.0f, GoToCenterDuration, [visual](float x) {
      if (!visual) return;
      // The position is read again at each step and only x is replaced, so changes that other code
      // makes to y and z during the slide survive.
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
