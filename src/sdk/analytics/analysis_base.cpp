/*
 * Prepares the two convenience reports and hands them to the virtual overloads of the same name,
 * so a back-end overrides only those to receive both forms.
 */
#include "sdk/analytics/analysis_base.h"

#include "core/type.h"
#include "sdk/analytics/analysis_manager.h"
#include "sdk/analytics/analysis_util.h"
#include "sdk/studio/sdk_info.h"

namespace Zyn::Analysis {

void AnalysisBase::Pay(const SDK::SDKPayInfo& info) {
  // Dividing by 100.0 keeps the fraction: an Amount of 1250 is reported as 12.5.
  Pay(info.RequestID, info.ProductName, info.Amount / 100.0, info.Currency(),
      Core::Type::Of<SDK::SDKPayType>().EnumName(static_cast<int64_t>(info.PayType)));
}

void AnalysisBase::Event(const std::string& eventID, const std::vector<Core::Any>& args) {
  EventArgs pairs;
  // These keys are taken first, so an argument pair that repeats one, such as "UserID", raises
  // DuplicateKeyError and nothing is reported.
  pairs.Add("UserID", Core::Any(AnalysisManager::UserID()));
  pairs.Add("RegisterTime", Core::Any(AnalysisManager::RegisterTime()));
  pairs.Add("EventTime", Core::Any(AnalysisManager::EventTime()));
  pairs.Add("RegisterVersion", Core::Any(AnalysisManager::RegisterVersion()));
  AnalysisUtil::AddPairs(pairs, args);
  Event(eventID, pairs);
}

}  // namespace Zyn::Analysis
