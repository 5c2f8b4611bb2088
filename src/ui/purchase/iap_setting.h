#pragma once

// The game's products: single ones and packages, each row of its own product class. Init indexes them by Key (a
// repeated key raises DuplicateKeyError), initialises every single product and then every package (applying the
// lasting effects of what was bought), and keeps the first product of each class, single ones first.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/entity/setting_base.h"
#include "ui/purchase/iap_function.h"

class IAPSetting : public SettingBase<IAPSetting> {
 public:
  std::vector<std::shared_ptr<IAPFunction>> IAPFunctionList;
  std::vector<std::shared_ptr<IAPPackage>> IAPPackageList;
  std::map<std::string, IAPFunction*> IapFunctionDic;
  std::map<std::string, IAPPackage*> IapPackageDic;
  std::map<const Core::Type*, IAPFunction*> IapFunctionTypeDic;

  void Init() override;
  /// The loaded products; null when the game has no product asset.
  static IAPSetting* Available();
  /// The product of that class is bought; false when there is none.
  bool HasFunction(const Core::Type& type) const;
  template <class T>
  bool HasFunction() const {
    return HasFunction(Core::Type::Of<T>());
  }
  /// The single product keyed `key`, else the package; null when neither holds it.
  IAPFunction* Find(const std::string& key) const;
  IAPPackage* FindPackage(const std::string& key) const;

  REFLECT(IAPSetting);
};
