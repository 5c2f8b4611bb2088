/*
 * Positions the element from the row count of the upper grid, then sizes the content from that
 * position and the element's own rows. OnStart fills references the scene left empty, and ResetPos
 * repeats the layout each frame so that items switched on or off are followed.
 */
#include "ui/layout/ui_set_top_pos.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "extensions/rect_transform_extension.h"

namespace {

// Rounds up by adding columns - 1 before the integer division; no items give 0 rows, and so does a
// column count of zero or less.
int Rows(int count, int columns) {
  if (columns <= 0) return 0;
  return (count + columns - 1) / columns;
}

float RowHeight(const Engine::GridLayoutGroup& grid) { return grid.CellSize().y + grid.Spacing().y; }

}  // namespace

void UISetTopPos::OnStart() {
  Engine::Transform* parent = mParent.Get();
  if (!mContent && parent) mContent = Core::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(parent));
  if (!mGridLayoutGroup && parent) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
      Engine::Transform* child = &parent->GetChild(i);
      // The element is itself a child of the parent, so it is skipped. The search ends at the
      // first other child, whether or not that one has a grid.
      if (child == &GetTransform()) continue;
      mGridLayoutGroup = Core::Ref<Engine::GridLayoutGroup>(child->Owner().GetComponent<Engine::GridLayoutGroup>());
      break;
    }
  }
  mMyGridLayoutGroup =
      Core::Ref<Engine::GridLayoutGroup>(Owner().GetComponentInChildren<Engine::GridLayoutGroup>(true));
}

void UISetTopPos::OnFrame() { ResetPos(); }

void UISetTopPos::ResetPos() {
  const Engine::GridLayoutGroup* above = mGridLayoutGroup.Get();
  if (!mParent || !above) return;
  auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  if (!rect) return;
  const Engine::Transform& aboveTransform = above->GetTransform();
  int active = 0;
  for (int i = 0; i < aboveTransform.ChildCount(); ++i) {
    // Inactive items above take no row here, whereas the element's own grid below counts every
    // child.
    if (aboveTransform.GetChild(i).Owner().ActiveSelf()) ++active;
  }
  // Negative y points down. With a top space of 80, padding of 20, rows of 210 and 7 active items
  // in 5 columns, y is -80 - 20 - 420 = -520.
  const float y = -mTopSpace - float(above->Padding().top) - RowHeight(*above) * float(Rows(active, mColumnCount));
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  Engine::RectTransform* content = mContent.Get();
  if (!content) return;
  float own = 0;
  if (const Engine::GridLayoutGroup* mine = mMyGridLayoutGroup.Get()) {
    const int rows = Rows(mine->GetTransform().ChildCount(), mColumnCount);
    own = float(mine->Padding().top) + RowHeight(*mine) * float(rows);
  }
  // Continuing that example, an own grid with no padding and 3 items adds one row: 520 + 80 + 210
  // = 810.
  Zyn::Extension::RectTransformExtension::SetHeight(*content, std::abs(y) + mTopSpace + own);
}

void Describe(Core::TypeBuilder<UISetTopPos>& type) {
  type.Name("UISetTopPos")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("mContent", &UISetTopPos::mContent)
      .Field("mGridLayoutGroup", &UISetTopPos::mGridLayoutGroup)
      .Field("mParent", &UISetTopPos::mParent)
      .Field("mMyGridLayoutGroup", &UISetTopPos::mMyGridLayoutGroup)
      .Field("mColumnCount", &UISetTopPos::mColumnCount)
      .Field("mTopSpace", &UISetTopPos::mTopSpace);
}
