#pragma once

#include <string>

#include "tween/fwd.h"

namespace Zyn::Movrakit {

/// One registered ease: a shape from `from` to `to` over a time of 0..1. The registry (`EaseType`) holds one shared,
/// immutable instance per id; tweeners look theirs up once per run and call it every sample.
///
/// Four eases (Sin, Cos, Flash, Step) take a strength in 0..1 and default to 0; the others ignore it and report 1.
class EaseFunction {
 public:
  using Formula = float (*)(float from, float to, float delta, float strength);

  EaseFunction(int type, const char* className, const char* displayName, const char* menuPath, Formula formula,
               bool supportStrength)
      : type_(type),
        className_(className),
        displayName_(displayName),
        menuPath_(menuPath),
        formula_(formula),
        supportStrength_(supportStrength),
        defaultStrength_(supportStrength ? 0.f : 1.f) {}

  /// The ease id.
  int Type() const { return type_; }
  bool SupportStrength() const { return supportStrength_; }
  float DefaultStrength() const { return defaultStrength_; }
  /// The name of the ease's class ("EaseInQuad"), its display name ("In Quad") and menu path ("Quad/In Quad").
  const char* ClassName() const { return className_; }
  const char* DisplayName() const { return displayName_; }
  const char* MenuPath() const { return menuPath_; }

  /// The ease at `delta` with the default strength.
  float Ease(float from, float to, float delta) const { return formula_(from, to, delta, defaultStrength_); }
  /// The ease at `delta`; the strength counts only where the ease supports one.
  float Ease(float from, float to, float delta, float strength) const {
    return formula_(from, to, delta, supportStrength_ ? strength : defaultStrength_);
  }

 private:
  int type_;
  const char* className_;
  const char* displayName_;
  const char* menuPath_;
  Formula formula_;
  bool supportStrength_;
  float defaultStrength_;
};

}  // namespace Zyn::Movrakit
