#pragma once

// The A/B choice panel, for testers: before the game starts it lists every local A/B group with a drop-down of its
// variants, so that a variant can be picked by hand (ABTestGroup::TestKey) for the rest of the run.
//
// It is reachable only when the program allows it (the debug option): on creation the manager sets the game
// manager's A/B choice switch to that permission, so place it before GameManager in the scene. The game manager then
// sends Show and holds its start until EnterGame. Rows are made anew at every Show and never removed. Main thread
// only.

#include "core/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/entity/game_entity.h"
#include "ui/debug/debug_surfaces.h"

class ABTestManager : public GameEntityOf<ABTestManager> {
 public:
  /// The panel's root; inactive until Show.
  Core::Ref<Engine::SceneObject> Panel;
  /// Where the rows go.
  Core::Ref<Engine::Transform> ABKeyGroupTrans;
  /// The row template, an object with an ABKey.
  Core::Ref<Engine::SceneObject> ABKeyTemplate;

  /// Whether the panel may show in this run: the debug surfaces' switch (DebugSurfaces), off unless the program
  /// allows it.
  static bool ChoiceReachable() { return DebugSurfaces::Reachable(); }
  static void SetChoiceReachable(bool reachable) { DebugSurfaces::SetReachable(reachable); }

  /// Activates the panel and adds one row per group of ABTestSetting, in list order: the key, the hand-picked key
  /// (or ""), and a drop-down of an empty option and each variant key, its item text at size 16. Choosing option 0
  /// clears the group's hand-picked key; option i picks variant i - 1.
  void Show();
  /// Lets the game manager start (sets its IsChooseAB) and hides the panel; for the panel's start button.
  void EnterGame();

  void OnCreate() override;

  REFLECT(ABTestManager);
};
