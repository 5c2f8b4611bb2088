/*
 * Flies pooled icons from a start point to a target and calls back as each one lands. The Fly
 * overloads fill in the template, end point and interval and end in the routine FlyCo, which paces
 * the launches, while Launch spawns one icon and starts its tweens. When the position tween stops,
 * its handler reports the landing, pulses the target and returns the icon to the pool. FlyCo holds
 * back while the pool's count for the template is at MaxCount, so returned icons are what lets a
 * long flight go on.
 */
#include "ui/hud/ui_fly_coin.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/type_builder.h"
#include "engine/render/screen.h"
#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "runtime/pool/entity_pool_list.h"
#include "runtime/pool/pool_manager.h"
#include "tween/api/movra_transforms.h"
#include "tween/api/movra_values.h"
#include "util/rand_util.h"

namespace Movra = Zyn::Movrakit::Movra;

// CurveX starts flat and CurveY steep, so an icon first moves mostly vertically and then bends
// towards the target. The icon's scale grows from 0 to 1.2 at a fifth of the flight, settles at 1
// and lands at 0.8.
UIFlyCoin::UIFlyCoin()
    : CurveX(Core::AnimationCurve::EaseInOut(0, 0, 1, 1)),
      CurveY({{0, 0, 0, 2.2f}, {1, 1, 0.4f, 0}}),
      CurveScaleCoin({{0, 0, 0, 8}, {0.2f, 1.2f, 0, 0}, {0.35f, 1, 0, 0}, {1, 0.8f, 0, 0}}),
      CurveScaleTarget({{0, 1, 0, 0}, {0.4f, 1.25f, 0, 0}, {1, 1, 0, 0}}) {}

// The landing handler calls this without holding the component, so it must not depend on an
// instance.
Zyn::Pool::EntityPool* UIFlyCoin::CoinPool() {
  Zyn::Pool::PoolManager* pools = Zyn::Pool::PoolManager::Ins();
  return pools ? &pools->Item("UIFlyCoin") : nullptr;
}

namespace {

// The largest value among a curve's keys, at least 1. Its keys carry flat or inward tangents, so no point between
// them stands higher.
float PeakValue(const Core::AnimationCurve& curve) {
  // The constructor's CurveScaleCoin has the keys 0, 1.2, 1 and 0.8 and gives 1.2.
  float peak = 1;
  for (const Core::Keyframe& key : curve.Keys()) peak = std::max(peak, key.value);
  return peak;
}

}  // namespace

Core::Vector3 UIFlyCoin::KeepOnScreen(Core::Vector3 point, float halfSide, float width, float height) {
  const auto keep = [halfSide](float value, float size) {
    // An icon as large as the screen or larger is centred; std::clamp must not be given a lower
    // bound above the upper one. With a size of 1080 and a halfSide of 60, -200 becomes 60 and
    // 1100 becomes 1020.
    if (!(size > 2 * halfSide)) return 0.5f * size;
    return std::clamp(value, halfSide, size - halfSide);
  };
  point.x = keep(point.x, width);
  point.y = keep(point.y, height);
  return point;
}

void UIFlyCoin::FlyTo(int index, Core::Vector3 startPos, int count, Core::Action onEach) {
  UIFlyCoin* service = Ins.Get();
  if (service && index >= 0 && index < int(service->TargetList.size()) && service->TargetList[size_t(index)].Template) {
    service->Fly(index, startPos, count, std::move(onEach));
    return;
  }
  // When nothing can fly, the callbacks run at once, so whatever the caller adds up in onEach
  // still reaches the full count.
  for (int i = 0; i < count; ++i) {
    if (onEach) onEach();
  }
}

void UIFlyCoin::Fly(int index, Core::Vector3 startPos, int count, Core::Action onEach, Core::Action onDone) {
  Fly(index, startPos, count, Interval, std::move(onEach), std::move(onDone));
}

