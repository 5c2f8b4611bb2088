// Loading scenes from a source that builds them in code.
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/frames.h"

namespace Engine {
namespace {

using Testing::Frames;

// The first comparison below reads it without clearing it, so the tests depend on starting with an
// empty journal.
std::vector<std::string> journal;

class SceneProbe : public Component {
 public:
  void OnCreate() override { journal.push_back(Owner().name + " create"); }
  void OnDisable() override { journal.push_back(Owner().name + " disable"); }
  void OnDestroy() override { journal.push_back(Owner().name + " destroy"); }
  REFLECT(SceneProbe);
};
void Describe(TypeBuilder<SceneProbe>& type) { type.Name("SceneProbe").Base<Component>(); }

// Scenes "menu" and "level", each a root with a child, both with probes.
SceneSource CodeScenes() {
  SceneSource source;
  source.exists = [](std::string_view name) { return name == "menu" || name == "level"; };
  // What is returned here reaches build as an untyped pointer. The two must agree on the type
  // behind it, a std::string, because the cast in build does not check it.
  source.prepare = [](std::string_view name) -> std::shared_ptr<void> {
    journal.push_back("prepare " + std::string(name));
    return std::make_shared<std::string>(name);
  };
  source.build = [](Scene& scene, const std::shared_ptr<void>& prepared) {
    const std::string name = *std::static_pointer_cast<std::string>(prepared);
    // The scene is passed explicitly because the one being built need not be the active one, as in
    // an additive load.
    SceneObject& root = SceneObject::Create(name, &scene);
    root.AddComponent<SceneProbe>();
    SceneObject& child = SceneObject::Create(name + "/child", &scene);
    child.GetTransform().SetParent(&root.GetTransform());
    child.AddComponent<SceneProbe>();
  };
  return source;
}

TEST(SceneManager, ASingleLoadReplacesTheLoadedScenesAndAnAdditiveOneAddsOne) {
  SceneManager::SetSource(CodeScenes());
  std::vector<std::string> loaded;
  SceneManager::SceneLoaded().push_back([&loaded](Scene& scene) { loaded.push_back(*scene.Name()); });
  Scene& menu = SceneManager::LoadScene("menu");
  SceneObject& kept = SceneObject::Create("kept");
  kept.AddComponent<SceneProbe>();
  // Takes the object out of the scene's fate: the next single load destroys the menu but leaves
  // this one alone.
  KeepAcrossScenes(kept);
  EXPECT_EQ(&SceneManager::ActiveScene(), &menu);
  EXPECT_EQ(journal, (std::vector<std::string>{"prepare menu", "menu create", "menu/child create", "kept create"}));

  journal.clear();
  Scene& level = SceneManager::LoadScene("level");
  // The new scene is prepared while the old one still stands, and built only after that one is
  // gone. Within the old scene, the root and its child are both disabled before either is
  // destroyed.
  EXPECT_EQ(journal, (std::vector<std::string>{"prepare level", "menu disable", "menu/child disable", "menu destroy",
                                               "menu/child destroy", "level create", "level/child create"}));
  EXPECT_EQ(SceneManager::LoadedScenes(), (std::vector<Scene*>{&level}));
  EXPECT_EQ(&SceneManager::ActiveScene(), &level);
  EXPECT_NE(SceneObject::Find("kept"), nullptr);

  Scene& extra = SceneManager::LoadScene("menu", LoadMode::Additive);
  EXPECT_EQ(SceneManager::LoadedScenes(), (std::vector<Scene*>{&level, &extra}));
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(&SceneManager::ActiveScene(), &level);
  EXPECT_EQ(SceneManager::GetSceneByName("menu"), &extra);
  EXPECT_EQ(loaded, (std::vector<std::string>{"menu", "level", "menu"}));

  // An unknown name is refused before anything is unloaded, so both scenes are still there
  // afterwards.
  EXPECT_THROW(SceneManager::LoadScene("missing"), ArgumentError);
  EXPECT_EQ(SceneManager::LoadedScenes().size(), 2u);
  SceneManager::UnloadScene(extra);
  EXPECT_EQ(SceneManager::GetSceneByName("menu"), nullptr);

  journal.clear();
  // Unlike a single load, this also takes the kept object, after the scenes' own objects.
  SceneManager::UnloadAll();
  EXPECT_EQ(journal, (std::vector<std::string>{"level disable", "level/child disable", "level destroy",
                                               "level/child destroy", "kept disable", "kept destroy"}));
}

TEST(SceneManager, ABackgroundLoadBecomesActiveInALaterFrameAndWaitsWhileHeld) {
  SceneManager::SetSource(CodeScenes());
  SceneManager::LoadScene("menu");
  const std::shared_ptr<SceneLoad> load = SceneManager::LoadSceneAsync("level");
  int completed = 0;
  load->completed = [&completed] { ++completed; };
  // Set before any frame runs, since the load could otherwise become active during the three
  // frames below.
  load->allowSceneActivation = false;
  EXPECT_EQ(load->Progress(), 0);

  Frames(3);
  // A load held back from activation stays at 0.9. The last tenth stands for the activation, so
  // the old scene is still loaded here.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_NE(SceneManager::GetSceneByName("menu"), nullptr);

  load->allowSceneActivation = true;
  // One frame after the hold is lifted is enough to swap the scenes and call completed.
  Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(load->Progress(), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(*SceneManager::ActiveScene().Name(), "level");
  EXPECT_EQ(SceneManager::GetSceneByName("menu"), nullptr);
  // Further frames must not report the same load again.
  Frames(2);
  EXPECT_EQ(completed, 1);

  EXPECT_THROW(SceneManager::LoadSceneAsync("missing"), ArgumentError);
}

TEST(SceneManager, LoadingWithoutASourceFails) { EXPECT_THROW(SceneManager::LoadScene("menu"), InvalidOperationError); }

TEST(Startup, HooksRunOnceInRegistrationOrderAroundTheFirstScene) {
  Testing::LoggedErrors errors;
  using Startup::When;
  // Registered first, yet it waits for its own moment: the run for BeforeFirstScene passes it by.
  Startup::Register(
      When::AfterFirstScene, +[] { journal.push_back("after"); });
  Startup::Register(
      When::BeforeFirstScene, +[] {
        journal.push_back("before 1");
        // Adds a hook to the list that is being run, then throws. The new hook still runs in the
        // same pass, after those registered earlier, and the error is logged without stopping the
        // rest.
        Startup::Register(
            When::BeforeFirstScene, +[] { journal.push_back("registered by a hook"); });
        throw InvalidOperationError("a failing hook");
      });
  Startup::Register(
      When::BeforeFirstScene, +[] { journal.push_back("before 2"); });
  Startup::Run(When::BeforeFirstScene);
  EXPECT_EQ(journal, (std::vector<std::string>{"before 1", "before 2", "registered by a hook"}));
  EXPECT_EQ(errors.Count(), 1);
  // Hooks that have run are not run again, so this adds nothing: three notes from before the scene
  // and one from after make four.
  Startup::Run(When::BeforeFirstScene);
  Startup::Run(When::AfterFirstScene);
  EXPECT_EQ(journal.back(), "after");
  EXPECT_EQ(journal.size(), 4u);
}

}  // namespace
}  // namespace Engine
