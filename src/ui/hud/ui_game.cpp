/*
 * Keeps the level's heads-up display in step with the player: every frame the load and the recycle
 * count are read afresh from the player's state and written to the widgets, after which the
 * state's star check runs. Star, guide, weight and remove-ads events come in through the listener
 * marks set in Describe and end in the GetStar, hint and refresh methods. Init has to take the
 * starting recycle count before GetStar2 can tell a new star from a restored one. Tips and hints
 * are switched off by delayed callbacks, which compare a counter with the value they captured so
 * that an old callback leaves a newer tip alone.
 */
#include "ui/hud/ui_game.h"

#include <cmath>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/system/preferences.h"
#include "extensions/schedule_extension.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_state.h"
#include "runtime/events/listen_attribute.h"
#include "runtime/timers/delay.h"
#include "tween/api/movra_transforms.h"
#include "tween/engine/ease_type.h"
#include "ui/guide/ui_guide_box.h"
#include "ui/hud/hud_util.h"
#include "ui/hud/ui_fly_coin.h"
#include "ui/hud/ui_reward_diamond.h"
#include "ui/sign/seven_sign.h"

namespace Movra = Zyn::Movrakit::Movra;

namespace {

// Widget references may be left unset; an unset one is passed over.
void SetShown(const Core::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const Core::Ref<Engine::Transform>& transform, bool shown) {
  if (transform) transform->Owner().SetActive(shown);
}

// The border itself counts as inside: with UpgradeAreaPosZ at 40, a z of 40 is in the area and
// 39.9 is not. The setting's presence is tested before Ins() is read, and without a player the
// answer is false.
bool PlayerInLandArea() {
  const Player* player = Player::Main();
  return player && HudUtil::HasSetting<GeneralSetting>() &&
         player->Position().z >= GeneralSetting::Ins().UpgradeAreaPosZ;
}

}  // namespace

void UIGame::Init() {
  ShowRewardDiamond = false;
  GetDiamond = false;
  const PlayerState* state = HudUtil::MainState();
  // GetStar2 compares this with the second target, so it must hold the count from before any
  // recycling in this level. Without a player state it is 0, which counts as a fresh level.
  startRecycleCount_ = state ? state->RecycleCount : 0;
  // The sign-in offers itself a second after the level starts, once a run.
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      Zyn::Timers::Delay::Ins(), [] { HudUtil::WhenNotSteering([] { SevenSignDay::Ins().ShowDailyBox(); }); }, 1, true);
}

void UIGame::OnEnable() {
  UiWindowOf<UIGame>::OnEnable();
  // Empties the bar until Show or the next frame step writes the real load, so no fill from
  // earlier is seen.
  if (LoadProgress) LoadProgress->SetFillAmount(0);
}

void UIGame::Show(const EventArgs& args) {
  UiWindowOf<UIGame>::Show(args);
  if (UIRewardDiamond) UIRewardDiamond->Hide();
  SetShown(LevelStarTrans, true);
  SetShown(TipNextLevel, false);
  SetShown(TipBoost, false);
  RefreshLoadProgress();
  const PlayerState* state = HudUtil::MainState();
  if (state) {
    const std::vector<int>& targets = state->RecycleTarget();
    // Each marker stands at its target's share of the last target: targets 50, 100 and 200 give
    // 0.25, 0.5 and 1. The bound on targets.size() also keeps back() from being called on an empty
    // list.
    for (size_t k = 0; k < LevelStarList.size() && k < targets.size(); ++k) {
      if (LevelStarList[k]) LevelStarList[k]->SetValue(float(targets[k]) / float(targets.back()));
    }
  }
  // The offer was hidden above, so one that was opened but not yet taken has to be brought back
  // whenever the display is shown again.
  if (ShowRewardDiamond && !GetDiamond && UIRewardDiamond) UIRewardDiamond->Show();
  RefreshIapInfoState();
}

void UIGame::RefreshLoadProgress() {
  const bool gaming = GameManager::Ins && GameManager::Ins->GamePhase == GamePhaseType::Gaming;
  SetShown(LoadTrans, gaming);
  if (const Player* player = Player::Main()) ShowLoad(player->CapacityProgress());
}

