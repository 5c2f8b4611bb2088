#pragma once

// Buff pickups. ItemBuff gives its buff on contact. ItemRvBuff, the super item, offers its buff in the buff window
// (for a rewarded video or diamonds) instead; after the player leaves, the window closes and, a few seconds later,
// the item retires so that its spawner may spawn again.

#include <vector>

#include "core/maths/curve.h"
#include "engine/routines/routine_handle.h"
#include "gameplay/items/item_base.h"
#include "runtime/types/type_reference.h"

class Player;

class ItemBuff : public ItemBaseOf<Player> {
 public:
  /// The buff class.
  Zyn::Types::TypeReference Type;
  float Duration = 1;
  std::vector<float> Args;
  std::vector<Core::Ref<Engine::SceneObject>> Assets;
  std::vector<Core::AnimationCurve> Curves;

  void OnTargetEffect(Player* player) override;

  REFLECT(ItemBuff);
};

class ItemRvBuff : public ItemBuff {
 public:
  int ItemSource = 0;
  float AutoDeActiveDuration = 5;
  float AutoHideDuration = 1;
  bool isFirstEnter = true;
  /// The buff was taken; contacts are ignored.
  bool isFly = false;
  /// The spawner kind that produced the item.
  int LineType = 0;
  float _lastShowTime = 0;
  float _showInterval = 1;
  Engine::RoutineHandle _hideUiCo;
  Engine::RoutineHandle _deActiveCo;
  /// The player is still touching.
  bool isShow = false;

  void Init() override;
  void OnEnter(Player* target) override;
  void OnStay(Player* target) override;
  void OnTargetEffect(Player* player) override;
  void OnTargetExit(Player* player) override;
  /// Opens the buff window with this item.
  void ShowWindow();
  void HideWindow();

  REFLECT(ItemRvBuff);
};
