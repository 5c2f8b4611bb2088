#include "ui/sign/seven_sign.h"

#include "ads/sdk_util.h"
#include "core/time/date_time.h"
#include "core/type_builder.h"
#include "engine/assets/resources.h"
#include "game/entity/game_entity.h"
#include "game/save/save_manager.h"
#include "storage/s_date_time.h"
#include "storage/save_number.h"
#include "ui/common/pello_sdk.h"
#include "ui/framework/ui_controller.h"
#include "ui/helpers/c_helper.h"
#include "ui/sign/ui_daily_box.h"
#include "ui/store/store_tables.h"

namespace {

using Zyn::Data::Persistent::sDateTime;
using Zyn::Data::Persistent::sInt;

// Built on the first call, not at program start, so the key string, itself a static object, is
// ready by then if calls begin after static initialisation. Later calls share the one object.
sDateTime& StoredTime() {
  static sDateTime value(SevenSignDay::key, Core::DateTime(1970, 1, 1));
  return value;
}
sInt& StoredCount() {
  static sInt value(SevenSignDay::keyCount, 0);
  return value;
}

SevenSignSetting& Setting() { return SevenSignSetting::Ins(); }

// Scenes without the sign-in's settings asset have the sign-in switched off.
bool HasSetting() {
  // Either location is enough. Callers test this before touching Setting(), as HasReward and
  // ShowDailyBox do through the short-circuit of their conditions.
  return Engine::Resources::Exists("Setting/SevenSignSetting", Core::Type::Of<SevenSignSetting>()) ||
         Engine::Resources::Exists("Setting/Store/SevenSignSetting", Core::Type::Of<SevenSignSetting>());
}

template <class TSetting>
StoreData* FindIn(const std::string& key) {
  // Iterates by reference because the returned pointer must address the table's own entry, whose
  // bought flag the caller changes. With duplicate keys the first entry wins.
  for (auto& item : TSetting::Ins().DataList) {
    if (item.Key == key) return &item;
  }
  return nullptr;
}

StoreData* CosmeticOf(SignItemType type, const std::string& key) {
  switch (type) {
    case SignItemType::CarModel: return FindIn<CarModelSetting>(key);
    case SignItemType::CarColor: return FindIn<CarMaterialSetting>(key);
    case SignItemType::PlayerModel: return FindIn<DriverModelSetting>(key);
    case SignItemType::PlayerColor: return FindIn<DriverMaterialSetting>(key);
    case SignItemType::PlayerHat: return FindIn<DriverHatSetting>(key);
    case SignItemType::PlayerGlass: return FindIn<DriverGlassSetting>(key);
    // None, Coin and Diamond have no store entry and land here, which is why LoseReward leaves
    // balances untouched.
    default: return nullptr;
  }
}

}  // namespace

void SevenSignItem::GetReward() const {
  SaveManager* save = SaveManager::Ins.Get();
  switch (mItemType) {
    case SignItemType::None: return;
    case SignItemType::Coin:
      if (save) save->Coin.SetValue(save->Coin.Value() + mCount);
      return;
    case SignItemType::Diamond:
      if (save) save->Diamond.SetValue(save->Diamond.Value() + mCount);
      return;
    default:
      // mCount plays no part for a cosmetic: the flag is simply set, so receiving the same item
      // twice changes nothing. An unknown key is passed over silently.
      if (StoreData* item = CosmeticOf(mItemType, Key); item && item->IsBuy) item->IsBuy->SetValue(true);
  }
}

void SevenSignItem::LoseReward() const {
  if (StoreData* item = CosmeticOf(mItemType, Key); item && item->IsBuy) item->IsBuy->SetValue(false);
}

SevenSignDay& SevenSignDay::Ins() {
  static SevenSignDay instance;
  return instance;
}

int64_t SevenSignDay::NowMilliseconds() {
  // Ticks are 100 ns long, so the division drops any part of a millisecond: a difference of 25,000
  // ticks gives 2.
  return (Core::DateTime::Now().Ticks() - Core::DateTime(1970, 1, 1).Ticks()) / Core::TimeSpan::TicksPerMillisecond;
}

