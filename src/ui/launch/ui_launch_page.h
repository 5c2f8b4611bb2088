#pragma once

// The launch scene's page. A first launch shows the consent dialog and the first-launch panel with its play button;
// a launch with stored consent records the activation and starts at once. Launching requests the storage
// permissions, waits without a time limit until the device is online and the publisher SDK has a user token (a
// network toast at most every 5 s of game time), starts the ad and remote-parameter services, and loads "Main" in the
// background with its activation held while the bar fills over mLoadingTime seconds; the scene comes in once the bar
// passes 0.99 and the load reports 0.9. Tracking points go to "path_login" and reach the SDK only after consent.
// Main thread only.

#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_mesh_label.h"
#include "ui/launch/ui_launch_agreement.h"

class UILaunchPage : public Engine::Behaviour {
 public:
  /// The scene that launching enters.
  static constexpr const char* GameScene = "Main";
  /// The raw preference of the consent: 1 once the player agreed.
  static constexpr const char* PrivacyPolicyKey = "privacy_policy";

  /// The loading bar, 0 to 1; hidden until loading starts.
  Core::Ref<Engine::Slider> m_Process;
  Core::Ref<Engine::Button> playButton;
  /// The first-launch panel that holds playButton.
  Core::Ref<Engine::SceneObject> firstLaunch;
  Core::Ref<Engine::TextMeshLabel> m_textShenming;
  Core::Ref<Engine::TextMeshLabel> loadingText;
  Core::Ref<Engine::TextMeshLabel> playText;
  Core::Ref<UILaunchAgreement> launchAgreement;
  /// Seconds the bar takes to fill.
  float mLoadingTime = 1.5f;
  std::shared_ptr<Engine::SceneLoad> mSceneLoadOperation;
  float launchTime = 4;
  /// The bar is filling.
  bool m_IsLaunching = false;
  Core::Ref<Engine::RectTransform> policyTextContainerRect;

  static bool HasAgree();
  /// Stores the consent as 1 or 0 and records the account creation time.
  static void SetAgree(bool agree);
  /// Stores the consent and tells the game's Java side that the user agreement was accepted.
  void OnUserClickAgree();

  /// Starts the launch routine: permissions, the activation check, the services and the background load.
  void DoLaunchGame();
  /// Records the full bar and lets the held scene in at the end of the frame.
  void EnterGame();
  /// Waits until the device is online and the SDK has a user token, toasting at most every 5 s of game time.
  static Engine::Routine CoCheckActivate();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  REFLECT(UILaunchPage);

 private:
  static Engine::Routine LaunchRoutine(Core::Ref<UILaunchPage> page);
  static Engine::Routine EnterRoutine(Core::Ref<UILaunchPage> page);
  static bool IsActivated();
  static void StartServices();
  void OnPlayButton();
};
