#pragma once

// Stations of the upgrade area that open a window while the user's player stands on them. A show needs at least
// _showInterval seconds of real time since the last show or exit; leaving hides the window when AutoHideAfterExit.

#include <string>
#include <vector>

#include "gameplay/items/item_base.h"
#include "runtime/types/type_reference.h"
#include "ui/framework/ui_scene_item.h"

class Player;

enum class ItemShowUIMode { Window = 0, SceneItem = 1 };
REFLECT_ENUM(ItemShowUIMode, Window, SceneItem);

class ItemShowUI : public ItemBaseOf<Player> {
 public:
  ItemShowUIMode UIMode = ItemShowUIMode::Window;
  Zyn::Types::TypeReference WindowType;
  bool AutoHideAfterExit = true;
  std::vector<std::string> Args;
  /// Where the player is moved while the window shows; may be empty.
  Core::Ref<Engine::Transform> PlayerPos;
  /// Element shown over SceneItemTarget in SceneItem mode, and the one shown last.
  Core::Ref<UISceneItem> SceneItemTemplate;
  Core::Ref<GameEntity> SceneItemTarget;
  Core::Ref<UISceneItem> UISceneItemInstance;
  /// Camera keys switched to on show and on hide; empty switches nothing.
  std::string ShowCamera;
  std::string HideCamera;
  float _lastShowTime = 0;
  float _showInterval = 2;

  void OnTargetEffect(Player* player) override;
  void OnTargetExit(Player* player) override;
  virtual void Show();
  virtual void Hide();

  REFLECT(ItemShowUI);
};

/// The upgrade station; its window class is set on the object.
class ItemUpgrade : public ItemShowUI {
 public:
  REFLECT(ItemUpgrade);
};

/// A station that stays locked until the saved main level reaches UnlockLevel; the first time it opens, a short
/// unlock show runs and a profile flag records it. The store box and the daily box differ only in their flag.
class ItemLockedBox : public ItemShowUI {
 public:
  Core::Ref<Engine::SceneObject> OpenLook;
  Core::Ref<Engine::SceneObject> LockedLook;
  int UnlockLevel = 1;
  Core::Ref<Engine::SceneObject> UnlockFx;
  Core::Ref<Zyn::Movrakit::MovraPlayer> UnlockAnimation;

  virtual bool IsUnLock() const;
  void Init() override;

  REFLECT(ItemLockedBox);

 protected:
  /// The camera key of the unlock show.
  virtual std::string UnlockCamera() const = 0;
  /// Runs the unlock show once the game plays: the camera swings to the box, the box opens, the camera returns.
  void ScheduleUnlockShow();
  /// The profile flag: the unlock show was seen.
  virtual bool Unlocked() const = 0;
  virtual void SetUnlocked() = 0;

 private:
  static void UnlockShow(Core::Ref<ItemLockedBox> box);
};

class ItemStoreBox : public ItemLockedBox {
 public:
  REFLECT(ItemStoreBox);

 protected:
  std::string UnlockCamera() const override { return "StoreUnlock"; }

 protected:
  bool Unlocked() const override;
  void SetUnlocked() override;
};

class ItemDaily : public ItemLockedBox {
 public:
  REFLECT(ItemDaily);

 protected:
  std::string UnlockCamera() const override { return "DailyUnlock"; }

 protected:
  bool Unlocked() const override;
  void SetUnlocked() override;
};

/// The bonus-level gate: locked while no bonus level can be entered. Touched while locked it shows its UI; touched
/// while open it empties the stack and the money pile, clears the mid-level snapshot and loads the bonus level.
class ItemBonusLevel : public ItemLockedBox {
 public:
  bool IsUnLock() const override;
  void Init() override;
  void OnTargetEffect(Player* player) override;

  REFLECT(ItemBonusLevel);

 protected:
  std::string UnlockCamera() const override { return "StoreUnlock"; }
  bool Unlocked() const override;
  void SetUnlocked() override;
};