void UIFlyCoin::Fly(int index, Core::Vector3 startPos, int count, float interval, Core::Action onEach,
                    Core::Action onDone) {
  // A bad index throws here, a negative one too since it turns into a huge size_t; FlyTo tests the
  // index first and falls back instead.
  const UIFlyCoinData& data = TargetList.at(size_t(index));
  // Without a target the icons end where they started and nothing pulses.
  Engine::Transform* target = data.Target.Get();
  Fly(data.Template, startPos, target ? target->Position() : startPos, target, count, interval, std::move(onEach),
      std::move(onDone));
}

void UIFlyCoin::Fly(int index, Core::Vector3 startPos, Core::Vector3 endPos, Engine::Transform* scaleTargetTrans,
                    int count, Core::Action onEach, Core::Action onDone) {
  Fly(index, startPos, endPos, scaleTargetTrans, count, Interval, std::move(onEach), std::move(onDone));
}

void UIFlyCoin::Fly(int index, Core::Vector3 startPos, Core::Vector3 endPos, Engine::Transform* scaleTargetTrans,
                    int count, float interval, Core::Action onEach, Core::Action onDone) {
  Fly(TargetList.at(size_t(index)).Template, startPos, endPos, scaleTargetTrans, count, interval, std::move(onEach),
      std::move(onDone));
}

void UIFlyCoin::Fly(const Core::Ref<Engine::SceneObject>& iconTemplate, Core::Vector3 startPos, Core::Vector3 endPos,
                    Engine::Transform* scaleTargetTrans, int count, float interval, Core::Action onEach,
                    Core::Action onDone) {
  // The routine outlives this call, so it takes its arguments by value and holds references to the
  // component and the target instead of bare pointers.
  StartRoutine(FlyCo(Core::Ref<UIFlyCoin>(this), iconTemplate, startPos, endPos,
                     Core::Ref<Engine::Transform>(scaleTargetTrans), count, interval, std::move(onEach),
                     std::move(onDone)));
}

void UIFlyCoin::Launch(const Core::Ref<Engine::SceneObject>& iconTemplate, Core::Vector3 start, Core::Vector3 end,
                       const Core::Ref<Engine::Transform>& scaleTarget, const Core::Action& onEach) {
  Zyn::Pool::EntityPool* pool = CoinPool();
  if (!pool || !iconTemplate) {
    // An icon that cannot be spawned counts as landed, which keeps the number of onEach calls
    // equal to count.
    if (onEach) onEach();
    return;
  }
  Engine::SceneObject& icon = pool->Spawn(iconTemplate, Trans);
  Engine::Transform& transform = icon.GetTransform();
  // A start point off screen (a pile beside the view, a spread past the edge) would show the icon only once it flew
  // in. Both ends are kept a whole icon, at its largest, inside the view; the curves never leave the box between them,
  // so neither does the icon.
  float halfSide = 0;
  // An icon without a RectTransform keeps halfSide 0, so only its centre is held on screen.
  if (const auto* rect = icon.GetComponent<Engine::RectTransform>()) {
    const Core::Vector3 scale = transform.LossyScale();
    const Core::Vector2 size = rect->SizeDelta();
    // An icon of 100 by 80 at scale 1 with a peak of 1.2 gives 60.
    halfSide = 0.5f * std::max(size.x * std::abs(scale.x), size.y * std::abs(scale.y)) * PeakValue(CurveScaleCoin);
  }
  const float width = float(Engine::Screen::Width());
  const float height = float(Engine::Screen::Height());
  start = KeepOnScreen(start, halfSide, width, height);
  end = KeepOnScreen(end, halfSide, width, height);
  transform.SetPosition(start);
  Movra::Scale(transform, Core::Vector3::zero, Core::Vector3::one, FlyDuration).SetCurve(CurveScaleCoin);
  // The icon can be destroyed during the flight, so the handlers hold references that they test.
  // The curves and the duration are copied for a like reason: the tween then needs nothing from
  // this component.
  Core::Ref<Engine::Transform> iconRef(&transform);
  Core::Ref<Engine::SceneObject> iconObject(&icon);
  Core::AnimationCurve curveX = CurveX;
  Core::AnimationCurve curveY = CurveY;
  Core::AnimationCurve curveTarget = CurveScaleTarget;
  const float targetDuration = ScaleTargetDuration;
  Movra::Value(0.0f, 1.0f, FlyDuration, [iconRef, start, end, curveX, curveY](float t) {
    Engine::Transform* moving = iconRef.Get();
    if (!moving) return;
    // Starting from the current position keeps z; only x and y follow the curves.
    Core::Vector3 position = moving->Position();
    position.x = start.x + (end.x - start.x) * curveX.Evaluate(t);
    position.y = start.y + (end.y - start.y) * curveY.Evaluate(t);
    moving->SetPosition(position);
  }).SetOnStop(Core::Action([onEach, scaleTarget, iconObject, curveTarget, targetDuration] {
    // Runs even when the icon is gone, so a landing is still counted.
    if (onEach) onEach();
    if (Engine::Transform* pulse = scaleTarget.Get()) {
      // Tweening from zero to one makes the scale equal to the curve's value, here 1, up to 1.25
      // and back to 1. The target is thus expected to rest at scale 1.
      Movra::Scale(*pulse, Core::Vector3::zero, Core::Vector3::one, targetDuration).SetCurve(curveTarget);
    }
    // The pool is looked up again because its manager may have gone since the launch.
    if (Zyn::Pool::EntityPool* icons = CoinPool(); icons && iconObject) icons->DeSpawn(iconObject.Get());
  }));
}

