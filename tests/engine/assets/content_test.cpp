/*
 * Writes small YAML files into a temporary folder, loads them through the content loader, and
 * checks the objects built or the faults reported. Three reflected component classes stand for
 * game code and log their creation and calls into one shared list. The Content tests follow good
 * files from scene or template to live objects, including references, overrides and bound calls.
 * The ContentFaults tests feed in broken files and compare the start of each message, with its
 * file and line.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "core/maths/color.h"
#include "core/type_builder.h"
#include "engine/assets/content_error.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/event_binding.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/paths.h"

namespace Engine {
namespace {

// The components write here in the order they run, so one comparison covers both which calls were
// made and their sequence. Tests clear it before invoking bindings, to drop the creation entries.
std::vector<std::string> calls;

enum class Drive { Front, Rear, All };
// The names listed here are what a YAML file may write for a Drive, and what the fault for a bad
// value lists.
REFLECT_ENUM(Drive, Front, Rear, All);

class Wheel : public Component {
 public:
  float radius = 0.5f;
  void Spin(int times) { calls.push_back(Owner().name + ".Spin(" + std::to_string(times) + ")"); }
  // The entry shows which wheels were really created, which is how the tests notice that an
  // inactive object is left out.
  void OnCreate() override { calls.push_back(Owner().name + ".create"); }
  REFLECT(Wheel);
};
// The strings given here are the names content files use for the class, its fields and its
// methods. Changing one breaks the YAML below, even if the C++ name stays.
void Describe(TypeBuilder<Wheel>& type) {
  type.Name("Wheel").Base<Component>().Field("radius", &Wheel::radius).Method("Spin", &Wheel::Spin, {"times"});
}

class Horn : public Component {
 public:
  void Honk() { calls.push_back(Owner().name + ".Honk"); }
  REFLECT(Horn);
};
void Describe(TypeBuilder<Horn>& type) { type.Name("Horn").Base<Component>().Method("Honk", &Horn::Honk); }

// The fields cover the different kinds of value a file can set: numbers, an enum, a colour,
// references to an object, a component, an asset and a template, and a list of bound calls.
class Truck : public Component {
 public:
  float speed = 1;
  int wheels = 4;
  Drive drive = Drive::Front;
  Color paint;
  Ref<SceneObject> body;
  Ref<Wheel> frontWheel;
  Ref<TextAsset> table;
  Ref<SceneObject> cargo;
  std::vector<EventBinding> onArrive;
  REFLECT(Truck);
};
void Describe(TypeBuilder<Truck>& type) {
  type.Name("Truck")
      .Base<Component>()
      .Field("speed", &Truck::speed)
      .Field("wheels", &Truck::wheels)
      .Field("drive", &Truck::drive)
      .Field("paint", &Truck::paint)
      .Field("body", &Truck::body)
      .Field("frontWheel", &Truck::frontWheel)
      .Field("table", &Truck::table)
      .Field("cargo", &Truck::cargo)
      .Field("onArrive", &Truck::onArrive);
}

// A wheel with a template of its own; a truck that includes the wheel twice, refers into itself and binds calls;
// a scene that places the truck with overrides and refers into the instance.
const char* const WheelFile = R"(
components:
  - class: Wheel
    radius: 0.5
)";

// References are paths from the truck's root. A path given to a component field finds that
// component on the object, while the longer form names the component outright, with "." for the
// root itself.
const char* const TruckFile = R"(
tag: Vehicle
layer: 3
components:
  - class: Truck
    speed: 4
    drive: Rear
    paint: "#FF8000"
    body: Body
    frontWheel: Body/Front
    table: CSV/Levels
    onArrive:
      - {target: Body/Front, method: Spin, argument: 3}
      - {target: {object: ., component: Horn}, method: Honk}
  - class: Horn
children:
  - name: Body
    position: [0, 0.5, 0]
    children:
      - template: Prefabs/Wheel
        name: Front
        position: [0, 0, 1]
      - template: Prefabs/Wheel
        name: Back
        components:
          - class: Wheel
            radius: 0.75
)";

// Override keys are paths inside the instance. A component of a class already present has its
// fields changed in place, and listed children are added. Watcher refers to Flag, which exists
// only through such an override, so references must be resolved after overrides are applied.
const char* const MainScene = R"(
objects:
  - name: Road
    rotation: [0, 90, 0]
    components:
      - class: Wheel
        enabled: false
  - template: Prefabs/Truck
    name: Red
    position: [5, 0, 0]
    components:
      - class: Truck
        speed: 8
        cargo: {template: Prefabs/Wheel}
    overrides:
      Body/Front:
        active: false
        components:
          - class: Wheel
            radius: 1
      Body:
        children:
          - name: Flag
  - name: Watcher
    components:
      - class: Truck
        body: Red/Body/Flag
        frontWheel: {object: Red/Body/Back}
        onArrive:
          - {target: Red, method: Honk}
)";

class Content : public ::testing::Test {
 protected:
  // Class names in the files are looked up among the registered classes, so registration comes
  // before any load.
  void SetUp() override {
    ComponentClasses::Register<Wheel>();
    ComponentClasses::Register<Horn>();
    ComponentClasses::Register<Truck>();
    Resources::SetRoot(folder.Path());
    folder.Write("Prefabs/Wheel.yaml", WheelFile);
    folder.Write("Prefabs/Truck.yaml", TruckFile);
    folder.Write("CSV/Levels.csv", "ID,Name\n1,Dock\n");
    folder.Write("scenes/Main.yaml", MainScene);
  }

  // A missing path throws with the path as its message, which ends the test there instead of
  // letting a null pointer go further.
  static SceneObject& At(Transform& from, const char* path) {
    Transform* found = from.Find(path);
    if (!found) throw KeyNotFoundError(path);
    return found->Owner();
  }

  Testing::TemporaryFolder folder;
};

TEST_F(Content, SceneWithNestedTemplatesAndOverridesBuildsTheTreeAndValues) {
  // This connects the scene manager to the YAML files. A scene name without a file is then refused
  // with ArgumentError.
  SceneManager::SetSource(ContentLoader::MakeSceneSource());
  EXPECT_THROW(SceneManager::LoadScene("Elsewhere"), ArgumentError);
  Scene& scene = SceneManager::LoadScene("Main");
  // The inactive front wheel was not created; the disabled one was.
  EXPECT_EQ(calls, (std::vector<std::string>{"Road.create", "Back.create"}));

  const std::vector<SceneObject*> roots = scene.RootObjects();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0]->name, "Road");
  EXPECT_NEAR(roots[0]->GetTransform().LocalEulerAngles().y, 90, 1e-3);
  EXPECT_FALSE(roots[0]->GetComponent<Wheel>()->Enabled());
  SceneObject& red = *roots[1];
  EXPECT_EQ(red.name, "Red");
  EXPECT_EQ(red.tag, "Vehicle");
  EXPECT_EQ(red.Layer(), 3);
  EXPECT_EQ(red.GetTransform().LocalPosition(), (Vector3{5, 0, 0}));
  Transform& t = red.GetTransform();
  ASSERT_EQ(t.ChildCount(), 1);
  EXPECT_EQ(At(t, "Body").GetTransform().ChildCount(), 3);  // Front, Back and the added Flag
  SceneObject& front = At(t, "Body/Front");
  SceneObject& back = At(t, "Body/Back");
  EXPECT_FALSE(front.ActiveSelf());
  EXPECT_EQ(front.GetTransform().LocalPosition(), (Vector3{0, 0, 1}));
  EXPECT_FLOAT_EQ(front.GetComponent<Wheel>()->radius, 1);
  EXPECT_FLOAT_EQ(back.GetComponent<Wheel>()->radius, 0.75f);
  EXPECT_EQ(front.GetComponents<Wheel>().size(), 1u);  // overridden, not added

  const Truck& truck = *red.GetComponent<Truck>();
  // The values come from three levels: speed 8 from the scene over the template's 4, wheels 4 from
  // the C++ default, and Rear from the template.
  EXPECT_FLOAT_EQ(truck.speed, 8);
  EXPECT_EQ(truck.wheels, 4);
  EXPECT_EQ(truck.drive, Drive::Rear);
  // The green part of "#FF8000" is hex 80, which is 128 of 255. No alpha is written, so it is 1.
  EXPECT_FLOAT_EQ(truck.paint.g, 128 / 255.f);
  EXPECT_FLOAT_EQ(truck.paint.a, 1);
  EXPECT_EQ(truck.body.Get(), &At(t, "Body"));
  EXPECT_EQ(truck.frontWheel.Get(), front.GetComponent<Wheel>());
  EXPECT_EQ(truck.table, Resources::Load<TextAsset>("CSV/Levels"));
  EXPECT_EQ(truck.table->text, "ID,Name\n1,Dock\n");
  ASSERT_TRUE(truck.cargo);
  // The cargo is the template's own root, which lives in the separate scene for templates. No copy
  // of it is placed in the loaded scene.
  EXPECT_EQ(&truck.cargo->GetScene(), &Scene::Templates());
  EXPECT_EQ(truck.cargo.Get(), Resources::Load<Template>("Prefabs/Wheel")->Root());

  const Truck& watcher = *roots[2]->GetComponent<Truck>();
  EXPECT_EQ(watcher.body.Get(), &At(t, "Body/Flag"));
  EXPECT_EQ(watcher.frontWheel.Get(), back.GetComponent<Wheel>());

  calls.clear();
  Invoke(truck.onArrive);
  Invoke(watcher.onArrive);
  // Watcher names only the object Red, and Honk is found on its Horn component.
  EXPECT_EQ(calls, (std::vector<std::string>{"Front.Spin(3)", "Red.Honk", "Red.Honk"}));
}

TEST_F(Content, SceneIsCheckedOnAWorkerAndBuiltOnTheMainThread) {
  // Preparing runs on another thread and yields an opaque result, and get() waits for it. Scene
  // objects are made only afterwards, by BuildScene on this thread.
  std::shared_ptr<void> prepared = std::async(std::launch::async, ContentLoader::PrepareScene, "Main").get();
  Scene& scene = Scene::CreateLoaded("Main");
  // BeginBuild holds back creation calls until Awaken, so that no component wakes while objects it
  // may refer to are still missing.
  scene.BeginBuild();
  ContentLoader::BuildScene(scene, prepared);
  EXPECT_TRUE(calls.empty());  // nothing wakes before the whole scene is built
  scene.Awaken();
  EXPECT_EQ(scene.RootCount(), 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"Road.create", "Back.create"}));
}

TEST_F(Content, InstantiatedTemplateRemapsItsInnerReferencesAndBindings) {
  Ref<Template> truckTemplate = Resources::Load<Template>("Prefabs/Truck");
  ASSERT_TRUE(truckTemplate);
  // A second load gives the same template, not a new one.
  EXPECT_EQ(truckTemplate, Resources::Load<Template>("Prefabs/Truck"));
  SceneObject& source = *truckTemplate->Root();
  EXPECT_EQ(source.name, "Truck");
  EXPECT_EQ(&source.GetScene(), &Scene::Templates());

  SceneObject& copy = Instantiate(source);
  Transform& t = copy.GetTransform();
  const Truck& truck = *copy.GetComponent<Truck>();
  // References that pointed inside the template now point to the matching parts of the copy. Had
  // they been copied as they were, the copy would act on the template's objects.
  EXPECT_EQ(truck.body.Get(), &At(t, "Body"));
  EXPECT_EQ(truck.frontWheel.Get(), At(t, "Body/Front").GetComponent<Wheel>());
  EXPECT_EQ(truck.table, source.GetComponent<Truck>()->table);  // assets are shared
  ASSERT_EQ(truck.onArrive.size(), 2u);
  EXPECT_EQ(truck.onArrive[0].target.Get(), &At(t, "Body/Front"));
  EXPECT_EQ(truck.onArrive[1].target.Get(), copy.GetComponent<Horn>());

  calls.clear();
  Invoke(truck.onArrive);
  // The root took its name from the file, and the copy adds "(Clone)", which shows that Honk ran
  // on the copy.
  EXPECT_EQ(calls, (std::vector<std::string>{"Front.Spin(3)", "Truck(Clone).Honk"}));
}

// Each fault names its file and line.
TEST(ContentFaults, EachFaultGivesItsFileAndLine) {
  ComponentClasses::Register<Wheel>();
  ComponentClasses::Register<Truck>();
  struct Case {
    const char* name;
    const char* scene;
    const char* expected;  // the line's start; the message follows
  } cases[] = {
      {"unknown class", "objects:\n  - components:\n      - class: Nope\n", "scenes/S.yaml:3: unknown class 'Nope'"},
      {"unknown field", "objects:\n  - components:\n      - class: Wheel\n        size: 2\n",
       "scenes/S.yaml:4: the class Wheel has no field 'size'"},
      {"unknown key", "objects:\n  - name: A\n    colour: red\n", "scenes/S.yaml:3: unknown key 'colour'"},
      {"wrong type", "objects:\n  - components:\n      - class: Wheel\n        radius: [1, 2]\n",
       "scenes/S.yaml:4: expected a number, not a list"},
      {"bad number", "objects:\n  - components:\n      - class: Truck\n        wheels: 4.5\n",
       "scenes/S.yaml:4: '4.5' is not a whole number"},
      {"out of range", "objects:\n  - components:\n      - class: Truck\n        wheels: 9999999999\n",
       "scenes/S.yaml:4: '9999999999' is out of range for Int32"},
      {"bad enum", "objects:\n  - components:\n      - class: Truck\n        drive: Sideways\n",
       "scenes/S.yaml:4: 'Sideways' is not a member of Drive (Front, Rear, All)"},
      {"bad layer", "objects:\n  - layer: 40\n", "scenes/S.yaml:2: a layer is 0 to 31"},
      {"unknown object", "objects:\n  - components:\n      - class: Truck\n        body: Nowhere\n",
       "scenes/S.yaml:4: there is no object 'Nowhere' in this scene"},
      {"missing component", "objects:\n  - name: A\n  - components:\n      - class: Truck\n        frontWheel: A\n",
       "scenes/S.yaml:5: the object 'A' has no Wheel"},
      {"missing asset", "objects:\n  - components:\n      - class: Truck\n        table: CSV/None\n",
       "scenes/S.yaml:4: there is no TextAsset 'CSV/None'"},
      {"missing method",
       "objects:\n  - name: A\n    components:\n      - class: Truck\n        onArrive:\n"
       "          - {target: A, method: Fly}\n",
       "scenes/S.yaml:6: no method 'Fly' in Transform, Truck"},
      {"missing template", "objects:\n  - template: Prefabs/None\n", "scenes/S.yaml:2: there is no template"},
      {"bad override path", "objects:\n  - template: Prefabs/A\n    overrides:\n      Nope: {active: false}\n",
       "scenes/S.yaml:4: there is no object 'Nope' in this template instance"},
      {"include cycle", "objects:\n  - template: Prefabs/Loop\n",
       "Prefabs/Loop.yaml:1: the template 'Prefabs/A' includes itself: Prefabs/A -> Prefabs/Loop -> Prefabs/A"},
      {"syntax", "objects:\n  - [1, 2\n", "scenes/S.yaml:3: end of sequence flow not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TemporaryFolder folder;
    Resources::SetRoot(folder.Path());
    // Loop includes A in every case, which is valid while A is a plain object. Only the cycle case
    // makes A include Loop in turn.
    folder.Write("Prefabs/A.yaml", std::string(c.name) == "include cycle" ? "template: Prefabs/Loop\n" : "name: A\n");
    folder.Write("Prefabs/Loop.yaml", "template: Prefabs/A\n");
    folder.Write("scenes/S.yaml", c.scene);
    const std::vector<std::string> faults = ContentLoader::Check();
    ASSERT_FALSE(faults.empty());
    bool found = false;
    // Only the start is compared, so a message may go on with further detail.
    for (const std::string& fault : faults) found = found || fault.starts_with(c.expected);
    EXPECT_TRUE(found) << "got: " << faults.front();
    // A cycle can be reported from more than one of the files in it, so the exact count and the
    // single-scene check apply to the other cases only.
    if (std::string(c.name) != "include cycle") {
      EXPECT_EQ(faults.size(), 1u) << faults.back();
      try {
        // Preparing the scene directly must fail on the same fault, this time as an exception that
        // carries the file and a column counted from 1.
        ContentLoader::PrepareScene("S");
        ADD_FAILURE() << "no error";
      } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "scenes/S.yaml");
        EXPECT_GT(error.Column(), 0);
      }
    }
  }
}

TEST(ContentFaults, CheckFindsFaultsInSettingsAndTemplatesAndPassesGoodContent) {
  ComponentClasses::Register<Wheel>();
  Testing::TemporaryFolder folder;
  Resources::SetRoot(folder.Path());
  folder.Write("Prefabs/Wheel.yaml", WheelFile);
  folder.Write("scenes/Good.yaml", "objects:\n  - template: Prefabs/Wheel\n");
  EXPECT_EQ(ContentLoader::Check(), std::vector<std::string>{});
  folder.Write("Prefabs/Bad.yaml", "components:\n  - class: Wheel\n    radius: far\n");
  folder.Write("Setting/Odd.yaml", "class: Nothing\n");
  // One check reports the faults of both files, so the first does not hide the second. The good
  // scene and template add nothing to the list.
  EXPECT_EQ(ContentLoader::Check(), (std::vector<std::string>{"Prefabs/Bad.yaml:3: 'far' is not a number",
                                                              "Setting/Odd.yaml:1: unknown class 'Nothing'"}));
  EXPECT_THROW(Resources::Load<Template>("Prefabs/Bad"), ContentError);
  // A load that fails midway must clear away whatever it had already built in the template scene.
  EXPECT_EQ(Scene::Templates().RootCount(), 0);  // nothing is left of a template that failed
}

}  // namespace
}  // namespace Engine
