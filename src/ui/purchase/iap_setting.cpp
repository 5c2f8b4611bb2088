/*
 * Builds lookup maps over the products of the two asset lists and answers queries from them. The
 * maps hold raw pointers owned by the lists' shared_ptrs, so the lists must stay unchanged after
 * Init. Before Init the maps are empty and every lookup fails.
 */
#include "ui/purchase/iap_setting.h"

#include "core/errors.h"
#include "core/type_builder.h"
#include "ui/hud/hud_util.h"

void IAPSetting::Init() {
  SettingBase<IAPSetting>::Init();
  IapFunctionDic.clear();
  IapPackageDic.clear();
  IapFunctionTypeDic.clear();
  for (const auto& product : IAPFunctionList) {
    // emplace refuses a key already present and returns false, so a repeated key stops Init before
    // a product has been initialised.
    if (product && !IapFunctionDic.emplace(product->Key, product.get()).second) {
      throw Core::DuplicateKeyError("the product key " + product->Key);
    }
  }
  for (const auto& product : IAPFunctionList) {
    if (product) product->Init();
  }
  for (const auto& package : IAPPackageList) {
    if (package && !IapPackageDic.emplace(package->Key, package.get()).second) {
      throw Core::DuplicateKeyError("the package key " + package->Key);
    }
  }
  for (const auto& package : IAPPackageList) {
    if (package) package->Init();
  }
  for (const auto& product : IAPFunctionList) {
    // Keyed by the runtime class, and emplace keeps the earlier entry: of two IAPCoin rows only
    // the first is asked by HasFunction.
    if (product) IapFunctionTypeDic.emplace(&product->GetType(), product.get());
  }
  for (const auto& package : IAPPackageList) {
    if (!package) continue;
    // Adds the contents of each package, not the package's own class.
    for (const auto& product : package->FunctionList) {
      if (product) IapFunctionTypeDic.emplace(&product->GetType(), product.get());
    }
  }
}

IAPSetting* IAPSetting::Available() { return HudUtil::HasSetting<IAPSetting>() ? &Ins() : nullptr; }

bool IAPSetting::HasFunction(const Core::Type& type) const {
  // Matches the exact class, so asking for a base class does not find its subclasses.
  const auto found = IapFunctionTypeDic.find(&type);
  return found != IapFunctionTypeDic.end() && found->second->Bought();
}

IAPFunction* IAPSetting::Find(const std::string& key) const {
  if (const auto found = IapFunctionDic.find(key); found != IapFunctionDic.end()) return found->second;
  return FindPackage(key);
}

IAPPackage* IAPSetting::FindPackage(const std::string& key) const {
  const auto found = IapPackageDic.find(key);
  return found == IapPackageDic.end() ? nullptr : found->second;
}

void Describe(Core::TypeBuilder<IAPSetting>& type) {
  type.Name("IAPSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("IAPFunctionList", &IAPSetting::IAPFunctionList)
      .Field("IAPPackageList", &IAPSetting::IAPPackageList);
}
