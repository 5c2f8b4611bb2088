#pragma once

// The key-action report to the game's own server: an HTTPS GET that tells the server, by the publisher SDK's user
// token, that the player is active ("event_type" = "game_level"). It goes every 120 s of scaled game time while the
// game runs and once more on each won level. Each report raises two tracking points on "path_tolvane":
// "network_available" ("if" 1 or 0, whether the device was online when it started) and "key_behavior_request" ("if"
// 1 or 0, whether the server accepted it).
//
// Request: ServerAddress + UrlSendKeyEvent + "?_token=<token>&event_type=game_level", unescaped, 15 s time-out.
// Reply: a JSON object whose "result_code" is 2000 and which has a "result". Anything else (no answer, an HTTP
// error, an empty or malformed reply, another code, no "result") is logged and counts as failure. Without a server
// address (the default) or without a token nothing is sent, and the report fails. The token is never written to the
// log: it is masked wherever it would appear. Nothing is retried.
//
// The service object "GameServer" is made on first use and kept across scene loads; every request runs as a routine
// on it. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "storage/json/j_token.h"

class GameServer final : public Engine::Behaviour {
 public:
  using DataCallback = Core::ActionOf<bool, Zyn::Data::Json::JTokenPtr>;

  static GameServer& Instance();

  /// For ever: waits 120 s of scaled time, then sends a report. The caller starts it on an object of its own.
  static Engine::Routine CoContinueSendKeyAction();
  void SendKeyAction();
  /// Builds the URL with the token and `urlParam` (pairs of key and value) and starts the request, or calls back
  /// with failure at once (no server, no token).
  void HandleNormalRequest(const std::string& urlPath, DataCallback dataCallback,
                           const std::vector<std::string>& urlParam);
  static void OnKeyActionResponse(bool success, Zyn::Data::Json::JTokenPtr data);
  static std::string GetToken();
  /// "k1=v1&k2=v2": the pairs of the list, unescaped; an odd last element is left out.
  static std::string ParseUrlGetParam(const std::vector<std::string>& list);
  /// The request: GET without a body, any other method with one (`postData`). Calls back once.
  static Engine::Routine CoWebRequest(std::string url, std::string method, Zyn::Data::Json::JTokenPtr postData,
                                      DataCallback responseCallback, std::string token);
  /// The reply's "result", or null after logging what is wrong with the reply.
  static Zyn::Data::Json::JTokenPtr CheckParseResponseData(const std::string& url, const std::string& text,
                                                           int64_t sendTime, const std::string& token = {});
  /// `text` with every occurrence of `token`, and the value of "_token=" in a URL, replaced by "***".
  static std::string Masked(std::string text, const std::string& token);

  REFLECT(GameServer);
};
