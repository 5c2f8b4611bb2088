#pragma once

// An arrow at the screen's edge that points from the player's vehicle towards a world position while that position
// is off screen, with a typed hint line of its own. Points are kept by key; the first point of the map, in insertion
// order, is followed, and after each removal the first remaining one. Nothing in the game adds points yet; the static
// entry points are placeholders that do nothing.

#include <string>
#include <utility>
#include <vector>

#include "core/maths/rect.h"
#include "core/maths/vector3.h"
#include "engine/routines/routine_handle.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh_label.h"

class UINormalGuide : public Engine::Behaviour {
 public:
  static constexpr const char* TAG = "UINormalGuide";

  Core::Ref<Engine::RectTransform> ArrowRectT;
  Core::Ref<Engine::RectTransform> RightPoint;
  Core::Ref<Engine::RectTransform> LeftPoint;
  Core::Ref<Engine::RectTransform> rectGuideHintWrapper;
  Core::Ref<Engine::TextMeshLabel> txtGuideHint;
  Core::Rect screenRect;
  Core::Ref<Engine::Transform> GuideSceneTransf;
  Core::Vector3 guidePonit;
  bool isStop = true;
  int currentKey = -1;
  float goalGuideDelay = 1.5f;
  bool needWordDelay = true;
  float singleWordDelay = 0.5f;
  /// Key and point, in insertion order.
  std::vector<std::pair<int, Core::Vector3>> DicGuidePoints;
  static inline std::string firstWokerSleepGuideName;
  Engine::RoutineHandle coShowGoal;
  Engine::RoutineHandle coWordDisplay;

  /// A key already present is ignored, also with another point.
  void AddNewGuidePoint(int key, Core::Vector3 point);
  void RemoveGuidePoint(int key);
  void GuidePoint(int key);
  void StopGuidePoint();
  void GuideGoal(const std::string& goal);
  /// Waits `delay` seconds, then GuideGoal(goal); AutoHideGoal hides the hint after `delay`.
  void CoShowGoal(float delay, std::string goal);
  void AutoHideGoal(float delay);
  /// key + 101 for keys 0 to 5, else -1.
  static int MapGoalId(int key);
  /// Degrees, -90 to 270: the direction from `to` to `form` on the ground plane.
  static float GetAngle(const Core::Vector3& form, const Core::Vector3& to);
  /// The screen point through the game's main camera; the point itself without one.
  static Core::Vector3 WorldToScreenPoint(const Core::Vector3& worldPoint);

  static void PeekGoalGuide(const std::string& goal) { (void)goal; }
  static void SetGuidePointS(int key, Core::Vector3 point) { (void)key, (void)point; }
  static void RemoveGuidePointS(int key) { (void)key; }
  static void StopWorkerSleepGuidePoint(const std::string& workerName) { (void)workerName; }

  void OnStart() override;
  void OnFrame() override;

  REFLECT(UINormalGuide);

 private:
  void FollowFirst();
};
