// Interface objects written as content: rect transforms, graphics and widgets by their names, with authored calls.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using namespace UiTest;

// The receiver of the authored click: it sits on the panel's root, so each copy of the panel has
// its own coin count to compare.
class Wallet : public Behaviour {
 public:
  int coins = 0;
  void Add(int amount) { coins += amount; }
  REFLECT(Wallet);
};

// The names given here are the ones the YAML uses: "Wallet" as a class and as a call's target
// component, "Add" as the method.
void Describe(TypeBuilder<Wallet>& type) {
  type.Name("Wallet").Base<Behaviour>().Field("coins", &Wallet::coins).Method("Add", &Wallet::Add, {"amount"});
}

// The button's call targets object ".", which stands for the panel's root and not for Buy: Wallet
// is a component of Shop alone.
constexpr const char* Panel = R"(name: Shop
components:
  - class: RectTransform
    sizeDelta: [600, 400]
  - class: Wallet
children:
  - name: Buy
    components:
      - class: RectTransform
        anchorMin: [0.5, 0]
        anchorMax: [0.5, 0]
        anchoredPosition: [0, 100]
        sizeDelta: [300, 120]
      - class: Image
        color: [0.36, 0.84, 0.36, 1]
      - class: Button
        onClick:
          calls:
            - {target: {object: ., component: Wallet}, method: Add, argument: 25}
    children:
      - name: Caption
        components:
          - class: RectTransform
            anchorMin: [0, 0]
            anchorMax: [1, 1]
            sizeDelta: [0, 0]
          - class: Text
            text: 购买
            fontSize: 48
            alignment: MiddleCenter
)";

TEST(UiContent, AuthoredWidgetsLoadAndCallTheirBindingsInEachCopy) {
  ::Testing::TestEngine engine;
  // Both registrations come before the load, so that the class names in the YAML can be matched to
  // types.
  RegisterUiTypes();
  ComponentClasses::Register<Wallet>();
  Resources::SetRoot(engine.DataFolder().Path());
  engine.DataFolder().Write("UI/Shop.yaml", Panel);
  const Ref<Template> shop = Resources::Load<Template>("UI/Shop");
  ASSERT_TRUE(shop);

  SceneObject& canvas = MakeCanvas();
  SceneObject& first = Instantiate(*shop->Root(), &canvas.GetTransform());
  SceneObject& second = Instantiate(*shop->Root(), &canvas.GetTransform());
  // The panels are 400 high, so a shift of 500 keeps them apart and one tap can reach only one
  // button.
  Rect(second).SetAnchoredPosition({0, -500});
  engine.Frames(1);
  ASSERT_NE(dynamic_cast<RectTransform*>(&first.GetTransform()), nullptr);
  EXPECT_FLOAT_EQ(Rect(first.GetTransform().Find("Buy")->Owner()).Rect().width, 300);

  // The button sits 100 above the panel's lower edge (200 below its middle); the second panel lies 500 lower.
  Input::Tap({540, 960 - 200 + 100 - 500});
  engine.Frames(1);
  // The call must be bound to the copy that was tapped: a binding still pointing at the template
  // or at the first copy would leave the second wallet at 0.
  EXPECT_EQ(first.GetComponent<Wallet>()->coins, 0);
  EXPECT_EQ(second.GetComponent<Wallet>()->coins, 25);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Engine
