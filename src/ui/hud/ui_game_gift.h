#pragma once

// The heads-up display's gift button and daily-box prompt. `UIGameGift` sits on the display's object (so it listens
// only while the display is shown): one second of game time after each level start it refreshes the gift button and,
// unless this level is the one where the store box unlocks while the store is still locked, asks for the daily box.
//
// The gift button is the display's direct child "GiftBtn" with a `UIGiftButton` naming a package `key`. Packages and
// the daily box belong to the purchase and sign-in screens, which plug in through `GiftShop`; without them the button
// is left as authored and the daily box is the display's own prompt, shown at most once a run while the daily box is
// unlocked. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/entity/game_entity.h"

/// What the gift button needs of a package.
struct GiftPackage {
  /// The package's condition is time limited, to the level `levelIndex`.
  bool limitedTime = false;
  int levelIndex = 0;
  bool canBuy = false;
  bool bought = false;
  /// Runs the condition's check (its answer is not used).
  std::function<void()> check;
};

/// The seams to the purchase and sign-in screens; unset ones do nothing (see the file comment).
struct GiftShop {
  /// The package of that key, or nothing.
  static inline std::function<std::optional<GiftPackage>(const std::string& key)> FindPackage;
  /// Opens the package's offer, the purchase window's source set to `source`.
  static inline std::function<void(const std::string& key, int source)> OpenOffer;
  /// Replaces the display's own daily-box prompt.
  static inline std::function<void()> ShowDailyBox;
};

class UIGiftButton : public GameEntity {
 public:
  /// The package offered.
  std::string key;
  /// The offer opens by itself on the level of a time-limited package.
  bool autoOpen = true;

  REFLECT(UIGiftButton);
};

class UIGameGift : public GameEntity {
 public:
  /// The display's own daily-box prompt: shown by the daily-box request, hidden by its button.
  Core::Ref<Engine::SceneObject> DailyBox;
  /// Seconds of game time after the level start.
  float CheckDelay = 1;

  /// The daily-box prompt showed in this run.
  static inline bool DailyBoxShown = false;

  /// Listens to the level start; runs RealCheckShowPack CheckDelay seconds later.
  void CheckShowPack();
  void RealCheckShowPack();
  /// Shows the gift button exactly while its package can be bought and is not bought; on the level of a
  /// time-limited package with the daily box unlocked it opens the offer (source 2).
  void ShowGift();
  void ShowDailyBox();
  void HideDailyBox();
  /// For the buttons: the gift's offer (source 1; the purchase box when no purchase screen is plugged in), and the
  /// sign-in window (UIDailyBox) when there is one, the prompt hidden.
  void OpenGift();
  void OpenDailyBox();

  REFLECT(UIGameGift);
};