int64_t SevenSignDay::ReadTime() const {
  int64_t value = StoredTime().Value();
  if (value < 0) {
    // A read can write: the negative value is replaced in storage too, so later reads start from
    // 0, which counts as never signed.
    StoredTime().SetValue(0);
    value = 0;
  }
  return value;
}

bool SevenSignDay::CheckCanSign() const { return CheckCanSign(ReadTime()); }

bool SevenSignDay::CheckCanSign(int64_t millionSecond) const {
  if (millionSecond <= 0) return true;
  // Compares calendar days, not elapsed hours. A sign at 23:59 on day 0 (86,340,000 ms) has day
  // number 0, and two minutes later (86,460,000 ms) the number is 1, so signing is possible again.
  // The same or an earlier day gives false.
  return DayNumber(NowMilliseconds()) > DayNumber(millionSecond);
}

bool SevenSignDay::Sign() const {
  if (CheckCanSign(ReadTime())) return SignAnyway();
  GameEntity::Log("时间不到不能签到");
  return false;
}

bool SevenSignDay::SignAnyway() const {
  StoredTime().SetValue(NowMilliseconds());
  // Raising the count is what moves SignIndex on to the next day; the time alone just blocks a
  // second sign today.
  StoredCount().SetValue(StoredCount().Value() + 1);
  GameEntity::Log("签到成功");
  return true;
}

int SevenSignDay::Count() const { return StoredCount().Value(); }

bool SevenSignDay::IsFirst() const { return Count() < int(Setting().SevenSignListFirst.size()); }

int SevenSignDay::SignIndex() const {
  const int count = Count();
  const int first = int(Setting().SevenSignListFirst.size());
  const int later = int(Setting().SevenSignList.size());
  if (count < first) return count;
  // With 7 first days and 7 repeating ones, count 6 gives 6, count 7 gives 0 and count 9 gives 2.
  // An empty repeating list yields 0 instead of a division by zero.
  return later > 0 ? (count - first) % later : 0;
}

const std::vector<SevenSignDay>& SevenSignDay::GetRealDaily() const {
  const int count = Count();
  const int first = int(Setting().SevenSignListFirst.size());
  const bool can = CheckCanSign();
  // After today's sign the count is already one ahead, hence the count - 1. With 7 first days and
  // count 7, the first list stays while today is used up, and the repeating list takes over once a
  // new sign is possible.
  if ((!can && count - 1 < first) || (can && count < first)) return Setting().SevenSignListFirst;
  return Setting().SevenSignList;
}

bool SevenSignDay::OverRound(int& showIndex) const {
  const int count = Count();
  const int first = int(Setting().SevenSignListFirst.size());
  const int later = int(Setting().SevenSignList.size());
  showIndex = count;
  if (CheckCanSign()) return false;
  if (count < first) return false;
  // The order of the tests keeps the modulo away from an empty repeating list. With 7 and 7 days,
  // counts 7 and 14 pass as completed lists, while count 10 leaves 3 and fails.
  if (count != first && (later <= 0 || (count - first) % later != 0)) return false;
  showIndex = count == first ? first : later;
  return true;
}

const SevenSignDay* SevenSignDay::GetRewardData(int index, bool) const {
  const std::vector<SevenSignDay>& days = GetRealDaily();
  // The index counts within the list GetRealDaily picks now; the result points into the settings
  // and is null when out of range. The unnamed flag has no effect.
  if (index < 0 || index >= int(days.size())) return nullptr;
  return &days[size_t(index)];
}

bool SevenSignDay::CanSign(int index) const {
  // Tests the position alone. Right after a list is completed the position is back at 0, so a tap
  // on the first day passes here and is turned down by the date test in Sign.
  const int today = SignIndex();
  if (index == today) return true;
  GameEntity::Log("第" + std::to_string(index + 1) + (index > today ? "天的前面漏了吧!" : "天的签过了!"));
  return false;
}

