#pragma once

// Stations of the upgrade area that open a window while the user's player stands on them. A show needs at least
// _showInterval seconds of real time since the last show or exit; leaving hides the window when AutoHideAfterExit.

#include <string>
#include <vector>

#include "gameplay/items/item_base.h"
#include "runtime/types/type_reference.h"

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

  bool IsUnLock() const;
  void Init() override;

  REFLECT(ItemLockedBox);

 protected:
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
  bool Unlocked() const override;
  void SetUnlocked() override;
};

class ItemDaily : public ItemLockedBox {
 public:
  REFLECT(ItemDaily);

 protected:
  bool Unlocked() const override;
  void SetUnlocked() override;
};
