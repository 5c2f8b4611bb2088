/*
 * Gathers triangles into one vertex array and one index array, and cuts the indices into commands,
 * each a contiguous run. Both quad forms end in AddTriangles, which checks its input and then asks
 * CommandFor where the run belongs. The clip and effect are read when triangles are added, so they
 * must be set beforehand.
 */
#include "engine/render/canvas_draw_list.h"

#include <algorithm>

#include "core/errors.h"

namespace Engine {

namespace {

// Rectangles that do not meet give zero size, never a negative one: spans 0..10 and 20..30 give
// 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.XMin(), b.XMin());
  const float yMin = std::max(a.YMin(), b.YMin());
  const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
  const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Compares exactly; a tiny difference only costs another command.
bool SameClip(const CanvasCommand& command, bool clipped, const Rect& clip) {
  if (command.clipped != clipped) return false;
  return !clipped || (command.clip.x == clip.x && command.clip.y == clip.y && command.clip.width == clip.width &&
                      command.clip.height == clip.height);
}

}  // namespace

// Only the last command may be joined, since joining an earlier one would change the drawing
// order. Call this before appending indices, because firstIndex is taken from their current count.
// The reference holds only until commands_ next grows.
CanvasCommand& CanvasDrawList::CommandFor(const Texture* texture) {
  const bool clipped = !clips_.empty();
  const Rect clip = clipped ? clips_.back() : Rect{};
  if (!commands_.empty()) {
    CanvasCommand& last = commands_.back();
    if (last.texture == texture && last.effect == effect_ && SameClip(last, clipped, clip)) return last;
  }
  CanvasCommand& made = commands_.emplace_back();
  made.texture = texture;
  made.effect = effect_;
  made.clipped = clipped;
  made.clip = clip;
  made.firstIndex = static_cast<int>(indices_.size());
  return made;
}

void CanvasDrawList::AddQuad(const Rect& rect, const Rect& uv, Color32 color, const Texture* texture) {
  const CanvasVertex corners[4] = {
      {{rect.XMin(), rect.YMin()}, {uv.XMin(), uv.YMin()}, color},
      {{rect.XMax(), rect.YMin()}, {uv.XMax(), uv.YMin()}, color},
      {{rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color},
      {{rect.XMin(), rect.YMax()}, {uv.XMin(), uv.YMax()}, color},
  };
  AddQuad(std::span<const CanvasVertex, 4>(corners), texture);
}

void CanvasDrawList::AddQuad(std::span<const CanvasVertex, 4> corners, const Texture* texture) {
  // Splits along the diagonal from bottom left to top right.
  static constexpr uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(corners, quad, texture);
}

void CanvasDrawList::AddTriangles(std::span<const CanvasVertex> vertices, std::span<const uint32_t> indices,
                                  const Texture* texture) {
  // All checks come before the first change, so a throw leaves the list as it was and empty input
  // creates no command.
  if (indices.size() % 3 != 0) throw ArgumentError("triangles need three indices each");
  for (uint32_t index : indices)
    if (index >= vertices.size()) throw ArgumentError("a triangle index is outside the vertices");
  if (indices.empty()) return;
  CanvasCommand& command = CommandFor(texture);
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Indices are shifted to the shared array: with 4 vertices stored, 0 1 2 0 2 3 becomes 4 5 6 4 6
  // 7.
  for (uint32_t index : indices) indices_.push_back(base + index);
  command.indexCount += static_cast<int>(indices.size());
}

// Swapped edges are put in order first. Each entry already holds the intersection with those below
// it, so the top alone is the current clip and a pop restores the previous one.
void CanvasDrawList::PushClip(const Rect& rect) {
  Rect normal = Rect::MinMaxRect(std::min(rect.XMin(), rect.XMax()), std::min(rect.YMin(), rect.YMax()),
                                 std::max(rect.XMin(), rect.XMax()), std::max(rect.YMin(), rect.YMax()));
  clips_.push_back(clips_.empty() ? normal : Intersect(clips_.back(), normal));
}

void CanvasDrawList::PopClip() {
  if (clips_.empty()) throw InvalidOperationError("no clip rectangle to pop");
  clips_.pop_back();
}

// Also drops clips left unpopped, so they cannot leak into the next fill.
void CanvasDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clips_.clear();
  effect_ = CanvasEffect::Normal;
}

}  // namespace Engine
