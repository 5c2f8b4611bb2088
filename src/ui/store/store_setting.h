#pragma once

// A store table: a settings asset holding its items in display order. Init indexes the items by Key (a repeated key
// raises DuplicateKeyError), binds each one to the table and binds the selection, kept under "<prefix>_SelectKey"
// with the first item whose PreUnlock and PreBuy are both set as its default (else the empty text). One loaded copy
// per table class is reached through Ins. Every table holds an item keyed "Default".

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "game/entity/setting_base.h"
#include "storage/s_string.h"
#include "ui/store/store_data.h"

template <class TSetting, class TStoreData>
class StoreSetting : public SettingBase<TSetting>, public IStoreSetting {
 public:
  std::vector<TStoreData> DataList;
  /// Built by Init; points into DataList.
  std::map<std::string, TStoreData*> DataDic;
  std::shared_ptr<Zyn::Data::Persistent::sString> SaveSelectKey;

  void Init() override {
    SettingBase<TSetting>::Init();
    DataDic.clear();
    for (TStoreData& item : DataList) {
      if (!DataDic.emplace(item.Key, &item).second) throw Core::DuplicateKeyError("the store key " + item.Key);
    }
    for (TStoreData& item : DataList) {
      item.Setting = this;
      item.Init();
    }
    std::string initial;
    for (const TStoreData& item : DataList) {
      if (item.PreUnlock && item.PreBuy) {
        initial = item.Key;
        break;
      }
    }
    SaveSelectKey = std::make_shared<Zyn::Data::Persistent::sString>(SaveKey() + "_SelectKey", initial);
  }

  std::string SaveKey() const override { return StoreData::StripData(Core::Type::Of<TStoreData>().Name()); }
  std::string SelectKey() override { return SaveSelectKey ? SaveSelectKey->Value().value_or("") : ""; }
  void SetSelectKey(const std::string& key) override {
    if (SaveSelectKey) SaveSelectKey->SetValue(key);
  }
  TStoreData* CurrentSelectData() override {
    const std::string key = SelectKey();
    if (auto found = DataDic.find(key); !key.empty() && found != DataDic.end()) return found->second;
    SetSelectKey(StoreData::DefaultKey);
    auto fallback = DataDic.find(StoreData::DefaultKey);
    return fallback == DataDic.end() ? nullptr : fallback->second;
  }
  /// The item of that key, or null.
  TStoreData* Find(const std::string& key) const {
    auto found = DataDic.find(key);
    return found == DataDic.end() ? nullptr : found->second;
  }
};
