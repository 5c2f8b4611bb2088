#include "ui/buff/ui_rv_buff.h"

#include <algorithm>

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "extensions/schedule_extension.h"
#include "game/flow/game_settings.h"
#include "game/save/save_manager.h"
#include "gameplay/ab_flag.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "tween/api/movra_transforms.h"
#include "ui/buff/super_buff.h"

namespace {

int ProfileLevel() { return SaveManager::Ins ? SaveManager::Ins->LevelIndex.Value() : 1; }
int ProfileDiamonds() { return SaveManager::Ins ? SaveManager::Ins->Diamond.Value() : 0; }

void SetShown(const Core::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(const Core::Ref<Engine::Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

/// Where the flying item aims: the vehicle's visual, else the vehicle.
Core::Vector3 VehiclePosition() {
  Player* player = Player::Main();
  if (!player) return {};
  if (player->Render && player->Render->RenderInstance) return player->Render->RenderInstance->Position();
  return player->Position();
}

}  // namespace

int UIRvBuff::GetSuperType(const std::string& typeName) { return SuperBuff::GetSuperType(typeName); }

void UIRvBuff::Show(const EventArgs& args) {
  UiWindowOf<UIRvBuff>::Show(args);
  if (!args.empty()) {
    if (const auto* item = args[0].TryGet<Core::Ref<ItemRvBuff>>()) {
      Item = *item;
    } else if (auto* const* raw = args[0].TryGet<ItemRvBuff*>()) {
      Item = Core::Ref<ItemRvBuff>(*raw);
    }
  }
  if (!Item) return;
  SetUp();
  SDKUtil::Event("super_prop_show",
                 {Core::Any(std::string("type")), Core::Any(SuperBuff::GetSuperType(Item->Type.Type())),
                  Core::Any(std::string("line")), Core::Any(Item->LineType)});
}

void UIRvBuff::SetUp() {
  const Core::Type* buff = Item->Type.Type();
  std::vector<const Core::Type*>& given = PlayerBuff::NoobFreeBuffList();
  const int level = ProfileLevel();
  const bool free = level == 1 && given.size() <= 2 && std::find(given.begin(), given.end(), buff) == given.end();
  if (free) {
    given.push_back(buff);
    SetShown(FreeTip, true);
    SetShown(CloseBtn, false);
    SetShown(BtnGet, false);
    SetShown(BtnRv, false);
    FillContent();
    // The gift is a routine of the window itself: hiding the window first cancels it.
    const Core::Ref<UIRvBuff> self(this);
    Zyn::Extension::ScheduleExtension::ExecuteDelay(
        this,
        [self] {
          if (self) self->UseBuff(UnlockFree);
        },
        FreeBuffDuration, true);
    return;
  }
  SetShown(FreeTip, false);
  SetShown(CloseBtn, true);
  SetShown(BtnGet, level < 2);
  SetShown(BtnRv, level > 1);
  FillContent();
}

void UIRvBuff::FillContent() {
  const Core::Type* buff = Item->Type.Type();
  const GeneralSetting& general = GeneralSetting::Ins();
  auto found = general.ItemDic.find(buff);
  if (found == general.ItemDic.end() || !found->second) {
    throw Core::KeyNotFoundError("no buff item for " + (buff ? buff->Name() : std::string("an empty class")));
  }
  if (Icon) Icon->SetSprite(found->second->Icon);
  if (Description) Description->SetText(found->second->Description);
  if (BtnDiamond) {
    const int level = ProfileLevel();
    BtnDiamond->Owner().SetActive(level > 1);
    BtnDiamond->SetInteractable(ProfileDiamonds() >= CostDiamond);
    if (TextDiamond) TextDiamond->SetText(std::to_string(CostDiamond));
  }
}

void UIRvBuff::Back() { UiWindowOf<UIRvBuff>::Back(); }

void UIRvBuff::ShowRewardedVideo() {
  if (!Item) return;
  const Core::Type* buff = Item->Type.Type();
  const std::string name = buff ? buff->Name() : std::string();
  auto key = RvTypeKeyDic.find(name);
  if (key == RvTypeKeyDic.end()) throw Core::KeyNotFoundError("no rewarded-video key for " + name);
  const Core::Ref<UIRvBuff> self(this);
  const Core::Action close([self] {
    if (self) self->Back();
  });
  SDKUtil::ShowRewardVideo(
      key->second,
      [self] {
        if (self) self->UseBuff(UnlockVideo);
      },
      close, close);
}

void UIRvBuff::UseBuff(int unlockType) {
  if (unlockType == UnlockDiamond && SaveManager::Ins) {
    SaveManager& save = *SaveManager::Ins;
    save.Diamond.SetValue(save.Diamond.Value() - CostDiamond);
    if (Player* player = Player::Main(); player && player->State) player->State->CostDiamond += CostDiamond;
  }
  Back();
  const Core::Ref<ItemRvBuff> item = Item;
  if (!item) return;
  item->isFly = true;
  if (!ABFlag(&ABTestSetting::NewSuperItem)) {
    Grant(item, unlockType);
    return;
  }
  Zyn::Movrakit::Movra::Position(*item->Trans, VehiclePosition(), FlyTime, Zyn::Movrakit::SpaceMode::World)
      .SetToGetter([] { return VehiclePosition(); })
      .SetOnStop([item, unlockType] { Grant(item, unlockType); });
}

void UIRvBuff::Grant(Core::Ref<ItemRvBuff> item, int unlockType) {
  if (!item) return;
  const Core::Type* buff = item->Type.Type();
  const float duration = item->Duration;
  const std::vector<float> args = item->Args;
  const int source = item->ItemSource;
  const int line = item->LineType;
  item->DeSpawn();
  SuperBuff::PlayLevelUp();
  Player* player = Player::Main();
  if (!player || !player->Buff) return;
  const bool wasRunning = player->Buff->HasBuff(buff);
  player->Buff->AddBuff(buff, duration, args);
  SuperBuff::RestartRunningBuffs(*player->Buff);
  SDKUtil::Event("super_prop_click",
                 {Core::Any(std::string("type")), Core::Any(SuperBuff::GetSuperType(buff)),
                  Core::Any(std::string("source")), Core::Any(source), Core::Any(std::string("unlock_type")),
                  Core::Any(unlockType), Core::Any(std::string("continue_rv")), Core::Any(wasRunning ? 0 : 1),
                  Core::Any(std::string("line")), Core::Any(line)});
}

void Describe(Core::TypeBuilder<UIRvBuff>& type) {
  type.Name("UIRvBuff")
      .Module("Game")
      .Base<UIWindow>()
      .Field("CostDiamond", &UIRvBuff::CostDiamond)
      .Field("Icon", &UIRvBuff::Icon)
      .Field("Description", &UIRvBuff::Description)
      .Field("BtnGet", &UIRvBuff::BtnGet)
      .Field("BtnRv", &UIRvBuff::BtnRv)
      .Field("BtnDiamond", &UIRvBuff::BtnDiamond)
      .Field("FreeTip", &UIRvBuff::FreeTip)
      .Field("CloseBtn", &UIRvBuff::CloseBtn)
      .Field("TextDiamond", &UIRvBuff::TextDiamond)
      .Field("FreeBuffDuration", &UIRvBuff::FreeBuffDuration)
      .Field("FlyTime", &UIRvBuff::FlyTime)
      .Method("ShowRewardedVideo", &UIRvBuff::ShowRewardedVideo)
      .Method("UseBuff", &UIRvBuff::UseBuff, {"unlockType"})
      .Method("Back", &UIRvBuff::Back);
}