// A count of zero or less launches nothing, but onDone still runs after FlyDuration.
Engine::Routine UIFlyCoin::FlyCo(Core::Ref<UIFlyCoin> self, Core::Ref<Engine::SceneObject> iconTemplate,
                                 Core::Vector3 startPos, Core::Vector3 endPos, Core::Ref<Engine::Transform> scaleTarget,
                                 int count, float interval, Core::Action onEach, Core::Action onDone) {
  int i = 0;
  while (i < count) {
    Zyn::Pool::EntityPool* pool = CoinPool();
    while (pool && iconTemplate && pool->Item(iconTemplate).SpawnTemplatesCount() >= self->MaxCount) co_yield nullptr;
    // 25 icons with a PerFrameLimit of 10 leave in batches of 10, 10 and 5. The limit must be at
    // least 1, or i never advances. MaxCount is tested before a batch and not within it, so a
    // batch may go past it.
    for (int batch = 0; batch < self->PerFrameLimit && i < count; ++batch, ++i) {
      const float spread = self->RandomStartPos;
      // Each icon gets its own offset from the start, while the end point is common to all.
      const Core::Vector3 start = startPos + Zyn::Util::RandUtil::RandVector3(-spread, spread);
      self->Launch(iconTemplate, start, endPos, scaleTarget, onEach);
    }
    co_yield Engine::WaitForSeconds(interval);
  }
  // The last batch is still in the air, so its flight time is waited out before onDone.
  co_yield Engine::WaitForSeconds(self->FlyDuration);
  if (onDone) onDone();
  co_yield nullptr;
}

void Describe(Core::TypeBuilder<UIFlyCoinData>& type) {
  // No base is named, as these entries are plain values held in TargetList.
  type.Name("UIFlyCoinData")
      .Module("Game")
      .Field("Name", &UIFlyCoinData::Name)
      .Field("Target", &UIFlyCoinData::Target)
      .Field("Template", &UIFlyCoinData::Template);
}

void Describe(Core::TypeBuilder<UIFlyCoin>& type) {
  type.Name("UIFlyCoin")
      .Module("Game")
      .Base<GameEntity>()
      .Field("FlyDuration", &UIFlyCoin::FlyDuration)
      .Field("Interval", &UIFlyCoin::Interval)
      .Field("RandomStartPos", &UIFlyCoin::RandomStartPos)
      .Field("PerFrameLimit", &UIFlyCoin::PerFrameLimit)
      .Field("MaxCount", &UIFlyCoin::MaxCount)
      .Field("CurveX", &UIFlyCoin::CurveX)
      .Field("CurveY", &UIFlyCoin::CurveY)
      .Field("CurveScaleCoin", &UIFlyCoin::CurveScaleCoin)
      .Field("ScaleTargetDuration", &UIFlyCoin::ScaleTargetDuration)
      .Field("CurveScaleTarget", &UIFlyCoin::CurveScaleTarget)
      .Field("TargetList", &UIFlyCoin::TargetList);
}
