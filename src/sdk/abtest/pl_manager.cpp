/*
 * Turns remote texts into switches and seconds; nothing is kept between calls, so two calls can
 * answer differently when the served text changes.
 */
#include "sdk/abtest/pl_manager.h"

#include <exception>

#include "engine/system/log.h"
#include "sdk/abtest/remote_params.h"
#include "storage/json/j_object.h"
#include "storage/json/j_token.h"

bool PlManager::IsVersion4() { return RemoteParams::Equals("NEWVERSION4", "0", "1"); }

float PlManager::GetLoadingTime() {
  constexpr float fallback = 3;
  // This read stands outside the try block, so a failure of the Java side reaches the caller; only
  // trouble with the text itself is logged and answered with 3.
  const std::string text = RemoteParams::Get("open_ads_trigger", "").value_or("");
  if (text.empty()) return fallback;
  try {
    const Zyn::Data::Json::JTokenPtr document = Zyn::Data::Json::JToken::Parse(text);
    if (!document || document->Type != Zyn::Data::Json::JType::Object) {
      throw Core::FormatError("open_ads_trigger is no JSON object");
    }
    const Zyn::Data::Json::JTokenPtr member = (*document)["loading_time"];
    // A lacking member shows as a token of type None and gives 3 without an error log. Otherwise 5
    // gives 5.0, while 0 or a negative number gives 3.
    if (member->Type == Zyn::Data::Json::JType::None) return fallback;
    const int seconds = member->AsInt();
    return seconds > 0 ? static_cast<float>(seconds) : fallback;
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("get loading time err\n") + error.what());
    return fallback;
  }
}

int PlManager::GetOutsideAdInterval() {
  return RemoteParams::WholeNumber("outside_game_full_inter_time_interval", "10", 10);
}

bool PlManager::IsLaunchSkipStory() {
  const std::optional<std::string> text = RemoteParams::Get("storyline_skip_if", "0");
  Engine::Log::Message("storyline_skip_if: " + text.value_or(""));
  return text && *text == "1";
}
