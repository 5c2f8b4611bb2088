/*
 * Deactivates the owning object when the products it offers are bought or cannot be bought. Each
 * check looks the products up again through IAPSetting, so a purchase made elsewhere shows at the
 * next check.
 */
#include "ui/purchase/iap_show.h"

#include <algorithm>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "ui/purchase/iap_setting.h"

void IAPItemShow::Check() {
  IAPSetting* products = IAPSetting::Available();
  IAPFunction* product = products ? products->Find(IAPID) : nullptr;
  if (!product) return;
  // products cannot be null here, because product was found through it.
  IAPPackage* second = SecondIAPID.empty() ? nullptr : products->FindPackage(SecondIAPID);
  if (product->Bought() || (second && second->Bought()) || !product->CanBuy()) Owner().SetActive(false);
}

void IAPGroupShow::Check() {
  IAPSetting* products = IAPSetting::Available();
  // Without a product asset each lookup gives null, so a group with at least one id stays visible.
  const bool spent = std::all_of(iapIds.begin(), iapIds.end(), [products](const std::string& id) {
    IAPFunction* product = products ? products->Find(id) : nullptr;
    return product && (product->Bought() || !product->CanBuy());
  });
  if (spent) Owner().SetActive(false);
}

void Describe(Core::TypeBuilder<IAPItemShow>& type) {
  type.Name("IAPItemShow")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("IAPID", &IAPItemShow::IAPID)
      .Field("SecondIAPID", &IAPItemShow::SecondIAPID)
      .Field("mUpdate", &IAPItemShow::mUpdate);
}

void Describe(Core::TypeBuilder<IAPGroupShow>& type) {
  type.Name("IAPGroupShow")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("iapIds", &IAPGroupShow::iapIds)
      .Field("mUpdate", &IAPGroupShow::mUpdate);
}
