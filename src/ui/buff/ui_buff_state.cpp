/*
 * Drives a buff badge frame by frame. OnCreate binds the saved permission and the video button,
 * and OnFrame calls Refresh, which decides from the buff's state whether the countdown, the offer
 * or nothing shows. A finished video goes through OnRewarded, which grants the buff and refreshes
 * at once instead of waiting for the next frame.
 */
#include "ui/buff/ui_buff_state.h"

#include <cmath>

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "ui/buff/super_buff.h"

std::string UIBuffState::FormatRemain(float seconds) {
  // The negated comparison sends NaN to 0 as well as negative times.
  if (!(seconds > 0)) seconds = 0;
  long minutes = long(std::floor(seconds / 60));
  long rest = long(std::nearbyint(std::fmod(seconds, 60.0f)));
  // Rounding comes after the split, so 119.7 first gives 1 minute and 60 seconds; the carry makes
  // that "2:00".
  if (rest >= 60) {
    ++minutes;
    rest -= 60;
  }
  return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Binds once, with the class name of that moment; a later change of BuffType keeps the old key.
// Refresh calls it too, so it can rely on SaveBuffRvShow being set.
void UIBuffState::BindSave() {
  if (SaveBuffRvShow) return;
  const Core::Type* buff = BuffType.Type();
  const std::string name = buff ? buff->Name() : std::string();
  SaveBuffRvShow = std::make_unique<Zyn::Data::Persistent::sBool>("Buff Rv Active " + name, name == "BuffMoreIncome");
}

void UIBuffState::Refresh() {
  BindSave();
  const Core::Type* buffType = BuffType.Type();
  // The player or its buff may not exist yet, so the search repeats on each refresh until it finds
  // one.
  if (!_buff) {
    Player* player = Player::Main();
    if (player && player->Buff) _buff = Core::Ref<BuffBase>(player->Buff->BuffManager.GetBuff(buffType));
  }
  const bool running = _buff && _buff->Active;
  if (Render) Render->SetActive(running);
  if (running) {
    if (DurationText) DurationText->SetText(FormatRemain(_buff->RemainTime()));
    // Tested first because this runs every frame: the permission is written on the first running
    // frame and not again.
    if (!SaveBuffRvShow->Value()) SaveBuffRvShow->SetValue(true);
  }
  const bool offer = !running && SaveBuffRvShow->Value() && !PlayerBuff::IsDisabled(buffType);
  if (RvBtn) RvBtn->Owner().SetActive(offer);
  if (LayoutElement) LayoutElement->SetIgnoreLayout(!running && !offer);
}

void UIBuffState::OnRewarded() {
  const Core::Type* buffType = BuffType.Type();
  Player* player = Player::Main();
  if (!player || !player->Buff) return;
  // Read before AddBuff, since the event reports the state before the grant: continue_rv is 0 if
  // the buff was running and 1 if not.
  const bool wasRunning = player->Buff->HasBuff(buffType);
  player->Buff->AddBuff(buffType, BuffDuration);
  SuperBuff::RestartRunningBuffs(*player->Buff);
  SuperBuff::PlayLevelUp();
  Refresh();
  SDKUtil::Event("super_prop_click",
                 {Core::Any(std::string("type")), Core::Any(SuperBuff::GetSuperType(buffType)),
                  Core::Any(std::string("source")), Core::Any(1), Core::Any(std::string("unlock_type")), Core::Any(1),
                  Core::Any(std::string("continue_rv")), Core::Any(wasRunning ? 0 : 1)});
}

void UIBuffState::OnCreate() {
  GameEntity::OnCreate();
  BindSave();
  // The callbacks hold this reference and test it again, because the badge may be gone by the time
  // of the click or the end of the video.
  const Core::Ref<UIBuffState> self(this);
  if (RvBtn) {
    RvBtn->onClick.AddListener([self] {
      if (!self) return;
      SDKUtil::ShowRewardVideo(self->RvKey,
                               [self] {
                                 if (self) self->OnRewarded();
                               },
                               {}, {});
    });
  }
}

void UIBuffState::OnFrame() { Refresh(); }

void Describe(Core::TypeBuilder<UIBuffState>& type) {
  type.Name("UIBuffState")
      .Module("Game")
      .Base<GameEntity>()
      .Field("BuffType", &UIBuffState::BuffType)
      .Field("Render", &UIBuffState::Render)
      .Field("DurationText", &UIBuffState::DurationText)
      .Field("RvBtn", &UIBuffState::RvBtn)
      .Field("BuffDuration", &UIBuffState::BuffDuration)
      .Field("RvKey", &UIBuffState::RvKey)
      .Field("LayoutElement", &UIBuffState::LayoutElement)
      .Method("Refresh", &UIBuffState::Refresh)
      .Method("OnRewarded", &UIBuffState::OnRewarded);
}