void UIGame::ShowLoad(float progress) {
  // The bar and its figure come from one value in one place: the load also changes without a weight event (a bigger
  // capacity bought, a load sold), and a figure kept from the last event would disagree with the bar.
  if (LoadProgress) LoadProgress->SetFillAmount(progress);
  // Rounds to the nearest whole percent, a half going to the even number in the default rounding
  // mode: 0.456 shows 46%, 0.125 shows 12%.
  if (LoadValue) LoadValue->SetText(std::to_string(int(std::nearbyint(progress * 100))) + "%");
}

void UIGame::RefreshIapInfoState() {
  if (ImgNoAds) ImgNoAds->Owner().SetActive(!HudUtil::AdsRemoved());
}

void UIGame::OnFrame() {
  SetShown(BuffState, PlayerInLandArea());
  const Player* player = Player::Main();
  // Without a player the load, progress and stars keep what they showed last; the area badge above
  // has already been switched off.
  if (!player) return;
  SetShown(FullTip, player->IsFull());
  ShowLoad(player->CapacityProgress());
  PlayerState& state = *player->State;
  const std::vector<int>& targets = state.RecycleTarget();
  // At least 1, so that an empty list or a last target of 0 cannot make the division below divide
  // by zero. A count of 30 against a last target of 120 fills a quarter of the slider.
  const int last = targets.empty() ? 1 : std::max(1, targets.back());
  if (LevelProgressSlider) LevelProgressSlider->SetValue(float(state.RecycleCount) / float(last));
  for (size_t k = 0; k < LevelStarIconList.size() && k < targets.size(); ++k) {
    if (LevelStarIconList[k]) {
      // Reaching the target exactly lights the star: with a target of 50, a count of 49 is off and
      // 50 is on.
      LevelStarIconList[k]->SetSprite(state.RecycleCount < targets[k] ? StarIconOff : StarIconOn);
    }
  }
  // A star's hint stands until the state marks that star as got, which is a separate record from
  // the count that lights the icon.
  for (size_t k = 0; k < LevelStarTipList.size() && k < state.GetStar.size(); ++k) {
    if (LevelStarTipList[k]) LevelStarTipList[k]->Owner().SetActive(!state.GetStar[k]);
  }
  // Runs after the widgets are written, so a star flag changed here reaches the hints at the next
  // frame.
  state.UpdateStar();
}

void UIGame::GetStar1() {
  HudUtil::PlaySound(&AudioSetting::UnLockFx);
  const PlayerState* state = HudUtil::MainState();
  // The count is checked again because the event alone does not prove the first target is met.
  // Once on, the tip stays until the next Show turns it off.
  if (state && !state->RecycleTarget().empty() && state->RecycleCount >= state->RecycleTarget().front()) {
    SetShown(TipNextLevel, true);
  }
}

void UIGame::GetStar2() {
  HudUtil::PlaySound(&AudioSetting::UnLockFx);
  // A restored level fires its stars again; the coins of one reached before the restore were paid then.
  const PlayerState* state = HudUtil::MainState();
  // With a second target of 100, a level restored at 120 returns here, while one started at 80 and
  // now past 100 is paid. With fewer than two targets there is nothing to compare and the coins
  // fly.
  if (state && state->RecycleTarget().size() > 1 && startRecycleCount_ >= state->RecycleTarget()[1]) return;
  const LevelData* row = HudUtil::CurrentLevelData();
  // Whole-number division: a reward of 1000 pays 40 per icon, one of 260 pays 10. Without a level
  // row the icons fly but add 0.
  const int each = row ? row->RewardCoin / 25 : 0;
  // The display's own position is the fallback when the second star has no hint to start from.
  Core::Vector3 start = Position();
  if (LevelStarTipList.size() > 1 && LevelStarTipList[1])
    start = LevelStarTipList[1]->Owner().GetTransform().Position();
  // The share is captured by value because the callback runs as icons arrive, after this method
  // has returned. Without a fly service it runs 25 times at once, so the total paid is the same.
  UIFlyCoin::FlyTo(UIFlyCoin::Coin, start, 25, [each] { HudUtil::AddCoin(each); });
}

