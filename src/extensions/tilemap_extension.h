#pragma once

// Helpers on tile maps and their read-only views: clear a cell, compare a cell's tile, and list the used cells.
// Main thread only.
//
// A listing reads nothing when it is made. Each walk over it (each `begin()`) reads the map's cell bounds once and
// then visits their cells x fastest, then y, then z, reading one cell at a time as the caller advances: changes to
// cells not yet reached are seen, the bounds stay those of the walk's start. Empty cells (and, for a tile kind,
// cells whose tile is of another kind) are skipped. Walks of one listing are independent of each other.

#include <iterator>
#include <optional>
#include <type_traits>

#include "core/delegate.h"
#include "core/maths/bounds_int.h"
#include "core/maths/vector3_int.h"
#include "engine/render/tilemap.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::TilemapExtension {

/// Decides whether two tiles count as the same; either may be null.
using TileComparer = Func<bool, TileBase*, TileBase*>;

/// A used cell: its position and its tile, as the kind asked for.
template <class TTile>
struct UsedTileOf {
  Vector3Int position;
  TTile* tile = nullptr;
};
using UsedTile = UsedTileOf<TileBase>;

/// The lazy listing of a map's used cells.
template <class TTile>
class UsedTilesOf {
  static_assert(std::is_base_of_v<TileBase, TTile>, "a tile kind derives from TileBase");

 public:
  explicit UsedTilesOf(TilemapView view) : view_(view) {}

  class Iterator {
   public:
    using value_type = UsedTileOf<TTile>;
    using difference_type = long long;
    using iterator_category = std::input_iterator_tag;

    Iterator() = default;
    const value_type& operator*() const { return current_; }
    const value_type* operator->() const { return &current_; }
    Iterator& operator++() {
      ++at_;
      Seek();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    friend class UsedTilesOf;
    explicit Iterator(const TilemapView& view) : view_(view) {
      positions_ = view.CellBounds().AllPositionsWithin();
      at_ = positions_.begin();
      Seek();
    }
    void Seek() {
      for (; at_ != positions_.end(); ++at_) {
        if (TTile* tile = view_->template GetTile<TTile>(*at_)) {
          current_ = {*at_, tile};
          return;
        }
      }
    }
    std::optional<TilemapView> view_;  // absent in the end iterator
    BoundsInt::Positions positions_;
    BoundsInt::Positions::Iterator at_;
    value_type current_;
  };

  /// Starts a walk: reads the cell bounds now.
  Iterator begin() const { return Iterator(view_); }
  Iterator end() const { return {}; }

 private:
  TilemapView view_;
};
using UsedTiles = UsedTilesOf<TileBase>;

/// Empties the cell; returns the map.
Tilemap& ClearTile(Tilemap& tilemap, Vector3Int position);

/// Whether the cell holds exactly `tile` (an empty cell matches a null `tile`).
bool IsTile(const Tilemap& tilemap, Vector3Int position, const TileBase* tile);
bool IsTile(const TilemapView& tilemap, Vector3Int position, const TileBase* tile);
/// `comparer(the cell's tile or null, tile)`; an empty comparer raises NullReferenceError, and what it throws reaches
/// the caller.
bool IsTile(const Tilemap& tilemap, Vector3Int position, TileBase* tile, const TileComparer& comparer);
bool IsTile(const TilemapView& tilemap, Vector3Int position, TileBase* tile, const TileComparer& comparer);

/// The used cells, lazily; the map must outlive the walks (a destroyed map raises NullReferenceError).
UsedTiles GetUsedTiles(const Tilemap& tilemap);
UsedTiles GetUsedTiles(const TilemapView& tilemap);
/// The cells whose tile is of kind TTile.
template <class TTile>
UsedTilesOf<TTile> GetUsedTiles(const Tilemap& tilemap) {
  return UsedTilesOf<TTile>(tilemap.View());
}
template <class TTile>
UsedTilesOf<TTile> GetUsedTiles(const TilemapView& tilemap) {
  return UsedTilesOf<TTile>(tilemap);
}

}  // namespace Zyn::Extension::TilemapExtension
