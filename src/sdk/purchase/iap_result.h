#pragma once

// One answer of the store: a JSON object with "code" (a string holding a whole number, 0 for success) and, on
// failure, "reason" (a string). Text that is no object parses as an empty object. A missing or non-string "code"
// fails the parse (the document model's invalid-type error); a "code" string that is no whole number gives Code -1
// after logging; a failure without "reason" gives Reason "". Also the store's log and its event kinds. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/type.h"
#include "storage/json/j_object.h"

namespace Zyn::IAP {

/// Announced on the event bus with the IAPResult as the one argument; OnInit has none.
enum class IAPPEvent { OnInit, OnPayDone, OnPayOnceDone, OnSubscribeDone, OnRestoreDone, OnCheckSubscribe };
enum class IAPPayType { Repurchase = 10, Permanent = 20, Subscription = 30, RewardVideo = 40 };
REFLECT_ENUM(IAPPEvent, OnInit, OnPayDone, OnPayOnceDone, OnSubscribeDone, OnRestoreDone, OnCheckSubscribe);
REFLECT_ENUM(IAPPayType, Repurchase, Permanent, Subscription, RewardVideo);

class IAPResult {
 public:
  explicit IAPResult(std::string_view result);

  int Code = 0;
  std::string Reason;
  std::shared_ptr<Data::Json::JObject> Json;

  bool IsSuccess() const { return Code == 0; }
  /// The text of the string member `key`; `def` for a null one. A missing or non-string member fails.
  std::string Get(std::string_view key, const std::string& def) const;
  /// Writes `key` as a JSON string; a null token for no text.
  void Set(std::string_view key, const std::optional<std::string>& value);
  std::string operator()(std::string_view key, const std::string& def) const { return Get(key, def); }
  std::string ToString() const;

  static IAPResult Success() { return IAPResult(R"({"code":"0"})"); }
  static IAPResult Fail() { return IAPResult(R"({"code":"-1"})"); }

  /// Parses the answer of the handler `label` ("Init", "Pay", ...) and keeps it as the instance's CurrentResult:
  /// success logs label + " Success !" and calls `onSuccess(result)`; failure logs the code and reason as an error
  /// and calls `onFail(code, reason)`. An answer that does not parse, or a callback that throws, is logged as
  /// label + " Execute fail ! " with the text and the error. Either callback may be empty.
  static void OnResult(std::string_view label, const std::string& result,
                       const std::function<void(const IAPResult&)>& onSuccess,
                       const std::function<void(int, const std::string&)>& onFail);
};

/// The store's log: "<color=green>[IAP]</color>\t" and the message (yellow for warnings, red for errors), all as
/// ordinary lines of the engine's log, and only while IsDebug is set.
namespace IAPDebug {
inline bool IsDebug = true;
void Log(std::string_view msg);
void Warning(std::string_view msg);
void Error(std::string_view msg);
}  // namespace IAPDebug

}  // namespace Zyn::IAP