void UIGame::GetStar3() {
  HudUtil::PlaySound(&AudioSetting::UnLockFx);
  if (ShowRewardDiamond) return;
  // The stored mark outlives the level's flags, which Init clears, so replaying a level number
  // whose diamond was taken opens no second offer. Before `::` the name means the class, although
  // the member of the same name hides it elsewhere in this class.
  if (Engine::Preferences::GetInt(UIRewardDiamond::TakenKey(HudUtil::ProfileLevelIndex())) == 1) return;
  if (UIRewardDiamond) {
    UIRewardDiamond->Init();
    UIRewardDiamond->Show();
  }
  // Set even when no offer widget is assigned, so a repeated event in this level stops at the
  // first check. Show and SettleRewardDiamond read it as well.
  ShowRewardDiamond = true;
}

void UIGame::ShowGuideHint(const std::string& content) {
  if (content.empty()) return;
  // Counted before the box is shown and even without a box; a pending completion recognises a
  // newer hint by this number. Empty content has returned above and does not count as a new hint.
  ++hintShows_;
  if (UIGuideBox) UIGuideBox->Show({Core::Any(content)});
}

namespace {

void HintStepDone(const Core::Ref<UIGame>& self, int shows) {
  // A hint that came up while the step was being completed (the next step's) stays.
  if (self && self->HintShows() == shows) self->HideGuideHint();
}

}  // namespace

void UIGame::CompleteGuideHint() {
  // The step whose hint is shown is done: the hint stops typing and goes at once instead of standing over play. The
  // next step's hint, dispatched by the same completion, may follow in this frame, so the hint is looked at again at
  // the next one.
  const Core::Ref<UIGame> self(this);
  // If 3 hints were shown so far and the next step shows its own before the callback runs, the
  // count is 4 there and the hint stays; if it is still 3, the hint goes.
  const int shows = hintShows_;
  Zyn::Extension::ScheduleExtension::ExecuteNextFrame(Zyn::Timers::Delay::Ins(),
                                                      [self, shows] { HintStepDone(self, shows); });
}

void UIGame::HideGuideHint() {
  if (UIGuideBox) UIGuideBox->Hide();
}

void UIGame::ShowBoostTip() {
  if (!TipBoost) return;
  // Switching off now and on a frame later makes a tip that is already up appear anew.
  TipBoost->SetActive(false);
  Core::Ref<Engine::SceneObject> tip = TipBoost;
  Core::Ref<UIGame> self(this);
  // Numbers this show. If a second call follows while the first tip is up, the first timer holds
  // 1, finds 2 and leaves the tip to the second timer.
  const int show = ++boostShows_;
  // Copied now, so a later change of the duration affects the next show and not this one.
  const float stay = TipBoostDuration;
  Zyn::Timers::Delay* host = Zyn::Timers::Delay::Ins();
  Zyn::Extension::ScheduleExtension::ExecuteNextFrame(host, [tip, self, show, stay, host] {
    if (!tip) return;
    tip->SetActive(true);
    // OutBack runs a little past full size before it settles. The stay is counted from this same
    // moment, so of the default 1.8 seconds the pop-up takes 0.35.
    Movra::Scale(tip->GetTransform(), Core::Vector3{0.3f, 0.3f, 1}, Core::Vector3::one, 0.35f)
        .SetEase(Zyn::Movrakit::EaseType::OutBack);
    // Only the latest show hides the tip.
    Zyn::Extension::ScheduleExtension::ExecuteDelay(
        host,
        [tip, self, show] {
          if (tip && self && self->boostShows_ == show) tip->SetActive(false);
        },
        stay, true);
  });
}

void UIGame::SettleRewardDiamond() {
  // An offer never opened, or already taken, is left alone, so settling pays nothing twice.
  if (ShowRewardDiamond && !GetDiamond && UIRewardDiamond) UIRewardDiamond->AutoGet();
}

void UIGame::Retry() {
  // The question is withdrawn first so that the input it switched off is given back before the
  // level restarts.
  if (RetryAsked()) CancelRetry();
  HudUtil::RestartLevel();
}

void UIGame::AskRetry() {
  if (!RetryConfirm) {
    Retry();
    return;
  }
  // A second ask would store the input already switched off here as the earlier state, and
  // CancelRetry would then leave the sweeper without input.
  if (RetryAsked()) return;
  if (PlayerState* state = HudUtil::MainState()) {
    inputBeforeAsk_ = state->EnableInput;
    state->EnableInput = false;
  }
  if (Player* player = HudUtil::MainPlayer(); player && player->Control) {
    // Ends a drag in progress, so the finger that was steering does not count as still down once
    // the question has gone.
    player->Control->IsMouseDown = false;
  }
  RetryConfirm->SetActive(true);
  Movra::Scale(RetryConfirm->GetTransform(), Core::Vector3{0.85f, 0.85f, 1}, Core::Vector3::one, 0.2f)
      .SetEase(Zyn::Movrakit::EaseType::OutBack);
}

