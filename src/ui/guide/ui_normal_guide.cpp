/*
 * Keeps a list of keyed world points, follows one of them, and shows a hint line beside that.
 * Adding, removing and choosing points only change guidePonit, currentKey and isStop; OnFrame
 * reads guidePonit and turns and places the arrow from it. The hint runs on two routines:
 * coShowGoal waits before a hint changes, coWordDisplay types it. StopGuidePoint ends both.
 */
#include "ui/guide/ui_normal_guide.h"

#include <algorithm>
#include <cmath>

#include "core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "game/entity/game_entity.h"
#include "game/flow/camera_manager.h"
#include "gameplay/player/player.h"
#include "ui/guide/typed_text.h"

namespace {

// The guide is held by handle and tested after the wait, since it may be gone by then; the goal is
// a copy that lives in the routine.
Engine::Routine DelayedGoal(Core::Ref<UINormalGuide> guide, float delay, std::string goal) {
  co_yield Engine::WaitForSeconds(delay);
  if (guide) guide->GuideGoal(goal);
}

}  // namespace

void UINormalGuide::OnStart() {
  // The screen size is read once, here; OnFrame tests the point against this rectangle.
  screenRect = {0, 0, float(Engine::Screen::Width()), float(Engine::Screen::Height())};
  if (GuideSceneTransf) GuideSceneTransf->SetParent(nullptr, true);
  StopGuidePoint();
  currentKey = -1;
}

void UINormalGuide::AddNewGuidePoint(int key, Core::Vector3 point) {
  for (const auto& entry : DicGuidePoints) {
    if (entry.first == key) return;
  }
  DicGuidePoints.emplace_back(key, point);
  // While a point is followed a new one only joins the list. After a stop the list is kept, so
  // adding a point resumes with the oldest entry, not with the new one.
  if (isStop) FollowFirst();
}

void UINormalGuide::RemoveGuidePoint(int key) {
  std::erase_if(DicGuidePoints, [key](const auto& entry) { return entry.first == key; });
  if (DicGuidePoints.empty()) {
    StopGuidePoint();
  } else {
    // With points 3, 7 and 9 and 3 followed, removing 7 changes nothing because GuidePoint returns
    // early for the current key, while removing 3 moves on to 7.
    FollowFirst();
  }
}

// Needs a non-empty list: one caller has just added a point, the other has tested for empty.
void UINormalGuide::FollowFirst() { GuidePoint(DicGuidePoints.front().first); }

