#pragma once

// Pictures of the game's screens: an engine with an off-screen view of 540 x 960 over the shipped content, an island
// behind the interface as the game shows it. Pictures
// go to the build folder (ui/<name>.png), to be looked at.
//
// The interface is the game scene's own, UI/UIRoot.

#include <filesystem>
#include <string>

#include "core/maths/vector3.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/game_types.h"
#include "game/save/save_manager.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "tween/register_types.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/ui_game.h"

namespace Testing {

class ScreenFixture {
 public:
  explicit ScreenFixture(bool screen = true) {
    Zyn::Runtime::RegisterTypes();
    Zyn::Movrakit::RegisterTypes();
    RegisterGameTypes();
    if (screen) engine.OpenScreen(540, 960);
    Engine::Resources::SetRoot(SourcePath("content"));
  }

  /// The island with its dock, stations, trees, rubbish and the sweeper, seen from the game's camera.
  void Backdrop() {
    Engine::RenderSettings::Reset();
    Engine::RenderSettings::fog = true;
    Engine::RenderSettings::fogStartDistance = 50;
    Engine::RenderSettings::fogEndDistance = 150;
    Engine::SceneObject& sea = Engine::SceneObject::Create("Sea");
    sea.GetTransform().SetPosition({0, -0.6f, 0});
    sea.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::Resources::Load<Engine::Mesh>("Models/Sea"));
    sea.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
        Engine::Resources::Load<Engine::Material>("Materials/Water"));
    Prop("Props/Island", {0, -0.9f, 4});
    Prop("Props/Dock", {0, -0.2f, -21});
    Prop("Props/Bin", {-6, 0, -19});
    Prop("Props/Booth", {7, 0, -19});
    for (const Core::Vector3 at : {Core::Vector3{-13, 0.3f, 20}, {12, 0.3f, 22}, {-14, 0.3f, 2}, {13, 0.3f, 6}}) {
      Prop("Props/Tree", at);
    }
    const char* pieces[] = {"Props/Can", "Props/Bottle", "Props/Box", "Props/Leaf", "Props/Tyre"};
    uint32_t seed = 7;
    auto random = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < 160; ++i) {
      const Core::Vector3 at{random() * 24 - 12, 0.5f, random() * 24 + 2};
      if (at.x > -3 && at.x < 3 && at.z < 12) continue;  // the trail already swept
      Prop(pieces[i % 5], at, {random() * 20, random() * 360, random() * 20});
    }
    Prop("Props/Sweeper", {0, 0.2f, 6}, {0, 10, 0});
    Engine::SceneObject& sun = Engine::SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, -35, 0});
    Engine::Light& light = sun.AddComponent<Engine::Light>();
    light.color = {1, 0.96f, 0.88f, 1};
    light.intensity = 0.9f;
    light.shadowStrength = 0.8f;
    Engine::SceneObject& view = Engine::SceneObject::Create("Main Camera");
    view.tag = "MainCamera";
    view.GetTransform().SetPosition({0, 40, -40});
    view.GetTransform().SetEulerAngles({45, 0, 0});
    Engine::Camera& camera = view.AddComponent<Engine::Camera>();
    camera.fieldOfView = 55;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.55f, 0.82f, 0.95f, 1};
  }

  /// The game scene's interface, with every window below its controller.
  static Engine::SceneObject& Interface() {
    const Core::Ref<Engine::Template> found = Engine::Resources::Load<Engine::Template>("UI/UIRoot");
    return Engine::Instantiate(*Core::Require(found.Get()).Root());
  }

  /// The player's profile holding these coins and diamonds, on this level.
  static SaveManager& Profile(int coin, int diamond, int level) {
    SaveManager& save = Engine::SceneObject::Create("Profile").AddComponent<SaveManager>();
    save.Coin.SetValue(coin);
    save.Diamond.SetValue(diamond);
    save.LevelIndex.SetValue(level);
    return save;
  }

  /// The interface over the island, one frame in; with `hud`, the heads-up display is shown and has had a frame.
  void Island(bool hud) {
    Backdrop();
    Interface();
    engine.Frames(1);
    if (!hud) return;
    UIController::Ins->ShowWindow<UIGame>();
    engine.Frames(1);
  }

  void Save(const std::string& name) {
    std::filesystem::create_directories(BuildPath("ui"));
    engine.SaveFrame(BuildPath("ui/" + name + ".png"));
  }

  TestEngine engine;

 private:
  static void Prop(const std::string& path, Core::Vector3 position, Core::Vector3 euler = {}) {
    const Core::Ref<Engine::Template> found = Engine::Resources::Load<Engine::Template>(path);
    if (!found) return;
    Engine::SceneObject& object = Engine::Instantiate(*found->Root());
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
  }
};

}  // namespace Testing
