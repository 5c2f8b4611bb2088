#pragma once

// A switch of the local A/B settings, false when the settings asset is missing.

#include "sdk/abtest/ab_test_setting.h"

inline bool ABFlag(bool (ABTestSetting::*flag)() const) {
  try {
    return (ABTestSetting::Ins().*flag)();
  } catch (const Core::InvalidOperationError&) {
    return false;
  }
}
