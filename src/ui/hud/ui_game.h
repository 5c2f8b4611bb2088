#pragma once

// The heads-up display of a level, on top of the window stack while the level plays. It shows the vehicle's load,
// the level's recycle progress with its three star marks, the star rewards (a shower of coins at the second star, the
// timed diamond offer at the third), the boost tip, the guide hint and the remove-ads badge. While it is shown it also
// awards the stars: the level's star check runs in its frame step. Listeners are registered only while it is active.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_mesh_label.h"
#include "ui/framework/ui_window.h"

class UIGuideBox;
class UIRewardDiamond;

class UIGame : public UiWindowOf<UIGame> {
 public:
  Core::Ref<Engine::Transform> FullTip;
  /// Where coins of collected coin items start flying.
  Core::Ref<Engine::Transform> FlyCoinStart;
  Core::Ref<Engine::SceneObject> BuffState;
  Core::Ref<Engine::Slider> LevelProgressSlider;
  /// The load display, shown only in the Gaming phase.
  Core::Ref<Engine::Transform> LoadTrans;
  Core::Ref<Engine::TextMeshLabel> LoadValue;
  Core::Ref<Engine::Image> LoadProgress;
  Core::Ref<Engine::Sprite> StarIconOff;
  Core::Ref<Engine::Sprite> StarIconOn;
  Core::Ref<Engine::SceneObject> LevelStarTrans;
  /// One marker per star along the progress bar, and its icon and hint (the hint also starts reward flights).
  std::vector<Core::Ref<Engine::Slider>> LevelStarList;
  std::vector<Core::Ref<Engine::Image>> LevelStarIconList;
  std::vector<Core::Ref<Engine::Image>> LevelStarTipList;
  Core::Ref<Engine::Transform> TipNextLevel;
  Core::Ref<Engine::SceneObject> TipBoost;
  Core::Ref<Engine::SceneObject> MaxCapacity;
  Core::Ref<Engine::SceneObject> IncomeBuff;
  Core::Ref<::UIRewardDiamond> UIRewardDiamond;
  Core::Ref<::UIGuideBox> UIGuideBox;
  /// The question asked before a restart; optional.
  Core::Ref<Engine::SceneObject> RetryConfirm;
  Core::Ref<Engine::Button> IAPButton;
  Core::Ref<Engine::Image> ImgNoAds;
  /// Seconds the boost tip stays after it pops up.
  float TipBoostDuration = 1.8f;
  /// The diamond offer was opened, and taken, in this level.
  bool ShowRewardDiamond = false;
  bool GetDiamond = false;

  /// Clears the level's flags and takes the recycle count the level starts with (a restored level's), whose second
  /// star has been paid already.
  void Init();
  void Show(const EventArgs& args) override;
  void RefreshLoadProgress();
  /// Shows a load ratio (0 to 1) on the bar and as its percentage.
  void ShowLoad(float progress);
  /// Shows the remove-ads badge while ads are not removed.
  void RefreshIapInfoState();
  void GetStar1();
  /// Flies 25 coin icons from the second star's hint, each paying RewardCoin / 25 of the level row.
  void GetStar2();
  /// Opens the diamond offer unless it was opened in this level or taken for this level number before.
  void GetStar3();
  void ShowGuideHint(const std::string& content);
  void HideGuideHint();
  /// A guide step was completed: the hint shown for it goes (at the next frame, unless a new hint came meanwhile).
  void CompleteGuideHint();
  /// How many hints were shown.
  int HintShows() const { return hintShows_; }
  /// Restarts the boost tip's appearance: off now, on at the next frame, where it pops up and stays TipBoostDuration
  /// seconds.
  void ShowBoostTip();
  /// Pays an open diamond offer at once (the level is ending).
  void SettleRewardDiamond();
  /// Restarts the level being played from its start: the snapshot is dropped and the level loads anew. (A replayed
  /// or bonus level restarts itself, not the profile's level.)
  void Retry();
  /// Asks whether to restart (Retry without a question when there is none to ask); the sweeper holds still while the
  /// question stands.
  void AskRetry();
  /// Withdraws the question and gives the sweeper back its input.
  void CancelRetry();
  bool RetryAsked() const { return RetryConfirm && RetryConfirm->ActiveSelf(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  REFLECT(UIGame);

 private:
  int startRecycleCount_ = 0;
  int boostShows_ = 0;
  int hintShows_ = 0;
  /// The sweeper's input as it was when the restart question came up.
  bool inputBeforeAsk_ = false;
};
