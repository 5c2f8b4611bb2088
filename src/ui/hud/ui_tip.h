#pragma once

// Short floating texts over the game: UITip, one per scene, spawns UITipItem copies from the pool "Tip" below its
// object (a rectangle over the whole canvas) at a point in reference-UI units from the canvas centre; an item goes
// back to the pool Duration seconds of game time after it is shown. Main thread only.

#include <string>

#include "core/maths/color.h"
#include "core/maths/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UITipItem : public GameEntity {
 public:
  Core::Ref<Engine::TextMeshLabel> Text;
  /// Seconds the tip stays.
  float Duration = 1;

  /// Change the label (and its colour) when the item has one.
  UITipItem& Set(const std::string& text);
  UITipItem& Set(const std::string& text, const Core::Color& color);
  /// Schedules the return to the pool.
  UITipItem& Show();

  REFLECT(UITipItem);
};

class UITip : public GameEntityOf<UITip> {
 public:
  /// The camera that sees the world positions; the main camera when unset.
  Core::Ref<Engine::Camera> TargetCamera;
  Core::Ref<Engine::Camera> UiCamera;
  /// The default tip's template object (it carries a UITipItem).
  Core::Ref<Engine::SceneObject> DefaultTip;

  /// The default tip at the canvas centre, or at the canvas point of a world position.
  UITipItem* ShowTip();
  UITipItem* ShowTip(const Core::Vector3& position);
  UITipItem* ShowTip(const UITipItem& tip, const Core::Vector3& position);
  /// Spawns the template below this object at (x, y) of `uiPosition` and shows it; null without the pool manager.
  UITipItem* ShowTipWithUiPos(const UITipItem& tip, const Core::Vector3& uiPosition);
  UITipItem* ShowTipWithUiPos(const Core::Ref<Engine::SceneObject>& tip, const Core::Vector3& uiPosition);

  /// The screen point of the world position through `targetCamera`, in reference-UI units from the centre.
  static Core::Vector3 WorldToUiPos(const Core::Vector3& worldPosition, const Engine::Camera* targetCamera,
                                    const Engine::Camera* uiCamera);
  /// The pool "Tip"; null without the pool manager.
  static Zyn::Pool::EntityPool* Pool();

  REFLECT(UITip);
};
