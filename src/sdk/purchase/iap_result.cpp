/*
 * Parses the store's answers, gives access to their members and writes the store's log. The
 * constructor reads the code and reason into fields once; Get, Set and ToString work on the JSON
 * object itself. The constructor and Get can throw, and OnResult is where such errors are caught
 * and logged.
 */
#include "sdk/purchase/iap_result.h"

#include <exception>

#include "core/text/number_text.h"
#include "engine/system/log.h"
#include "sdk/purchase/iap_base.h"
#include "storage/json/j_token.h"

namespace Zyn::IAP {

namespace {

// A missing or non-string member raises the invalid-type error of the document model.
std::optional<std::string> StringMember(const Data::Json::JObject& json, std::string_view key) {
  return json[key]->AsString();
}

}  // namespace

IAPResult::IAPResult(std::string_view result) : Json(Data::Json::JObject::OptParse(result)) {
  const std::string code = StringMember(*Json, "code").value_or("");
  // "0" gives 0 and "12" gives 12, while "abc" or an empty text gives -1 and so counts as a
  // failure.
  const std::optional<int> parsed = Core::TryParseInt<int>(code);
  // A code that says nothing must not read as success.
  if (!parsed) IAPDebug::Error("the answer's code \"" + code + "\" is no whole number");
  Code = parsed.value_or(-1);
  if (Code != 0) {
    // The type is checked first because StringMember raises an error for a missing member, and a
    // failure may come without a reason.
    const Data::Json::JTokenPtr reason = (*Json)["reason"];
    Reason = reason->Type == Data::Json::JType::None ? std::string() : StringMember(*Json, "reason").value_or("");
  }
}

std::string IAPResult::Get(std::string_view key, const std::string& def) const {
  return StringMember(*Json, key).value_or(def);
}

void IAPResult::Set(std::string_view key, const std::optional<std::string>& value) {
  // Copies of an IAPResult share one Json object, so the change shows in them too. Code and Reason
  // are not read again: after Set("code", "5") Code keeps its old value.
  Json->Set(key, Data::Json::JToken::From(value));
}

std::string IAPResult::ToString() const { return Json->ToString(); }

void IAPResult::OnResult(std::string_view label, const std::string& result,
                         const std::function<void(const IAPResult&)>& onSuccess,
                         const std::function<void(int, const std::string&)>& onFail) {
  const std::string name(label);
  try {
    IAPResult parsed(result);
    // Stored before the callbacks run, so that they can read CurrentResult; skipped while no store
    // is registered.
    if (IAPBase* store = IAPManager::Existing()) store->CurrentResult = parsed;
    if (parsed.IsSuccess()) {
      IAPDebug::Log(name + " Success !");
      if (onSuccess) onSuccess(parsed);
    } else {
      IAPDebug::Error(name + " Fail ! \t Code : " + std::to_string(parsed.Code) + "\t Reason : " + parsed.Reason);
      if (onFail) onFail(parsed.Code, parsed.Reason);
    }
  } catch (const std::exception& error) {
    IAPDebug::Error(name + " Execute fail ! \t " + result + " Msg : " + error.what());
  }
}

namespace IAPDebug {

// IsDebug is read at each call, so switching it takes effect at once. While it is off, failures
// passed to Error leave no line either.
void Log(std::string_view msg) {
  if (IsDebug) Engine::Log::Message("<color=green>[IAP]</color>\t" + std::string(msg));
}
void Warning(std::string_view msg) {
  if (IsDebug) Engine::Log::Message("<color=yellow>[IAP]</color>\t" + std::string(msg));
}
void Error(std::string_view msg) {
  if (IsDebug) Engine::Log::Message("<color=red>[IAP]</color>\t" + std::string(msg));
}

}  // namespace IAPDebug

}  // namespace Zyn::IAP