void SevenSignDay::SignAndGetReward(int index) const {
  if (!CanSign(index)) return;
  // Looked up before signing, so a day without a record does not use up today's sign.
  const SevenSignDay* day = GetRewardData(index);
  if (!day) {
    GameEntity::Log("第" + std::to_string(index) + "天奖励配置错误!");
    return;
  }
  if (!Sign()) return;
  day->GetReward();
  SDKUtil::Event("signin_suc");
  PelloSDK::ShowToastText("签到成功！");
}

void SevenSignDay::ForceSignAndGetReward(int index) const {
  // The lookup has to precede the sign, which can change the list. With 7 first days, count 7 and
  // today used, the first list is current; after the sign the count is 8 and the repeating list
  // is.
  const SevenSignDay* day = GetRewardData(index);
  if (!day) {
    GameEntity::Log("第" + std::to_string(index) + "天奖励配置错误!");
    return;
  }
  SignAnyway();
  day->GetReward();
}

void SevenSignDay::GetReward() const {
  for (const SevenSignItem& item : SevenSignItemList) item.GetReward();
}

void SevenSignDay::LoseReward() const {
  for (const SevenSignItem& item : SevenSignItemList) item.LoseReward();
}

bool SevenSignDay::HasReward(const std::string& dataKey) {
  if (dataKey.empty() || !HasSetting() || !Setting().mOpen) return false;
  for (const SevenSignDay& day : Setting().SevenSignListFirst) {
    for (const SevenSignItem& item : day.SevenSignItemList) {
      if (item.Key == dataKey) return true;
    }
  }
  return false;
}

void SevenSignDay::ShowDailyBox() const {
  SaveManager* save = SaveManager::Ins.Get();
  if (!HasSetting() || !Setting().mOpen || !save || !save->UnlockDaily.Value() || UIDailyBox::mFirstOpen) return;
  // Set before the date test, so finding today already signed also uses up the run's one opening.
  // While the sign-in is locked the return above comes first, and a later call can still open the
  // window.
  UIDailyBox::mFirstOpen = true;
  if (CheckCanSign() && UIController::Ins) UIController::Ins->ShowWindow<UIDailyBox>();
}

void SevenSignDay::ResetSign() const {
  StoredTime().SetValue(0);
  StoredCount().SetValue(0);
  // Clears the cosmetic flags of every first-cycle day, signed or not; coins and diamonds already
  // given stay.
  for (const SevenSignDay& day : Setting().SevenSignListFirst) day.LoseReward();
}

// The count stays, so the next day in the list can be signed at once.
void SevenSignDay::ResetTime() const { StoredTime().SetValue(0); }

void SevenSignDay::LastSign() const {
  GameEntity::Log(CheckCanSign() ? "可以签到" : "不能签到");
  GameEntity::Log("签到次数:" + std::to_string(Count()));
  GameEntity::Log(CHelper::FormatMillionTime(float(ReadTime())));
}

void Describe(Core::TypeBuilder<SevenSignItem>& type) {
  type.Name("SevenSignItem")
      .Module("Game")
      .Field("mItemType", &SevenSignItem::mItemType)
      .Field("Key", &SevenSignItem::Key)
      .Field("mCount", &SevenSignItem::mCount)
      .Field("Icon", &SevenSignItem::Icon);
}
// Only the reward list is a field; sign time and count live in the stored values, not in the
// object.
void Describe(Core::TypeBuilder<SevenSignDay>& type) {
  type.Name("SevenSignDay").Module("Game").Field("SevenSignItemList", &SevenSignDay::SevenSignItemList);
}
void Describe(Core::TypeBuilder<SevenSignSetting>& type) {
  type.Name("SevenSignSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("mOpen", &SevenSignSetting::mOpen)
      .Field("SevenSignListFirst", &SevenSignSetting::SevenSignListFirst)
      .Field("SevenSignList", &SevenSignSetting::SevenSignList);
}