void UIGame::CancelRetry() {
  // Without a standing question inputBeforeAsk_ is out of date; writing it back would overwrite
  // input that something else may have set since.
  if (!RetryAsked()) return;
  RetryConfirm->SetActive(false);
  // Restores the earlier value rather than plain true: input that was already off before the
  // question stays off.
  if (PlayerState* state = HudUtil::MainState()) state->EnableInput = inputBeforeAsk_;
}

void UIGame::OnDisable() {
  // A window that covers the display takes the question away; the sweeper's input is then that window's to keep.
  UiWindowOf<UIGame>::OnDisable();
  CancelRetry();
}

void Describe(Core::TypeBuilder<UIGame>& type) {
  using Zyn::Events::ListenAttribute;
  // A Mark belongs to the Method just before it, so the pairs must stay together when entries are
  // moved or added. Methods without a mark, such as HideGuideHint and ShowBoostTip, answer no
  // event and have to be called.
  type.Name("UIGame")
      .Module("Game")
      .Base<UIWindow>()
      .Field("FullTip", &UIGame::FullTip)
      .Field("FlyCoinStart", &UIGame::FlyCoinStart)
      .Field("BuffState", &UIGame::BuffState)
      .Field("LevelProgressSlider", &UIGame::LevelProgressSlider)
      .Field("LoadTrans", &UIGame::LoadTrans)
      .Field("LoadValue", &UIGame::LoadValue)
      .Field("LoadProgress", &UIGame::LoadProgress)
      .Field("StarIconOff", &UIGame::StarIconOff)
      .Field("StarIconOn", &UIGame::StarIconOn)
      .Field("LevelStarTrans", &UIGame::LevelStarTrans)
      .Field("LevelStarList", &UIGame::LevelStarList)
      .Field("LevelStarIconList", &UIGame::LevelStarIconList)
      .Field("LevelStarTipList", &UIGame::LevelStarTipList)
      .Field("TipNextLevel", &UIGame::TipNextLevel)
      .Field("TipBoost", &UIGame::TipBoost)
      .Field("TipBoostDuration", &UIGame::TipBoostDuration)
      .Field("MaxCapacity", &UIGame::MaxCapacity)
      .Field("IncomeBuff", &UIGame::IncomeBuff)
      .Field("UIRewardDiamond", &UIGame::UIRewardDiamond)
      .Field("UIGuideBox", &UIGame::UIGuideBox)
      .Field("IAPButton", &UIGame::IAPButton)
      .Field("ImgNoAds", &UIGame::ImgNoAds)
      .Field("ShowRewardDiamond", &UIGame::ShowRewardDiamond)
      .Field("GetDiamond", &UIGame::GetDiamond)
      .Method("RefreshLoadProgress", &UIGame::RefreshLoadProgress)
      .Mark(ListenAttribute(GameEvent::RefreshWeight))
      .Method("RefreshIapInfoState", &UIGame::RefreshIapInfoState)
      .Mark(ListenAttribute(GameEvent::NoAds))
      .Method("GetStar1", &UIGame::GetStar1)
      .Mark(ListenAttribute(GameEvent::GetStar1))
      .Method("GetStar2", &UIGame::GetStar2)
      .Mark(ListenAttribute(GameEvent::GetStar2))
      .Method("GetStar3", &UIGame::GetStar3)
      .Mark(ListenAttribute(GameEvent::GetStar3))
      .Method("ShowGuideHint", &UIGame::ShowGuideHint, {"content"})
      .Mark(ListenAttribute(GameEvent::GuideHint))
      .Method("HideGuideHint", &UIGame::HideGuideHint)
      .Method("CompleteGuideHint", &UIGame::CompleteGuideHint)
      .Mark(ListenAttribute(GameEvent::CompleteGuide))
      .Method("ShowBoostTip", &UIGame::ShowBoostTip)
      .Field("RetryConfirm", &UIGame::RetryConfirm)
      .Method("Retry", &UIGame::Retry)
      .Method("AskRetry", &UIGame::AskRetry)
      .Method("CancelRetry", &UIGame::CancelRetry);
}
