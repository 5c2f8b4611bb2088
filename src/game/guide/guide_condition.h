#pragma once

// The conditions of a tutorial step: each Check decides whether it holds now. Without a level or a player the
// conditions on them are false.

#include <string>

#include "core/type.h"

class GuideCondition : public Core::Object {
 public:
  virtual bool Check() = 0;
  REFLECT(GuideCondition);
};

class GuideTrue : public GuideCondition {
 public:
  bool Check() override { return true; }
  REFLECT(GuideTrue);
};

class GuideFalse : public GuideCondition {
 public:
  bool Check() override { return false; }
  REFLECT(GuideFalse);
};

class GuideCompleteGuide : public GuideCondition {
 public:
  std::string Key;
  bool Check() override;
  REFLECT(GuideCompleteGuide);
};

class GuideOnShow : public GuideCondition {
 public:
  std::string key;
  bool Check() override;
  REFLECT(GuideOnShow);
};

/// The first tutorial step was done.
class GuideHasMoved : public GuideCondition {
 public:
  bool Check() override;
  REFLECT(GuideHasMoved);
};

/// The player carries at least the first capacity row's count; the row is read once, on the first check.
class GuideCanRecycle : public GuideCondition {
 public:
  int _capacity = -1;
  bool Check() override;
  REFLECT(GuideCanRecycle);
};

class GuideCanUpgrade : public GuideCondition {
 public:
  bool Check() override;
  REFLECT(GuideCanUpgrade);
};

class GuideExistMoney : public GuideCondition {
 public:
  int Value = 0;
  bool Check() override;
  REFLECT(GuideExistMoney);
};

class GuideLevelPass : public GuideCondition {
 public:
  bool Check() override;
  REFLECT(GuideLevelPass);
};

class GuidePlayerCanMove : public GuideCondition {
 public:
  bool Check() override;
  REFLECT(GuidePlayerCanMove);
};

/// On level 2, with a full stack and no truck yet.
class GuideReachTruck : public GuideCondition {
 public:
  bool Check() override;
  REFLECT(GuideReachTruck);
};

/// The current window is the in-level display or one derived from it.
class GuideShowUIGame : public GuideCondition {
 public:
  bool Check() override;
  REFLECT(GuideShowUIGame);
};

/// Level 1 runs and its all-cleaned reward was taken.
class GuideAfterAllCleaned : public GuideCondition {
 public:
  bool Check() override;
  REFLECT(GuideAfterAllCleaned);
};

/// Lets content give the conditions by class.
void RegisterGuideConditions();
