#pragma once

// The ad layer over the stand-in Java side (hand-pumped, see JavaSideTest) in a small play scene: a game manager in
// the Gaming phase and the profile, consent given, the facade set up, and a surface that records the loading dialog
// and the toasts.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/ad_prompts.h"
#include "ads/sdk_util.h"
#include "desktop/java/java_side_fixture.h"
#include "engine/system/preferences.h"
#include "game/entity/game_entity.h"
#include "gameplay/play_scene.h"

namespace Testing {

class RecordingPrompts : public AdPrompts::Surface {
 public:
  void OpenLoading() override { ++opened; }
  void CloseLoading() override { ++closed; }
  void ShowToast(const std::string& text, float) override { toasts.push_back(text); }
  int opened = 0;
  int closed = 0;
  std::vector<std::string> toasts;
};

class AdLayerTest : public JavaSideTest {
 protected:
  explicit AdLayerTest(bool threaded = false, std::shared_ptr<Desktop::Java::PublisherSettings> settings = nullptr)
      : JavaSideTest(threaded, Made(settings, threaded)), publisher(settings), scene(engine) {
    WriteSettings("");
    Engine::Preferences::SetInt("privacy_policy", 1);
    AdPrompts::SetSurface(prompts);
    AdManager::Instance()->Init();
    SDKUtil::Init();
    engine.Frames(1);
  }
  ~AdLayerTest() override { AdPrompts::SetSurface(nullptr); }

  static std::shared_ptr<Desktop::Java::PublisherSettings>& Made(
      std::shared_ptr<Desktop::Java::PublisherSettings>& settings, bool threaded) {
    if (!settings) settings = threaded ? TestPublisherSettings(0.05, 0.3) : TestPublisherSettings();
    return settings;
  }

  /// The settings assets the ad layer reads; `groups` is the A/B group list in YAML flow form ("" for none).
  void WriteSettings(const std::string& groups) {
    engine.DataFolder().Write("content/Setting/SDKSetting.yaml",
                              "class: SDKSetting\nBannerKey: banner_main\nInterstitialKey: inter\nRvKeys: []\n");
    engine.DataFolder().Write("content/Setting/ABTestSetting.yaml",
                              "class: ABTestSetting\nGroupList: [" + groups + "]\n");
  }

  /// The tracking records of one event name, oldest first.
  std::vector<Desktop::Java::UsageRecord> Records(const std::string& event) const {
    std::vector<Desktop::Java::UsageRecord> found;
    for (const auto& record : java.UsageRecords()) {
      if (record.Value("event") == event) found.push_back(record);
    }
    return found;
  }

  /// The "show_if" values of the ad points of a position, in order.
  std::string ShowStages(const std::string& position) const {
    std::string stages;
    for (const auto& record : Records(position)) stages += record.Value("show_if");
    return stages;
  }

  void StopJava() { java.Threads().Stop(); }

  static float GameTime() { return GameEntity::GlobalScale(); }

  /// The test's publisher settings; `parameters` are the remote parameters to answer.
  static std::shared_ptr<Desktop::Java::PublisherSettings> WithParameters(
      std::map<std::string, std::string> parameters) {
    auto settings = TestPublisherSettings();
    settings->Parameters = std::move(parameters);
    return settings;
  }

  std::shared_ptr<Desktop::Java::PublisherSettings> publisher;
  std::shared_ptr<RecordingPrompts> prompts = std::make_shared<RecordingPrompts>();
  PlayScene scene;
};

}  // namespace Testing
