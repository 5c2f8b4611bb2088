/*
 * Takes the player from consent to the game scene. OnStart launches at once when consent is
 * stored, and otherwise shows the agreement and the first-launch object and leaves the start to
 * the play button. LaunchRoutine waits for activation, starts the services and loads the scene
 * with its activation held back. Setting m_IsLaunching then hands control to OnFrame, which fills
 * the bar and, when bar and load are both far enough, lets EnterRoutine release the scene.
 */
#include "ui/launch/ui_launch_page.h"

#include <algorithm>
#include <exception>

#include "ads/ad_manager.h"
#include "ads/halcy_tu_cache.h"
#include "core/time/date_time.h"
#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "game/save/time_util.h"
#include "sdk/abtest/mainland_ab_test_manager.h"
#include "sdk/platform/android_call_helper.h"
#include "sdk/publisher/halcy.h"
#include "sdk/telemetry/t_log.h"
#include "ui/common/pello_sdk.h"
#include "ui/launch/permission.h"

namespace {

constexpr const char* LoginPath = "path_login";
// Both intervals are in seconds: the first between two activation checks, the second the least
// time between two network toasts.
constexpr float ActivatePoll = 0.2f;
constexpr float ToastInterval = 5;

std::string UserToken() {
  try {
    return Halcy::Halcy::Instance().Usage().getToken();
  } catch (const std::exception& error) {
    // No SDK yet counts as no token: the launch keeps waiting.
    Engine::Log::Warning(std::string("the user token cannot be read: ") + error.what());
    return {};
  }
}

void RequestStoragePermissions() {
  Permission::RequestUserPermissions({Permission::ExternalStorageWrite, Permission::ExternalStorageRead});
}

}  // namespace

// A preference that was never written reads as 0 and so counts as not agreed.
bool UILaunchPage::HasAgree() { return Engine::Preferences::GetInt(PrivacyPolicyKey, 0) == 1; }

void UILaunchPage::SetAgree(bool agree) {
  Engine::Preferences::SetInt(PrivacyPolicyKey, agree ? 1 : 0);
  GameUtil::RecordCreateAccountTime();
}

void UILaunchPage::OnUserClickAgree() {
  SetAgree(true);
  AndroidCallHelper::Instance()->NotifyClickUserAgreement_U2A();
}

void UILaunchPage::OnCreate() {
  // The game's toasts show on screen from the first scene on, unless someone installed another way already.
  if (!GameUtil::ShowToast) GameUtil::ShowToast = [](const std::string& text) { PelloSDK::ShowToastText(text); };
  if (playButton) playButton->onClick.AddListener(Core::Action(this, &UILaunchPage::OnPlayButton));
}

void UILaunchPage::OnPlayButton() {
  if (firstLaunch) firstLaunch->SetActive(false);
  DoLaunchGame();
}

void UILaunchPage::OnStart() {
  // The bar stays hidden until LaunchRoutine has passed the activation wait.
  if (m_Process) m_Process->Owner().SetActive(false);
  if (HasAgree()) {
    if (launchAgreement) launchAgreement->Owner().SetActive(false);
    if (firstLaunch) firstLaunch->SetActive(false);
    Engine::Preferences::SetString("ActivateVersion", Engine::Environment::Version());
    Engine::Preferences::SetString("ActivateDate", Core::DateTime::Now().ToString());
    DoLaunchGame();
    return;
  }
  if (launchAgreement) {
    launchAgreement->Owner().SetActive(true);
    // Agreeing stores the consent and notifies the platform helper, but does not start the launch;
    // OnPlayButton does that.
    launchAgreement->mAgreeCallback = Core::Action(this, &UILaunchPage::OnUserClickAgree);
  }
  if (firstLaunch) firstLaunch->SetActive(true);
}

// The routine receives the page as a reference it can test, since it may resume after the page is
// gone.
void UILaunchPage::DoLaunchGame() { StartRoutine(LaunchRoutine(Core::Ref<UILaunchPage>(this))); }

// The network is tested first, so the token is not read while there is none.
bool UILaunchPage::IsActivated() { return GameUtil::IsNetworkValid() && !UserToken().empty(); }

