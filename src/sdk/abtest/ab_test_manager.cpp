/*
 * Builds the variant picker from the A/B settings and writes the tester's choices straight back
 * into them. Show copies the row template for each group and attaches a listener to the row's
 * drop-down; from then on the listener does the work, setting the group's TestKey, which the
 * group's lookups consult first. Two flags on the game manager frame this: OnCreate sets whether
 * the choice takes place, and EnterGame reports that it is over.
 */
#include "sdk/abtest/ab_test_manager.h"

#include "core/type_builder.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/toggle.h"
#include "game/flow/game_manager.h"
#include "sdk/abtest/ab_key.h"
#include "sdk/abtest/ab_test_setting.h"

namespace {

constexpr int ItemTextSize = 16;

// The label of the drop-down's list item: the first label inside the template's first toggle.
void SetItemTextSize(Engine::Dropdown& dropdown) {
  Engine::RectTransform* list = dropdown.templateRect.Get();
  if (!list) return;
  Engine::Toggle* item = list->Owner().GetComponentInChildren<Engine::Toggle>(true);
  if (!item) return;
  // The template may use either label kind; the plain text wins when both are present.
  if (auto* text = item->Owner().GetComponentInChildren<Engine::Text>(true)) {
    text->SetFontSize(ItemTextSize);
  } else if (auto* label = item->Owner().GetComponentInChildren<Engine::TextMeshLabel>(true)) {
    label->SetFontSize(ItemTextSize);
  }
}

}  // namespace

// The permission is written whether it is true or false, so a switch left on in the scene is
// turned off when the panel is not reachable.
void ABTestManager::OnCreate() {
  GameEntityOf<ABTestManager>::OnCreate();
  // The game manager comes later in the scene; its switch is read when it is created.
  if (GameManager* game = Engine::FindObjectOfType<GameManager>(true)) game->UseABTestChoose = ChoiceReachable();
}

void ABTestManager::Show() {
  if (Engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
  const Engine::SceneObject* rowTemplate = ABKeyTemplate.Get();
  if (!rowTemplate) return;
  for (const ABTestGroup& group : ABTestSetting::Ins().GroupList) {
    Engine::SceneObject& made = Engine::Instantiate(*rowTemplate, ABKeyGroupTrans.Get());
    // Switched on explicitly, so that the row shows even when the template is kept inactive.
    made.SetActive(true);
    ABKey* row = made.GetComponent<ABKey>();
    if (!row) continue;
    Engine::SetLabelText(row->KeyName.Get(), group.Key);
    Engine::SetLabelText(row->TestKey.Get(), group.TestKey);
    Engine::Dropdown* dropdown = row->KeyList.Get();
    if (!dropdown) continue;
    SetItemTextSize(*dropdown);
    // The empty first option stands for no pick and shifts every variant up by one: variants A and
    // B become options 1 and 2.
    std::vector<std::string> options{std::string()};
    for (const ABTestConfig& config : group.ConfigList) options.push_back(config.Key);
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // The listener runs long after this loop, so it keeps a copy of the key and looks the group up
    // again, and holds the row through a Ref that it tests before use.
    const std::string groupKey = group.Key;
    const Core::Ref<ABKey> rowRef(row);
    dropdown->onValueChanged.AddListener(Core::ActionOf<int>([groupKey, rowRef](int index) {
      ABTestGroup* chosen = ABTestSetting::Ins().GetGroup(groupKey);
      if (!chosen) return;
      const size_t variant = static_cast<size_t>(index);
      // With variants A and B, index 2 picks B (element 1), while 0 or 3 clears the pick. The test
      // for at least 1 comes first, which also keeps a negative index, huge once cast, from being
      // used.
      chosen->TestKey = index >= 1 && variant <= chosen->ConfigList.size() ? chosen->ConfigList[variant - 1].Key : "";
      if (ABKey* shown = rowRef.Get()) Engine::SetLabelText(shown->TestKey.Get(), chosen->TestKey);
    }));
  }
}

void ABTestManager::EnterGame() {
  if (GameManager* game = GameManager::Ins.Get()) game->IsChooseAB = true;
  if (Engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
}

void Describe(Core::TypeBuilder<ABTestManager>& type) {
  type.Name("ABTestManager")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Panel", &ABTestManager::Panel)
      .Field("ABKeyGroupTrans", &ABTestManager::ABKeyGroupTrans)
      .Field("ABKeyTemplate", &ABTestManager::ABKeyTemplate)
      .Method("Show", &ABTestManager::Show)
      .Method("EnterGame", &ABTestManager::EnterGame);
}
