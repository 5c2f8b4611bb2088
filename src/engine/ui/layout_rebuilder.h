#pragma once

// The automatic layout: once a frame, before drawing and before the pointer is tested, the canvases whose layout was
// marked dirty are laid out. Sizes are gathered children first and applied parents first, the horizontal pass for a
// whole canvas before the vertical one, so that a wrapped label's height follows the width its group gave it.
// Marking is cheap and idempotent: a setter that changes nothing marks nothing.

#include "core/maths/vector2.h"
#include "engine/fwd.h"

namespace Engine {

class RectTransform;
class Canvas;

namespace LayoutRebuilder {

/// Marks the canvas of `rect` for layout at the next rebuild.
void MarkLayoutForRebuild(const RectTransform& rect);
/// Lays out the canvas of `rect` now.
void ForceRebuildLayoutImmediate(const RectTransform& rect);
/// Lays out every marked canvas.
void RebuildMarked();
/// Lays out the tree under `root` now (the whole tree, whether marked or not).
void Rebuild(RectTransform& root);
/// Whether a rebuild is running: size changes made by it do not mark the layout again.
bool IsRebuilding();
/// Counts layout passes, for tests that check a rebuild runs once.
int PassCount();

}  // namespace LayoutRebuilder

/// The sizes an object reports to layout groups: the highest-priority value of its enabled layout elements, or the
/// defaults (0 minimum and preferred, 0 flexible) when none reports.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace Engine
