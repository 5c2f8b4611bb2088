/*
 * Lays out UI trees on request. Marking a rect transform queues the root found above it, and
 * RebuildMarked later works through that queue, while ForceRebuildLayoutImmediate lays out the
 * root at once. Each rebuild walks the tree four times: widths are gathered from the leaves up,
 * then applied from the root down, then the same for heights. The LayoutUtility functions answer
 * what size an object wants by merging the reports of its live layout elements. The queue, the
 * re-entry flag and the pass counter sit in one state shared by all calls, with no locking.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

struct RebuildState {
  std::vector<Ref<RectTransform>> marked;  // roots of canvases to lay out
  bool rebuilding = false;
  // Counts rebuilt roots, not calls of RebuildMarked; it is never reset.
  int passes = 0;
};

// Allocated on first use and never deleted, so it stays usable while other static objects are
// destroyed.
RebuildState& State() {
  static auto* state = new RebuildState;
  return *state;
}

// Components that are not a Behaviour have no enabled state to ask for, so they count as live
// until destroyed.
bool IsLive(const Component& component) {
  if (component.IsDestroyed()) return false;
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) return behaviour->IsActiveAndEnabled();
  return true;
}

// Builds a list, unlike ForEachLive, because Control must reorder the controllers before calling
// them.
template <class T>
std::vector<T*> Live(const SceneObject& object) {
  std::vector<T*> found;
  for (const auto& component : object.Components()) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && IsLive(*component)) found.push_back(match);
  }
  return found;
}

/// Calls `visit` for each live component of `object` that is a T, in component order, without making a list: layout
/// runs in frames that must not allocate. Walked by index, so that a component added meanwhile does not break it.
template <class T, class Visit>
void ForEachLive(const SceneObject& object, Visit&& visit) {
  const auto& components = object.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    if (auto* match = dynamic_cast<T*>(component); match && IsLive(*component)) visit(*match);
  }
}

/// The outermost rect transform under a canvas, that is the root canvas's own.
RectTransform* RootOf(const RectTransform& rect) {
  RectTransform* root = nullptr;
  for (Transform* node = const_cast<RectTransform*>(&rect); node; node = node->Parent()) {
    // The walk goes on past the first canvas and overwrites `root`, so with nested canvases the
    // outermost one wins.
    if (auto* canvas = node->Owner().GetComponent<Canvas>()) root = canvas->GetRectTransform();
  }
  if (root) return root;
  // Outside any canvas: the topmost rect transform.
  RectTransform* top = const_cast<RectTransform*>(&rect);
  for (Transform* node = rect.Parent(); node; node = node->Parent()) {
    if (auto* parent = dynamic_cast<RectTransform*>(node)) top = parent;
  }
  return top;
}

// Children come before the object's own elements because a parent's sizes may be summed from
// theirs. An inactive object drops out with its whole subtree.
void Calculate(RectTransform& rect, bool horizontal) {
  if (!rect.Owner().ActiveInHierarchy()) return;
  for (Transform* child = rect.FirstChild(); child; child = child->NextSibling()) {
    if (auto* rectChild = dynamic_cast<RectTransform*>(child)) Calculate(*rectChild, horizontal);
  }
  ForEachLive<ILayoutElement>(rect.Owner(), [horizontal](ILayoutElement& element) {
    if (horizontal) {
      element.CalculateLayoutInputHorizontal();
    } else {
      element.CalculateLayoutInputVertical();
    }
  });
}

// The object's own controllers run before the descent, so that children divide a size that is
// already set. Heights come in a later walk and may therefore depend on final widths.
void Control(RectTransform& rect, bool horizontal) {
  if (!rect.Owner().ActiveInHierarchy()) return;
  std::vector<ILayoutController*> controllers = Live<ILayoutController>(rect.Owner());
  // The stable partition puts self controllers first and keeps component order within both halves.
  std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* controller) {
    return dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
  });
  for (ILayoutController* controller : controllers) {
    if (horizontal) {
      controller->SetLayoutHorizontal();
    } else {
      controller->SetLayoutVertical();
    }
  }
  for (Transform* child = rect.FirstChild(); child; child = child->NextSibling()) {
    if (auto* rectChild = dynamic_cast<RectTransform*>(child)) Control(*rectChild, horizontal);
  }
}

// Merges the reports of one object. Reports of 50 and 80 at priority 0 give 80; a further 30 at
// priority 1 replaces it, giving 30, while -1 at any priority is skipped and cannot hide lower
// ones. `fallback` remains when nothing is reported.
float Property(const RectTransform& rect, float (ILayoutElement::*get)() const, float fallback) {
  int priority = INT32_MIN;
  float value = fallback;
  ForEachLive<ILayoutElement>(rect.Owner(), [&](ILayoutElement& element) {
    if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(&element); ignorer && ignorer->IgnoreLayout()) return;
    const float reported = (element.*get)();
    if (reported < 0) return;
    const int own = element.LayoutPriority();
    if (own > priority) {
      priority = own;
      value = reported;
    } else if (own == priority && reported > value) {
      value = reported;
    }
  });
  return value;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(const RectTransform& rect) {
  if (!rect.IsAttached()) return;
  RectTransform* root = RootOf(rect);
  if (!root) return;
  auto& marked = State().marked;
  // The queue holds a root once, however many of its descendants are marked.
  for (const Ref<RectTransform>& entry : marked)
    if (entry.Get() == root) return;
  marked.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const RectTransform& rect) {
  if (!rect.IsAttached()) return;
  if (RectTransform* root = RootOf(rect)) Rebuild(*root);
}

void LayoutRebuilder::RebuildMarked() {
  RebuildState& state = State();
  // A call from inside a layout pass returns here; what was marked stays queued.
  if (state.rebuilding) return;
  // A rebuild may mark other canvases (a size fitter that a layout resized); they are laid out in the same call,
  // but a canvas is laid out at most twice, so that a loop of controllers cannot hang the frame.
  for (int round = 0; round < 2 && !state.marked.empty(); ++round) {
    std::vector<Ref<RectTransform>> roots;
    // Emptying the queue first lets components mark roots during the loop without changing the
    // vector being walked. Those marks go to the next round, and after the second they wait for
    // the next call.
    roots.swap(state.marked);
    // A null reference is passed over, as a root may have gone since it was marked.
    for (const Ref<RectTransform>& root : roots)
      if (RectTransform* rect = root.Get()) Rebuild(*rect);
  }
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
  RebuildState& state = State();
  // A forced rebuild requested by a component during a pass is dropped, not queued.
  if (state.rebuilding) return;
  state.rebuilding = true;
  ++state.passes;
  // A standard exception ends the remaining walks for this root only; it is logged and the flag is
  // cleared, so later roots still get laid out.
  try {
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  state.rebuilding = false;
}

bool LayoutRebuilder::IsRebuilding() { return State().rebuilding; }
int LayoutRebuilder::PassCount() { return State().passes; }

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}
float LayoutUtility::GetMinWidth(const RectTransform& rect) { return Property(rect, &ILayoutElement::MinWidth, 0); }
// Never below the minimum: a minimum of 120 with a preferred width of 80 gives 120.
float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
  return std::max(GetMinWidth(rect), Property(rect, &ILayoutElement::PreferredWidth, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
  return Property(rect, &ILayoutElement::FlexibleWidth, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform& rect) { return Property(rect, &ILayoutElement::MinHeight, 0); }
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
  return std::max(GetMinHeight(rect), Property(rect, &ILayoutElement::PreferredHeight, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
  return Property(rect, &ILayoutElement::FlexibleHeight, 0);
}

}  // namespace Engine
