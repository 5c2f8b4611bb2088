#pragma once

// The analytics back-end: account, level, mission, payment and free-form event reports. This base reports nothing;
// a real back-end overrides the reports. Main thread only.

#include <string>
#include <vector>

#include "core/any.h"
#include "sdk/analytics/analysis_types.h"

namespace Zyn::SDK {
class SDKPayInfo;
}

namespace Zyn::Analysis {

class AnalysisBase {
 public:
  virtual ~AnalysisBase() = default;

  virtual void Init() {}
  virtual void End() {}
  virtual void SetAccount(const std::string& /*uid*/, const std::string& /*nickName*/, AccountType /*type*/) {}
  virtual void SetServer(const std::string& /*server*/) {}
  virtual void SetLevel(int /*level*/) {}
  virtual void SetGender(GenderType /*gender*/) {}
  virtual void SetAge(int /*age*/) {}
  virtual void Pay(const std::string& /*requestID*/, const std::string& /*title*/, double /*price*/,
                   double /*currency*/, const std::string& /*payType*/) {}
  virtual void PayFail(const std::string& /*requestID*/, const std::string& /*reason*/) {}
  virtual void PaySuccess(const std::string& /*requestID*/) {}
  virtual void Reward(double /*amount*/, const std::string& /*reason*/) {}
  virtual void Purchase(const std::string& /*itemName*/, int /*amount*/, double /*currency*/) {}
  virtual void Use(const std::string& /*itemName*/, int /*amount*/) {}
  virtual void LevelStart(const std::string& /*level*/) {}
  virtual void LevelCompleted(const std::string& /*level*/) {}
  virtual void LevelFailed(const std::string& /*level*/) {}
  virtual void MissionStart(const std::string& /*mission*/, MissionType /*type*/) {}
  virtual void MissionCompleted(const std::string& /*mission*/) {}
  virtual void MissionFailed(const std::string& /*mission*/, const std::string& /*reason*/) {}
  virtual void Event(const std::string& /*eventID*/, const EventArgs& /*args*/) {}

  /// The payment of a record: its request id, product name, price in yuan (Amount / 100), currency and the name of
  /// its pay type.
  void Pay(const SDK::SDKPayInfo& info);
  /// An event with the four common pairs "UserID", "RegisterTime", "EventTime" and "RegisterVersion" first, then
  /// `args` as pairs (see AnalysisUtil::ParamToDic). Reading the common values makes the first-launch records.
  void Event(const std::string& eventID, const std::vector<Core::Any>& args);
};

}  // namespace Zyn::Analysis
