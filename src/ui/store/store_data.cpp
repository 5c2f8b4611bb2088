/*
 * Moves an item's stored flags and its table's selection. Init has to run first, since it creates
 * the flags from the type name and Key; until then Unlock and Buy return false. Unlock, Select and
 * Buy are separate steps, each reporting through AnalysisEvent before it stores its flag or key.
 */
#include "ui/store/store_data.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "game/save/save_manager.h"
#include "runtime/events/event_bus.h"

using Zyn::Data::Persistent::sBool;

std::string StoreData::StripData(std::string name) {
  // The search resumes at the erased position because the following text has moved there:
  // "CarModelData" becomes "CarModel".
  for (size_t at = name.find("Data"); at != std::string::npos; at = name.find("Data", at)) name.erase(at, 4);
  return name;
}

std::string StoreData::SaveKey() const { return StripData(GetType().Name()); }

void StoreData::Init() {
  // The key "Red" of a CarModelData gives "CarModel_Red", so changing the type name or Key leaves
  // the stored flags behind.
  const std::string prefix = SaveKey() + "_" + Key;
  IsUnLock = std::make_shared<sBool>(prefix + "_Unlock", PreUnlock);
  IsBuy = std::make_shared<sBool>(prefix + "_Buy", PreBuy);
  // Reads the two flags bound just above, so they must be made first.
  const bool shown = IsUnLock->Value() && IsBuy->Value();
  IsShow = std::make_shared<sBool>(prefix + "_Show", shown);
}

void StoreData::Report(const std::string& text) {
  if (AnalysisEvent) AnalysisEvent(text);
}

bool StoreData::IsSelected() const { return Setting && Setting->SelectKey() == Key; }

bool StoreData::IsEnough() const {
  SaveManager* save = SaveManager::Ins.Get();
  return save && save->Coin.Value() >= Coin && save->Diamond.Value() >= Diamond;
}

bool StoreData::Unlock() {
  if (!IsUnLock || IsUnLock->Value()) return false;
  Report("Unlock " + SaveKey() + " " + Key);
  IsUnLock->SetValue(true);
  return true;
}

void StoreData::Select() {
  if (!Setting || Setting->SelectKey() == Key) return;
  Report("Select " + SaveKey() + " " + Key);
  // Stored before the dispatch, so a listener that asks the table already gets the new key.
  Setting->SetSelectKey(Key);
  Zyn::Events::EventBus<GameEvent>::Dispatch(SelectEvent(), {Core::Any(Core::Ref<StoreData>(this))});
  if (IsShow && !IsShow->Value()) IsShow->SetValue(true);
}

bool StoreData::Buy(bool needCost) {
  if (!IsBuy || IsBuy->Value()) return false;
  if (needCost) {
    if (!IsEnough()) return false;
    // IsEnough has just returned true, so the profile exists and neither balance can fall below
    // zero for non-negative prices.
    SaveManager& save = *SaveManager::Ins;
    save.Coin.SetValue(save.Coin.Value() - Coin);
    save.Diamond.SetValue(save.Diamond.Value() - Diamond);
  }
  SDKUtil::Event("shop_unlock", {Core::Any(std::string("id")), Core::Any(Key)});
  Report("Buy " + SaveKey() + " " + Key);
  IsBuy->SetValue(true);
  return true;
}

void Describe(Core::TypeBuilder<StoreData>& type) {
  type.Name("StoreData")
      .Module("Game")
      .Field("Key", &StoreData::Key)
      .Field("Icon", &StoreData::Icon)
      .Field("UnGetIcon", &StoreData::UnGetIcon)
      .Field("PreUnlock", &StoreData::PreUnlock)
      .Field("PreBuy", &StoreData::PreBuy)
      .Field("Show", &StoreData::Show)
      .Field("Coin", &StoreData::Coin)
      .Field("Diamond", &StoreData::Diamond)
      .Method("Unlock", &StoreData::Unlock)
      .Method("Select", &StoreData::Select)
      .Method("Buy", &StoreData::Buy);
}
