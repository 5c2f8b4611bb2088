/*
 * Reads a reply into code, reason and document, and passes it to one of two callbacks. Parsing and
 * callbacks share one try block, so a standard exception from either ends as a log line and does
 * not reach whoever delivered the reply.
 */
#include "sdk/studio/sdk_result.h"

#include <exception>

#include "core/text/number_text.h"
#include "sdk/studio/sdk_debug.h"
#include "storage/json/j_token.h"

namespace Zyn::SDK {

namespace {

// A missing or non-string member raises the invalid-type error of the document model.
std::string StringMember(const Data::Json::JObject& json, std::string_view key) {
  return json[key]->AsString().value_or("");
}

}  // namespace

SDKResult::SDKResult(std::string_view result) : Json(Data::Json::JObject::OptParse(result)) {
  const std::string code = StringMember(*Json, "code");
  const std::optional<int> parsed = Core::TryParseInt<int>(code);
  if (!parsed) SDKDebug::Error("the reply's code \"" + code + "\" is no whole number");
  // "0" is success and "12" a failure with Code 12; "ok" does not parse, becomes -1 and so counts
  // as a failure too.
  Code = parsed.value_or(-1);
  if (Code != 0) {
    const Data::Json::JTokenPtr reason = (*Json)["reason"];
    // StringMember raises for a missing member, so absence is ruled out first. A reason that is
    // present but no string still raises.
    Reason = reason->Type == Data::Json::JType::None ? std::string() : StringMember(*Json, "reason");
  }
}

std::string SDKResult::Get(std::string_view key, const std::string& def) const {
  const std::string text = StringMember(*Json, key);
  return text.empty() ? def : text;
}

std::string SDKResult::ToString() const { return Json->ToString(); }

void SDKResult::OnResult(std::string_view label, const std::string& result,
                         const std::function<void(const std::string&)>& onSuccess,
                         const std::function<void(int, const std::string&)>& onFail) {
  const std::string name(label);
  try {
    const SDKResult parsed(result);
    if (parsed.IsSuccess()) {
      SDKDebug::Log(name + " Success !");
      // If this callback throws, onFail is not called in its place.
      if (onSuccess) onSuccess(result);
    } else {
      SDKDebug::Error(name + " Fail ! \t Code : " + std::to_string(parsed.Code) + "\t Reason : " + parsed.Reason);
      if (onFail) onFail(parsed.Code, parsed.Reason);
    }
  } catch (const std::exception& error) {
    SDKDebug::Error(name + " Execute fail ! \t " + result + " Msg : " + error.what());
  }
}

}  // namespace Zyn::SDK
