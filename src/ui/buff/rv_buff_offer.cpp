/*
 * Carries a buff offer from its content to the grant. SetUp asks IsFree and Fill what to show; the
 * offer's UseBuff then calls PayDiamonds for a diamond purchase and Take in each case. Take
 * reaches Grant directly or when the flight stops, and Grant despawns the item, so nothing may
 * rely on the item afterwards. Level and diamonds come from the profile, with fallbacks when there
 * is none.
 */
#include "ui/buff/rv_buff_offer.h"

#include "ads/sdk_setting.h"

#include "ads/sdk_util.h"
#include "game/flow/game_settings.h"
#include "game/save/save_manager.h"
#include "gameplay/ab_flag.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "tween/api/movra_transforms.h"
#include "ui/buff/super_buff.h"
#include "ui/buff/ui_rv_buff.h"

namespace RvBuffOffer {

namespace {

/// Where the flying item aims: the vehicle's visual, else the vehicle.
Core::Vector3 VehiclePosition() {
  Player* player = Player::Main();
  // Without a main player the target is the zero vector.
  if (!player) return {};
  if (player->Render && player->Render->RenderInstance) return player->Render->RenderInstance->Position();
  return player->Position();
}

}  // namespace

int ProfileLevel() { return SaveManager::Ins ? SaveManager::Ins->LevelIndex.Value() : 1; }
int ProfileDiamonds() { return SaveManager::Ins ? SaveManager::Ins->Diamond.Value() : 0; }

// SetUp adds the class to this list as soon as the gift is shown, not when it is granted. With 0,
// 1 or 2 classes listed a new one is free; with 3 none is.
bool IsFree(const Core::Type* buff) {
  const std::vector<const Core::Type*>& given = PlayerBuff::NoobFreeBuffList();
  return ProfileLevel() == 1 && given.size() <= 2 && std::find(given.begin(), given.end(), buff) == given.end();
}

void Fill(const Core::Type* buff, Engine::Image* icon, Engine::TextMeshLabel* description, Engine::Button* diamond,
          Engine::TextMeshLabel* price, int cost) {
  const GeneralSetting& general = GeneralSetting::Ins();
  auto found = general.ItemDic.find(buff);
  // A listed class with an empty item counts as missing. The error comes before this function
  // changes a widget.
  if (found == general.ItemDic.end() || !found->second) {
    throw Core::KeyNotFoundError("no buff item for " + (buff ? buff->Name() : std::string("an empty class")));
  }
  if (icon) icon->SetSprite(found->second->Icon);
  if (description) description->SetText(found->second->Description);
  // Without a diamond button the price is not written either.
  if (!diamond) return;
  diamond->Owner().SetActive(ProfileLevel() > 1);
  // Worked out once per fill: at a cost of 30, 30 diamonds enable the button and 29 do not.
  // PayDiamonds does not compare again.
  diamond->SetInteractable(ProfileDiamonds() >= cost);
  if (price) price->SetText(std::to_string(cost));
}

// Returns a reference into the settings' map, not a copy, so it is valid only while that entry
// exists.
const std::string& RvKey(const Core::Type* buff) {
  const std::string name = buff ? buff->Name() : std::string();
  const std::map<std::string, std::string>& keys = SDKSetting::Ins().RvTypeKeyDic();
  auto key = keys.find(name);
  if (key == keys.end()) throw Core::KeyNotFoundError("no rewarded-video key for " + name);
  return key->second;
}

void PayDiamonds(int cost) {
  // Without a profile nothing is paid, and the player's tally stays as it was too.
  if (!SaveManager::Ins) return;
  SaveManager& save = *SaveManager::Ins;
  save.Diamond.SetValue(save.Diamond.Value() - cost);
  if (Player* player = Player::Main(); player && player->State) player->State->CostDiamond += cost;
}

void Take(Core::Ref<ItemRvBuff> item, float flyTime, int unlockType) {
  if (!item) return;
  item->isFly = true;
  if (!ABFlag(&ABTestSetting::NewSuperItem)) {
    Grant(item, unlockType);
    return;
  }
  // The vehicle may move during the flight, so the getter supplies its current position in place
  // of the one passed at the start. The stop callback holds the item and unlock type by value,
  // because this call has returned by then.
  Zyn::Movrakit::Movra::Position(*item->Trans, VehiclePosition(), flyTime, Zyn::Movrakit::SpaceMode::World)
      .SetToGetter([] { return VehiclePosition(); })
      .SetOnStop([item, unlockType] { Grant(item, unlockType); });
}

void Grant(Core::Ref<ItemRvBuff> item, int unlockType) {
  if (!item) return;
  // Everything needed from the item is copied before DeSpawn gives it back.
  const Core::Type* buff = item->Type.Type();
  const float duration = item->Duration;
  const std::vector<float> args = item->Args;
  const int source = item->ItemSource;
  const int line = item->LineType;
  item->DeSpawn();
  SuperBuff::PlayLevelUp();
  Player* player = Player::Main();
  // The item is already despawned here, so without a player or its buffs the take ends with no
  // buff and no event.
  if (!player || !player->Buff) return;
  // Has to be read before AddBuff, after which the buff would count as running.
  const bool wasRunning = player->Buff->HasBuff(buff);
  player->Buff->AddBuff(buff, duration, args);
  // Runs after AddBuff so that the new buff is included in the restart.
  SuperBuff::RestartRunningBuffs(*player->Buff);
  SDKUtil::Event("super_prop_click",
                 {Core::Any(std::string("type")), Core::Any(SuperBuff::GetSuperType(buff)),
                  Core::Any(std::string("source")), Core::Any(source), Core::Any(std::string("unlock_type")),
                  Core::Any(unlockType), Core::Any(std::string("continue_rv")), Core::Any(wasRunning ? 0 : 1),
                  Core::Any(std::string("line")), Core::Any(line)});
}

// The list alternates names and values; type and line are built as in the take event, so the two
// can be matched.
void RecordShow(ItemRvBuff& item) {
  SDKUtil::Event("super_prop_show",
                 {Core::Any(std::string("type")), Core::Any(SuperBuff::GetSuperType(item.Type.Type())),
                  Core::Any(std::string("line")), Core::Any(item.LineType)});
}

}  // namespace RvBuffOffer
