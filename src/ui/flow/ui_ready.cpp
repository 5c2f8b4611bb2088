/*
 * Fills the strip that places the profile's level in its group of five, and starts the level as
 * the ready window opens. Show prepares the tip and the strip first and enters the Start phase
 * last. The strip is worked out anew from the saved level index on each Init.
 */
#include "ui/flow/ui_ready.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/game_settings.h"
#include "game/save/save_manager.h"
#include "ui/hud/hud_util.h"

// A multiple of five closes its group and needs its own branch: 7 gives 7 / 5 * 5 + 1 = 6 and 10
// gives 10 - 4 = 6, where the first formula would give 11.
int UIGameProgress::StartLevelIndex(int levelIndex) {
  return levelIndex % 5 != 0 ? levelIndex / 5 * 5 + 1 : levelIndex - 4;
}

int UIGameProgress::GameProgressStartLevelIndex() const { return StartLevelIndex(Save().LevelIndex.Value()); }

void UIGameProgress::Init() {
  const int start = GameProgressStartLevelIndex();
  if (HudUtil::HasSetting<EnvironmentSetting>()) {
    const EnvironmentSetting& environments = EnvironmentSetting::Ins();
    if (const LevelEnvironmentData* current = environments.CurrentLevelEnvironment()) {
      if (Current) Current->SetSprite(current->Icon);
      // There may be no next environment; the Next image then keeps the sprite it had.
      const LevelEnvironmentData* next = environments.NextLevelEnvironment();
      if (Next && next) Next->SetSprite(next->Icon);
    }
  }
  const Core::Ref<Engine::TextMeshLabel>* texts[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
  for (int i = 0; i < 5; ++i) {
    if (*texts[i]) (*texts[i])->SetText(std::to_string(start + i));
  }
  // The current level counts as filled: level 7 in the group from 6 gives (7 - 6 + 1) / 5 = 0.4,
  // and level 10 a full bar.
  if (Progress) Progress->SetFillAmount(float(Save().LevelIndex.Value() - start + 1) / 5);
}

void UIReady::OnStart() {
  UiWindowOf<UIReady>::OnStart();
  _clickStartRun = false;
  if (TouchTip) TouchTip->SetActive(false);
}

void UIReady::Show(const EventArgs& args) {
  UiWindowOf<UIReady>::Show(args);
  if (TouchTip) TouchTip->SetActive(true);
  if (GameProgress) GameProgress->Init();
  _clickStartRun = true;
  Game().Enter<GameStart>();
}

void Describe(Core::TypeBuilder<UIGameProgress>& type) {
  type.Name("UIGameProgress")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Current", &UIGameProgress::Current)
      .Field("Next", &UIGameProgress::Next)
      .Field("Progress", &UIGameProgress::Progress)
      .Field("Text1", &UIGameProgress::Text1)
      .Field("Text2", &UIGameProgress::Text2)
      .Field("Text3", &UIGameProgress::Text3)
      .Field("Text4", &UIGameProgress::Text4)
      .Field("Text5", &UIGameProgress::Text5);
}

void Describe(Core::TypeBuilder<UILevelProgress>& type) {
  type.Name("UILevelProgress").Module("Game").Base<GameEntity>();
}

void Describe(Core::TypeBuilder<UIReady>& type) {
  type.Name("UIReady")
      .Module("Game")
      .Base<UIWindow>()
      .Field("TouchTip", &UIReady::TouchTip)
      .Field("TouchStartRunArea", &UIReady::TouchStartRunArea)
      .Field("GameProgress", &UIReady::GameProgress);
}
