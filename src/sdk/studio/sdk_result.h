#pragma once

// One reply of the studio's Java SDK: a JSON object with "code" (a string holding a whole number, 0 for success) and,
// on failure, "reason" (a string). Text that is no object parses as an empty object. A missing or non-string "code"
// fails the parse (JInvalidTypeException); a "code" string that is no whole number gives Code -1 (after logging), a
// failure that has no "reason" gives Reason "".

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "storage/json/j_object.h"

namespace Zyn::SDK {

class SDKResult {
 public:
  explicit SDKResult(std::string_view result);

  int Code = 0;
  std::string Reason;
  std::shared_ptr<Data::Json::JObject> Json;

  bool IsSuccess() const { return Code == 0; }
  /// The text of the string member `key`; `def` for one without text. A missing or non-string member fails.
  std::string Get(std::string_view key, const std::string& def) const;
  std::string operator()(std::string_view key, const std::string& def) const { return Get(key, def); }
  /// The object's JSON text.
  std::string ToString() const;

  static SDKResult Success() { return SDKResult(R"({"code":"0"})"); }
  static SDKResult Fail() { return SDKResult(R"({"code":"-1"})"); }

  /// Parses `result` for the reply handler `label` ("Init", "Pay", ...): success logs label + " Success !" and calls
  /// `onSuccess(result)`; failure logs the code and reason as an error and calls `onFail(code, reason)`. A reply that
  /// does not parse, or a callback that throws, logs label + " Execute fail ! " with the text and the error, and
  /// nothing further is called. Either callback may be empty.
  static void OnResult(std::string_view label, const std::string& result,
                       const std::function<void(const std::string&)>& onSuccess,
                       const std::function<void(int, const std::string&)>& onFail);
};

}  // namespace Zyn::SDK
