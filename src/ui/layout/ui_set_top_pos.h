#pragma once

// Stacks this element below the grid above it inside a scrolling content area: every frame, while mParent and the
// upper grid are set, the element moves to mTopSpace below the upper grid's whole rows, and the content grows to hold
// this element's own grid. Rows count whole: 7 items in 5 columns are 2 rows.

#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

class UISetTopPos : public Engine::Component {
 public:
  Core::Ref<Engine::RectTransform> mContent;
  /// The grid above this element.
  Core::Ref<Engine::GridLayoutGroup> mGridLayoutGroup;
  /// The layout runs only while this is set.
  Core::Ref<Engine::Transform> mParent;
  Core::Ref<Engine::GridLayoutGroup> mMyGridLayoutGroup;
  int mColumnCount = 5;
  float mTopSpace = 80;

  /// Lays the element out now.
  void ResetPos();

  void OnStart() override;
  void OnFrame() override;

  REFLECT(UISetTopPos);
};
