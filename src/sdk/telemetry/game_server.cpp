#include "sdk/telemetry/game_server.h"

#include <memory>
#include <optional>

#include "core/text/composite_format.h"
#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "engine/system/web_request.h"
#include "runtime/service_object.h"
#include "sdk/publisher/halcy.h"
#include "sdk/telemetry/server_def.h"
#include "sdk/telemetry/tracking_point_util.h"
#include "storage/json/j_object.h"

namespace Json = Zyn::Data::Json;

namespace {

int64_t NowSeconds() { return Engine::Environment::UtcNowUnixMilliseconds() / 1000; }

}  // namespace

GameServer& GameServer::Instance() {
  static Core::Ref<GameServer> cached;
  return Zyn::ServiceObject::FindOrCreate(cached, "GameServer");
}

Engine::Routine GameServer::CoContinueSendKeyAction() {
  for (;;) {
    co_yield Engine::WaitForSeconds(120);
    // One report that fails to start must not end the reports.
    try {
      Instance().SendKeyAction();
    } catch (const std::exception& error) {
      Engine::Log::Exception(error);
    }
  }
}

void GameServer::SendKeyAction() {
  Engine::Log::Message("GameServer.SendKeyAction()");
  TrackingPointUtil::Add("path_tolvane", "network_available", "if", Engine::Environment::IsOnline() ? "1" : "0");
  HandleNormalRequest(ServerDef::UrlSendKeyEvent, DataCallback(&GameServer::OnKeyActionResponse),
                      {"event_type", ServerDef::KeyActionGameLevel});
}

void GameServer::HandleNormalRequest(const std::string& urlPath, DataCallback dataCallback,
                                     const std::vector<std::string>& urlParam) {
  const std::string& address = ServerDef::ServerAddress();
  if (address.empty()) {
    Engine::Log::Message("[http] no game server is set; nothing is sent");
    if (dataCallback) dataCallback(false, nullptr);
    return;
  }
  const std::string token = GetToken();
  if (token.empty()) {
    Engine::Log::Error("[http] CoRequestData() Invalid token or udid, token: " + token);
    if (dataCallback) dataCallback(false, Json::JToken::From(std::string()));
    return;
  }
  std::string url = address + urlPath + "?" + ParseUrlGetParam({ServerDef::TokenKey, token});
  if (!urlParam.empty()) url += "&" + ParseUrlGetParam(urlParam);
  StartRoutine(CoWebRequest(std::move(url), "GET", nullptr, std::move(dataCallback), token));
}

void GameServer::OnKeyActionResponse(bool success, Json::JTokenPtr) {
  Engine::Log::Message(
      Core::Format(Core::NumberFormat::Invariant(), "GameServer.OnKeyActionResponse() success: {0}", success));
  TrackingPointUtil::Add("path_tolvane", "key_behavior_request", "if", success ? "1" : "0");
}

std::string GameServer::GetToken() { return Halcy::Halcy::Instance().Usage().getToken(); }

std::string GameServer::ParseUrlGetParam(const std::vector<std::string>& list) {
  std::string query;
  for (size_t i = 0; i + 1 < list.size(); i += 2) {
    if (!query.empty()) query += '&';
    query += list[i] + "=" + list[i + 1];
  }
  return query;
}

std::string GameServer::Masked(std::string text, const std::string& token) {
  if (!token.empty()) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 3)) {
      text.replace(at, token.size(), "***");
    }
  }
  const std::string key = std::string(ServerDef::TokenKey) + "=";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const size_t value = at + key.size();
    const size_t end = text.find_first_of("&# \n", value);
    text.replace(value, (end == std::string::npos ? text.size() : end) - value, "***");
  }
  return text;
}

Engine::Routine GameServer::CoWebRequest(std::string url, std::string method, Json::JTokenPtr postData,
                                         DataCallback responseCallback, std::string token) {
  const std::string shown = Masked(url, token);
  if ((method == "GET") != (postData == nullptr)) {
    Engine::Log::Error("[http] CoWebRequest() Invalid method with postData, url: " + shown);
    if (responseCallback) responseCallback(false, nullptr);
    co_return;
  }
  Engine::Log::Message("[http][" + method + "]: " + shown);
  Engine::WebRequestOptions options;
  options.url = url;
  options.method = method;
  options.timeout = ServerDef::TimeOut;
  if (postData) {
    options.body = postData->ToString();
    Engine::Log::Message("Post Data: " + Masked(options.body, token));
  }
  const int64_t sendTime = NowSeconds();
  auto response = std::make_shared<std::optional<Engine::WebResponse>>();
  Engine::WebRequests::Send(std::move(options), [response](const Engine::WebResponse& answer) { *response = answer; });
  // Named before the yield: g++ 12 releases a capturing lambda made inside a co_yield expression twice.
  const Engine::WaitUntil answered([response] { return response->has_value(); });
  co_yield answered;

  const Engine::WebResponse& answer = **response;
  if (!answer.Succeeded()) {
    const std::string error = answer.error.empty() ? "HTTP status " + std::to_string(answer.status) : answer.error;
    Engine::Log::Error(Core::Format(Core::NumberFormat::Invariant(),
                                    "[Http] Request Error, url: {0}, Code: {1}, Error: {2}", shown, answer.status,
                                    Masked(error, token)));
    if (responseCallback) responseCallback(false, nullptr);
    co_return;
  }
  Engine::Log::Message("[http] Response: " + Masked(answer.body, token) + " \nFrom Url: " + shown);
  const Json::JTokenPtr result = CheckParseResponseData(url, answer.body, sendTime, token);
  if (responseCallback) responseCallback(result != nullptr, result);
}

Json::JTokenPtr GameServer::CheckParseResponseData(const std::string&, const std::string& text, int64_t,
                                                   const std::string& token) {
  if (text.empty()) {
    Engine::Log::Error("[http][POST] No Response Data\n" + text);
    return nullptr;
  }
  std::shared_ptr<Json::JObject> reply;
  try {
    reply = Json::JObject::Parse(text);
  } catch (const std::exception&) {
    reply = nullptr;
  }
  const Json::JTokenPtr code = reply ? (*reply)["result_code"] : nullptr;
  if (!reply || (!code->IsNone() && !code->GetValue().Is<int32_t>() && !code->GetValue().Is<int64_t>())) {
    Engine::Log::Error("[http][POST] Malformed reply\n" + Masked(text, token));
    return nullptr;
  }
  if (code->IsNone()) {
    Engine::Log::Error("[http][POST] No 'result_code' info\n" + Masked(text, token));
    return nullptr;
  }
  if (code->AsLong() != ServerDef::ResultCodeOK) {
    Engine::Log::Error("[http][POST] Error! result_code: " + std::to_string(code->AsLong()));
    return nullptr;
  }
  Json::JTokenPtr result = (*reply)["result"];
  if (result->IsNone()) {
    Engine::Log::Error("[http][POST] No 'result' info\n" + Masked(text, token));
    return nullptr;
  }
  return result;
}

void Describe(Core::TypeBuilder<GameServer>& type) { type.Name("GameServer").Module("Game").Base<Engine::Behaviour>(); }