Engine::Routine UILaunchPage::CoCheckActivate() {
  // Counting from now keeps the toast away from short waits: it first appears after at least 5
  // seconds, which is about 25 polls of 0.2 seconds.
  float lastToast = Engine::Time::GameTime();
  // There is no time limit; the loop ends only when the network and the token are both there. If
  // they are there from the start, it yields nothing.
  while (!IsActivated()) {
    co_yield Engine::WaitForSeconds(ActivatePoll);
    const float now = Engine::Time::GameTime();
    if (now - lastToast >= ToastInterval) {
      GameUtil::ShowNetworkToast();
      lastToast = now;
    }
  }
}

void UILaunchPage::StartServices() {
  AdManager::Instance()->Init();
  HalcyTuCache::Instance()->Init();
  mainland::ABTestManager::Instance().Init();
}

Engine::Routine UILaunchPage::LaunchRoutine(Core::Ref<UILaunchPage> page) {
  TLog::Add(LoginPath, "LoginViewBeginLoading");
  // No answer is awaited, so the launch goes on whatever permissions are granted.
  RequestStoragePermissions();
  co_yield CoCheckActivate();
  // Must stay behind the activation wait, so that the services start with a network and a user
  // token at hand.
  StartServices();
  // The page may have been destroyed during the wait. The services have been started by then, but
  // no scene is loaded.
  if (!page) co_return;
  if (page->m_Process) {
    page->m_Process->Owner().SetActive(true);
    page->m_Process->SetValue(0);
  }
  page->m_IsLaunching = true;
  page->mSceneLoadOperation = Engine::SceneManager::LoadSceneAsync(GameScene);
  // Keeps the loaded scene from replacing this page before the bar has filled; EnterRoutine lifts
  // the hold.
  page->mSceneLoadOperation->allowSceneActivation = false;
}

void UILaunchPage::OnFrame() {
  if (!m_IsLaunching || !m_Process) return;
  // The bar follows the clock and not the load: with an mLoadingTime of 2, a frame of 0.02 seconds
  // adds 0.01. One long frame adds at most 1.
  m_Process->SetValue(m_Process->Value() + std::min(Engine::Time::DeltaTime() / mLoadingTime, 1.0f));
  // Both conditions are needed: a quick load waits for the bar, and a full bar waits for the load.
  if (m_Process->Value() >= 0.99f && mSceneLoadOperation && mSceneLoadOperation->Progress() >= 0.9f) {
    // Cleared before entering, so that later frames do not start EnterRoutine again.
    m_IsLaunching = false;
    EnterGame();
  }
}

void UILaunchPage::EnterGame() { StartRoutine(EnterRoutine(Core::Ref<UILaunchPage>(this))); }

Engine::Routine UILaunchPage::EnterRoutine(Core::Ref<UILaunchPage> page) {
  TLog::Add(LoginPath, "LoginViewFinishLoading");
  // Lets the current frame finish, with the bar as just set, before the scene may switch. The page
  // and its operation are tested again after the wait.
  co_yield Engine::WaitForEndOfFrame{};
  if (page && page->mSceneLoadOperation) page->mSceneLoadOperation->allowSceneActivation = true;
}

void UILaunchPage::OnDestroy() {
  TLog::Add(LoginPath, "LoginViewFinishLoading");
  TLog::Add(LoginPath, "OnLoginViewHide", "usedTime", TimeUtil::VessaTime2MS(Engine::Time::GameTimeAsDouble()));
}

void Describe(Core::TypeBuilder<UILaunchPage>& type) {
  type.Name("UILaunchPage")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("m_Process", &UILaunchPage::m_Process)
      .Field("playButton", &UILaunchPage::playButton)
      .Field("firstLaunch", &UILaunchPage::firstLaunch)
      .Field("m_textShenming", &UILaunchPage::m_textShenming)
      .Field("loadingText", &UILaunchPage::loadingText)
      .Field("playText", &UILaunchPage::playText)
      .Field("launchAgreement", &UILaunchPage::launchAgreement)
      .Field("mLoadingTime", &UILaunchPage::mLoadingTime)
      .Field("launchTime", &UILaunchPage::launchTime)
      .Field("policyTextContainerRect", &UILaunchPage::policyTextContainerRect)
      .Method("DoLaunchGame", &UILaunchPage::DoLaunchGame);
}
