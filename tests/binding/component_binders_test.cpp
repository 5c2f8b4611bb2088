// Component binders on real widgets: a scene written as content whose widgets follow one value both ways, and the
// binders' own rules.
#include <gtest/gtest.h>

#include <string>

#include "binding/bind_updater.h"
#include "binding/component_binders.h"
#include "binding/register_binding_types.h"
#include "binding/varnel.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"
#include "support/engine_fixture.h"

namespace Sample {

class Settings : public Engine::Behaviour {
 public:
  float Volume = 0.75f;
  REFLECT(Settings);
};
// The names given here are the ones OptionsScene uses in `class: Settings` and `Property: Volume`,
// so they have to be changed together.
void Describe(Core::TypeBuilder<Settings>& type) {
  type.Name("Settings", "Sample").Base<Engine::Behaviour>().Field("Volume", &Settings::Volume);
}

}  // namespace Sample

namespace Zyn::DataBinding {
namespace {

using Engine::SceneObject;

// Two keys are in play. The slider, the entry, the formatted text and the settings object share
// `volume`; the toggle and the badge share `muted`. Binders marked Both can start a change as well
// as receive one, while Shown and Badge set no direction and are only checked as receivers. The
// object names form the paths the tests look up, such as Canvas/Entry.
constexpr const char* OptionsScene = R"(objects:
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
      - class: CanvasScaler
    children:
      - name: Volume
        components:
          - class: RectTransform
            anchoredPosition: [0, 400]
            sizeDelta: [600, 80]
          - class: Slider
          - class: SliderBinder
            Key: volume
            Direction: Both
      - name: Entry
        components:
          - class: RectTransform
          - class: InputField
          - class: InputFieldBinder
            Key: volume
            Direction: Both
      - name: Shown
        components:
          - class: RectTransform
          - class: Text
          - class: TextFormatValueBinder
            Key: volume
            Text: "{0:F2}"
      - name: Mute
        components:
          - class: RectTransform
            anchoredPosition: [0, -300]
            sizeDelta: [200, 200]
          - class: Image
          - class: Toggle
          - class: ToggleBinder
            Key: muted
            Direction: Both
      - name: Badge
        components:
          - class: RectTransform
          - class: Text
          - class: TextBinder
            Key: muted
      - name: Holder
        components:
          - class: Settings
          - class: PropertyBinder
            Target: {object: Canvas/Holder, component: Settings}
            Property: Volume
            Key: volume
            Direction: Both
)";

// Looks objects up by path at each call and caches nothing, so a path whose object is gone raises
// KeyNotFoundError instead of giving back an old reference.
struct OptionsPanel {
  Engine::Scene* scene = nullptr;
  SceneObject& At(const char* path) const {
    SceneObject* found = SceneObject::Find(path);
    if (!found) throw Core::KeyNotFoundError(path);
    return *found;
  }
  // The object at the path must carry a T, since the component pointer is dereferenced without a
  // check.
  template <class T>
  T& Get(const char* path) const {
    return *At(path).GetComponent<T>();
  }
};

// The order matters: component classes are registered, the content root is set and the scene text
// is written before LoadScene asks the scene source for "Options". The engine is passed in because
// the scene lives in its data folder and has to outlast the returned panel.
OptionsPanel LoadPanel(Testing::TestEngine& engine) {
  Engine::RegisterUiTypes();
  RegisterBindingTypes();
  Engine::ComponentClasses::Register<Sample::Settings>();
  Engine::Resources::SetRoot(engine.DataFolder().Path());
  engine.DataFolder().Write("scenes/Options.yaml", OptionsScene);
  Engine::SceneManager::SetSource(Engine::ContentLoader::MakeSceneSource());
  Engine::Startup::Run(Engine::Startup::When::BeforeFirstScene);
  OptionsPanel panel;
  panel.scene = &Engine::SceneManager::LoadScene("Options");
  engine.Frames(1);
  return panel;
}

TEST(ComponentBinders, AuthoredWidgetsFollowOneValueInBothDirections) {
  Testing::TestEngine engine;
  const OptionsPanel panel = LoadPanel(engine);
  auto& slider = panel.Get<Engine::Slider>("Canvas/Volume");
  auto& entry = panel.Get<Engine::InputField>("Canvas/Entry");
  auto& shown = panel.Get<Engine::Text>("Canvas/Shown");
  auto& settings = panel.Get<Sample::Settings>("Canvas/Holder");

  // At activation the settings' value went out to every widget of the key.
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_EQ(entry.GetText(), "0.75");
  EXPECT_EQ(shown.GetText(), "0.75");

  slider.SetValue(0.5f);  // as a drag does: the binder is told at once, not at the next frame
  // The same 0.5 gives two texts: the entry receives the plain conversion "0.5", while Shown
  // applies its "{0:F2}" and gets "0.50". No frame runs between SetValue and these checks, so a
  // change that waited for a poll would fail here.
  EXPECT_EQ(entry.GetText(), "0.5");
  EXPECT_EQ(shown.GetText(), "0.50");
  EXPECT_FLOAT_EQ(settings.Volume, 0.5f);

  // Typed text takes the opposite route: "0.25" is converted to a float for the slider and the
  // settings field, again without a frame in between.
  entry.SetText("0.25");
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  EXPECT_EQ(shown.GetText(), "0.25");
  EXPECT_FLOAT_EQ(settings.Volume, 0.25f);

  settings.Volume = 1;  // a polled member goes out at the next frame
  engine.Frames(1);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  EXPECT_EQ(entry.GetText(), "1");
  EXPECT_EQ(shown.GetText(), "1.00");

  // A tap flips the toggle (on by default), and the badge bound to its key follows.
  EXPECT_EQ(panel.Get<Engine::Text>("Canvas/Badge").GetText(), "True");
  // The point is Mute's anchored position counted from (540, 960): x is 540 + 0 and y is 960 - 300
  // = 660. Moving Mute in OptionsScene means changing this point too.
  Engine::Input::Tap({540, 960 - 300});
  engine.Frames(2);
  EXPECT_FALSE(panel.Get<Engine::Toggle>("Canvas/Mute").IsOn());
  EXPECT_EQ(panel.Get<Engine::Text>("Canvas/Badge").GetText(), "False");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Destroys a widget's object, then a lone component, then the whole canvas, with frames after each
// so that binders still polled get the chance to meet what is gone.
TEST(ComponentBinders, DestroyingEitherEndWhileBoundIsHarmless) {
  Testing::TestEngine engine;
  const OptionsPanel panel = LoadPanel(engine);
  auto& entry = panel.Get<Engine::InputField>("Canvas/Entry");
  auto& settings = panel.Get<Sample::Settings>("Canvas/Holder");
  Engine::Destroy(panel.At("Canvas/Volume"));  // a source and destination
  engine.Frames(1);
  // The entry outlives the slider it shared the key with, so its change must still reach the
  // remaining destinations.
  entry.SetText("0.4");
  EXPECT_FLOAT_EQ(settings.Volume, 0.4f);
  // Holder and its PropertyBinder stay in the scene with direction Both, so the binder is still
  // polled and still written although its target no longer exists.
  Engine::Destroy(panel.Get<Sample::Settings>("Canvas/Holder"));  // the member's owner, its binder left behind
  engine.Frames(2);
  entry.SetText("0.3");
  EXPECT_EQ(panel.Get<Engine::Text>("Canvas/Shown").GetText(), "0.30");
  Engine::Destroy(panel.At("Canvas"));
  engine.Frames(2);
  // A binder that stumbles over a destroyed object need not change any value checked above, so the
  // error count is checked as well.
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(ComponentBinders, SettingsRulesOfTheComponentBinders) {
  Testing::TestEngine engine;
  Engine::RegisterUiTypes();
  RegisterBindingTypes();
  SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>("label");
  // The object stays inactive while components are added and set up, because the binder takes its
  // settings at the first activation. On an active object that would happen before Key is
  // assigned.
  object.SetActive(false);
  auto& text = object.AddComponent<Engine::Text>();
  // Gives the clearing something to remove; a Text that was empty from the start would pass the
  // check below without being written.
  text.SetText("stale");
  auto& label = object.AddComponent<TextBinder>();
  label.Key = "none";
  object.SetActive(true);
  // The label found its Text, and with no source of its key was cleared.
  EXPECT_EQ(label.Target.Get(), &text);
  EXPECT_EQ(text.GetText(), "");

  SceneObject& other = SceneObject::CreateWith<Engine::RectTransform>("ratio");
  other.SetActive(false);
  auto& ratioText = other.AddComponent<Engine::Text>();
  auto& format = other.AddComponent<TextFormatValueBinder>();
  format.Key = "ratio";
  auto& property = other.AddComponent<PropertyBinder>();
  // Text has no member of this name. The binder still shares the key "ratio" in both directions,
  // so it is written 2.5 and polled like any other, and must neither disturb the key nor log an
  // error.
  property.Property = "nothing";
  property.Target = Core::Ref<Engine::Component>(&ratioText);
  property.Key = "ratio";
  property.Direction = DataDirection::Both;
  other.SetActive(true);

  float ratio = 2.5f;
  auto source = Varnel::BindSource<float>("ratio", Core::Delegate<float()>([&] { return ratio; }));
  engine.Frames(1);
  // No format was set on this binder, so the two decimals come from its default.
  EXPECT_EQ(ratioText.GetText(), "2.50");
  EXPECT_EQ(format.DataBinder->Value(), 2.5f);  // not read back from the label
  // Overwriting the label does not disturb the binder's value: it keeps the number it was given
  // and does not parse it back from the text.
  ratioText.SetText("other");
  EXPECT_EQ(format.DataBinder->Value(), 2.5f);
  EXPECT_FALSE(property.DataBinder->Value().HasValue());  // a member that does not exist

  // Settings changed after the first activation do not reach the runtime binder.
  label.Key = "ratio";
  // Switching the object off and on is the moment at which new settings could be picked up, yet
  // the runtime binder keeps the key "none" from its first activation.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(label.DataBinder->Key, "none");
  // The delegate reads `ratio` by reference, so the source is unbound before that local goes out
  // of scope.
  source->UnBind();
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(ComponentBinders, ATextBinderPollsAtItsUpdateType) {
  Testing::TestEngine engine;
  Engine::RegisterUiTypes();
  SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>("label");
  object.SetActive(false);
  auto& text = object.AddComponent<Engine::Text>();
  auto& binder = object.AddComponent<TextBinder>();
  binder.Key = "late";
  binder.Direction = DataDirection::Source;
  binder.UpdateType = UpdateType::LateFrame;
  object.SetActive(true);
  std::string seen;
  auto watch = Varnel::BindTarget<std::string>("late", Core::ActionOf<std::string>([&](std::string t) { seen = t; }));
  engine.Frames(1);
  text.SetText("late");
  // The two polls are called by hand so that they can be told apart. The frame poll comes first
  // and must leave `seen` empty; in the reverse order the late poll would already have delivered
  // the text.
  BindUpdater::Ins().OnFrame();
  EXPECT_EQ(seen, "");
  BindUpdater::Ins().OnLateFrame();
  EXPECT_EQ(seen, "late");
  watch->UnBind();
}

// A dropdown's option list as a source goes out by list instance: a list that the widget puts in place is seen at
// the next poll, an edit of the current list in place is not.
TEST(ComponentBinders, ADropdownListSourceSeesANewListButNotAnEditInPlace) {
  Testing::TestEngine engine;
  Engine::RegisterUiTypes();
  RegisterBindingTypes();
  SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>("choices");
  object.SetActive(false);
  auto& dropdown = object.AddComponent<Engine::Dropdown>();
  // These options are in place before activation, so they belong to the list instance that the
  // first polls see.
  dropdown.AddOptions({"a", "b"});
  auto& binder = object.AddComponent<DropdownListBinder>();
  binder.Key = "choices";
  binder.Direction = DataDirection::Source;
  object.SetActive(true);
  using Options = RuntimeDropdownListBinder::Options;
  int seen = 0;
  std::string texts;
  auto watch = Varnel::BindTarget<std::shared_ptr<Options>>(
      "choices", Core::ActionOf<std::shared_ptr<Options>>([&](std::shared_ptr<Options> list) {
        // Counts every delivery, including one that carries no list, so a repeated broadcast of
        // the same list shows up.
        ++seen;
        texts.clear();
        if (list) {
          for (const Engine::DropdownOption& option : *list) texts += option.text;
        }
      }));
  engine.Frames(2);
  // Taken after the first polls, so the checks below depend only on what later edits cause, not on
  // how many deliveries binding itself brings.
  const int before = seen;
  // Both ways of adding an option change the list the dropdown already holds. The pointer stays
  // the same and the poll sees no change, even though the contents grew from two options to four.
  dropdown.options.push_back({"c", nullptr});
  dropdown.AddOptions({"d"});
  engine.Frames(2);
  EXPECT_EQ(seen, before) << "an edit in place";
  // Puts another list in place, so the pointer differs and one delivery follows with "x" and "y".
  // The two further frames below check that the same instance is not sent again.
  dropdown.SetOptions({{"x", nullptr}, {"y", nullptr}});
  engine.Frames(2);
  EXPECT_EQ(seen, before + 1) << "a new list";
  EXPECT_EQ(texts, "xy");
  engine.Frames(2);
  EXPECT_EQ(seen, before + 1) << "once";
  watch->UnBind();
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::DataBinding
