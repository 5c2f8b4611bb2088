#pragma once

// Hide an offer once it is spent, checked on every activation and, with mUpdate, every frame; neither shows its
// object again. IAPItemShow: its product (single first, else package) is bought, or the package SecondIAPID is
// bought, or the product cannot be bought; an unknown product leaves it alone. IAPGroupShow: every id names a
// product that is bought or cannot be bought (an unknown id is not spent; an empty list is).

#include <string>
#include <vector>

#include "engine/scene/component.h"

class IAPItemShow : public Engine::Component {
 public:
  std::string IAPID;
  std::string SecondIAPID;
  bool mUpdate = false;
  void Check();
  void OnEnable() override { Check(); }
  void OnFrame() override {
    if (mUpdate) Check();
  }
  REFLECT(IAPItemShow);
};

class IAPGroupShow : public Engine::Component {
 public:
  std::vector<std::string> iapIds;
  bool mUpdate = false;
  void Check();
  void OnEnable() override { Check(); }
  void OnFrame() override {
    if (mUpdate) Check();
  }
  REFLECT(IAPGroupShow);
};
