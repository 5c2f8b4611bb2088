/*
 * Runs the start-up steps in a fixed order: storage, scene source, screen size, early hooks,
 * services, then the scene and the late hooks.
 */
#include "play/game_start.h"

#include "ads/ad_manager.h"
#include "ads/halcy_tu_cache.h"
#include "engine/assets/content_loader.h"
#include "engine/render/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/data_folder.h"
#include "sdk/abtest/mainland_ab_test_manager.h"

namespace Play {

bool StartGame(const GameStart& start) {
  Engine::DataFolder::Open();
  if (start.prepareProfile) start.prepareProfile();
  Engine::SceneManager::SetSource(Engine::ContentLoader::MakeSceneSource());
  // Tested before the hooks and services, so a false return has started none of them, though the
  // data folder is open and prepareProfile has run.
  if (!Engine::ContentLoader::SceneExists("Main")) return false;
  Engine::Display::SetScreenSize(start.screenWidth, start.screenHeight);
  Engine::Startup::Run(Engine::Startup::When::BeforeFirstScene);
  AdManager::Instance()->Init();
  HalcyTuCache::Instance()->Init();
  mainland::ABTestManager::Instance().Init();
  Engine::SceneManager::LoadScene("Main");
  Engine::Startup::Run(Engine::Startup::When::AfterFirstScene);
  return true;
}

}  // namespace Play
