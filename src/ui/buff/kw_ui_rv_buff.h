#pragma once

// The rewarded-buff offer as a panel that slides in from below the screen instead of a window. It keeps the rules of
// UIRvBuff; it is hidden by moving it to (0, -2000) and stays active, and it closes after the item's flight starts.
// Reached through its static entry points on the panel created last. Main thread only.

#include "core/maths/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_buff.h"
#include "gameplay/player/player.h"

class KWUIRvBuff : public GameEntity {
 public:
  static inline Core::Ref<KWUIRvBuff> Instance;

  int CostDiamond = 0;
  Core::Ref<Engine::Image> Icon;
  Core::Ref<Engine::TextMeshLabel> Description;
  Core::Ref<Engine::Button> BtnGet;
  Core::Ref<Engine::Button> BtnRv;
  Core::Ref<Engine::Button> BtnDiamond;
  Core::Ref<Engine::SceneObject> FreeTip;
  Core::Ref<Engine::SceneObject> CloseBtn;
  Core::Ref<Engine::TextMeshLabel> TextDiamond;
  float FreeBuffDuration = 2;
  float FlyTime = 1;
  Core::Ref<ItemRvBuff> Item;
  /// The profile, taken on creation; the player, taken at each show.
  Core::Ref<SaveManager> Save;
  Core::Ref<::Player> Player;
  /// Where the panel shows: its anchored position on creation.
  Core::Vector2 mStartPos;

  static void SShowMe(ItemRvBuff* item);
  static void SHideMe();
  /// Activates the panel when needed, moves it into view and offers the item.
  void ShowMe(ItemRvBuff* item);
  /// Moves the panel below the screen.
  void HideMe();
  void Show(ItemRvBuff* item);
  void ShowRewardedVideo();
  void UseBuff(int unlockType);
  static int GetSuperType(const std::string& typeName);

  void OnCreate() override;
  void OnEnable() override;

  REFLECT(KWUIRvBuff);
};