void UINormalGuide::GuidePoint(int key) {
  // The key alone is not enough: -1 marks that nothing is followed, yet a point may be stored
  // under -1 too.
  if (!isStop && key == currentKey) return;
  const auto found = std::find_if(DicGuidePoints.begin(), DicGuidePoints.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  if (found == DicGuidePoints.end()) return;
  currentKey = key;
  guidePonit = found->second;
  isStop = false;
}

void UINormalGuide::StopGuidePoint() {
  isStop = true;
  currentKey = -1;
  if (GuideSceneTransf) GuideSceneTransf->Owner().SetActive(false);
  if (ArrowRectT) ArrowRectT->Owner().SetActive(false);
  if (rectGuideHintWrapper) rectGuideHintWrapper->Owner().SetActive(false);
  // A pending delayed goal is dropped as well, otherwise it would bring the hint back after the
  // stop.
  if (coShowGoal.IsRunning()) StopRoutine(coShowGoal);
  if (coWordDisplay.IsRunning()) StopRoutine(coWordDisplay);
}

void UINormalGuide::GuideGoal(const std::string& goal) {
  Engine::Log::Message("UINormalGuide GuideGoal with " + goal);
  if (goal.empty()) {
    if (rectGuideHintWrapper) rectGuideHintWrapper->Owner().SetActive(false);
    if (coWordDisplay.IsRunning()) StopRoutine(coWordDisplay);
    return;
  }
  const std::string content = TypedText::Unescape(goal);
  if (rectGuideHintWrapper) rectGuideHintWrapper->Owner().SetActive(true);
  if (!needWordDelay) {
    if (txtGuideHint) txtGuideHint->SetText(content);
    return;
  }
  // The previous typing must end first, or both routines would write to the label.
  if (coWordDisplay.IsRunning()) StopRoutine(coWordDisplay);
  Core::Ref<Engine::TextMeshLabel> label = txtGuideHint;
  coWordDisplay = StartRoutine(TypedText::Type(content, singleWordDelay, [label](const std::string& shown) {
    if (label) label->SetText(shown);
  }));
}

void UINormalGuide::CoShowGoal(float delay, std::string goal) {
  // Delayed showing and delayed hiding share this routine, so the later call replaces one that is
  // still waiting.
  if (coShowGoal.IsRunning()) StopRoutine(coShowGoal);
  coShowGoal = StartRoutine(DelayedGoal(Core::Ref<UINormalGuide>(this), delay, std::move(goal)));
}

// Hiding is a delayed empty goal, which GuideGoal answers by switching the hint wrapper off.
void UINormalGuide::AutoHideGoal(float delay) { CoShowGoal(delay, std::string()); }

int UINormalGuide::MapGoalId(int key) { return key >= 0 && key <= 5 ? key + 101 : -1; }

float UINormalGuide::GetAngle(const Core::Vector3& form, const Core::Vector3& to) {
  const Core::Vector3 d = form - to;
  // d.x of 0 makes an infinite ratio, whose arc tangent is a right angle with the sign of d.z.
  const float angle = std::atan(d.z / d.x) * 57.29578f;
  // The arc tangent covers only the half with positive d.x, so the other half is turned by 180: d
  // of (1, 0, 1) gives 45, while (-1, 0, 1) gives -45 + 180 = 135.
  return angle + (d.x > 0 ? 0.0f : 180.0f);
}

Core::Vector3 UINormalGuide::WorldToScreenPoint(const Core::Vector3& worldPoint) {
  CameraManager* cameras = CameraManager::Ins.Get();
  const Engine::Camera* camera = cameras ? GameEntity::MainCamera() : nullptr;
  return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

void UINormalGuide::OnFrame() {
  const Player* player = Player::Main();
  if (!ArrowRectT || !player) return;
  const float angle = GetAngle(guidePonit, player->Position());
  // Angles strictly between -90 and 90 mean the point lies towards positive x and take the right
  // anchor; 135 takes the left one. Without that anchor the arrow keeps its position but still
  // turns.
  const Engine::RectTransform* anchor = angle > -90 && angle < 90 ? RightPoint.Get() : LeftPoint.Get();
  if (anchor) ArrowRectT->SetAnchoredPosition(anchor->AnchoredPosition());
  ArrowRectT->SetLocalEulerAngles({0, 0, angle});
  const Core::Vector3 screen = WorldToScreenPoint(guidePonit);
  ArrowRectT->Owner().SetActive(!screenRect.Contains({screen.x, screen.y}));
}

void Describe(Core::TypeBuilder<UINormalGuide>& type) {
  type.Name("UINormalGuide")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("ArrowRectT", &UINormalGuide::ArrowRectT)
      .Field("RightPoint", &UINormalGuide::RightPoint)
      .Field("LeftPoint", &UINormalGuide::LeftPoint)
      .Field("rectGuideHintWrapper", &UINormalGuide::rectGuideHintWrapper)
      .Field("txtGuideHint", &UINormalGuide::txtGuideHint)
      .Field("GuideSceneTransf", &UINormalGuide::GuideSceneTransf)
      .Field("goalGuideDelay", &UINormalGuide::goalGuideDelay)
      .Field("needWordDelay", &UINormalGuide::needWordDelay)
      .Field("singleWordDelay", &UINormalGuide::singleWordDelay);
}
