#pragma once

// The sign-in window and its parts. UIDailyBox shows its child "Locked" exactly while the profile's UnlockDaily flag
// is off and every other child while it is on. A day cell (UIDailyItemGroup) lists its day's rewards as copies of its
// template row and carries the marks: signed while the day lies before today's position (before the list's length
// on the day a list was completed), sign-today on today's position while a sign is possible. A tap on a cell or a
// row signs that day. Marks are recomputed on every activation and after each tap. Main thread only.

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"
#include "ui/framework/ui_window.h"

class UIDailyBox : public UiWindowOf<UIDailyBox> {
 public:
  /// Set by the automatic opening, so that it happens once a run.
  static inline bool mFirstOpen = false;

  void OnEnable() override;
  void Show(const EventArgs& args) override;
  void Back() override;

  // Debug operations for scene buttons.
  void ReSetMe();
  void ReSetTime();
  void IsSign();

  REFLECT(UIDailyBox);
};

/// The marks of the 0-based day `day` in the list on screen.
struct DailyMarks {
  bool signedMark = false;
  bool today = false;
  static DailyMarks Of(int day);
};

class UIDailyItemGroup : public GameEntity {
 public:
  /// Counted from 1.
  int mDayIndex = 1;
  Core::Ref<Engine::Transform> mItem;
  Core::Ref<Engine::Image> mImageGet;
  Core::Ref<Engine::Transform> mActive;

  void OnStart() override;
  void OnEnable() override;
  void Rebuild();
  void ForceSign();

  REFLECT(UIDailyItemGroup);

 private:
  bool started_ = false;
};

class UIDailyItem : public GameEntity {
 public:
  int mDayIndex = 1;
  /// Position of the reward in its day's list.
  int mIndex = 0;
  Core::Ref<Engine::Button> mBtn;
  bool mNeedClick = true;
  Core::Ref<Engine::Image> mImage;
  Core::Ref<Engine::Image> mImageGet;
  Core::Ref<Engine::Transform> mActive;
  /// A Text or a TextMeshLabel.
  Core::Ref<Engine::Graphic> mTextCount;
  bool mInit = false;

  void OnEnable() override;
  void ShowData();
  void GetSign();
  void ForceSign();

  REFLECT(UIDailyItem);
};

/// Gives mCount diamonds when its flight of diamond icons arrives; the bound event runs at once.
class FreeGetDimond : public GameEntity {
 public:
  int mCount = 0;
  Engine::UiEvent mEvent;
  Core::Ref<Engine::Button> mBtn;

  void OnStart() override;
  void AddDimond();
  void AddDimondPure();

  REFLECT(FreeGetDimond);
};

/// Runs its bound event after a rewarded video at the position mKey; grants nothing itself.
class RewardGetDimond : public GameEntity {
 public:
  std::string mKey;
  Engine::UiEvent mEvent;
  Core::Ref<Engine::Button> mBtn;

  void OnStart() override;
  void ShowReward();
  void DoEvent();

  REFLECT(RewardGetDimond);
};
