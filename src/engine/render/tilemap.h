#pragma once

// A tile map: a grid of cells at integer positions (x, y, z), each holding a tile or nothing. It draws nothing; it
// keeps its cells for the code that reads and edits them. A cell holds its tile by handle, so a destroyed tile
// leaves the cell empty. Main thread only.

#include <cstdint>
#include <unordered_map>

#include "core/maths/bounds_int.h"
#include "core/maths/vector3_int.h"
#include "core/type.h"
#include "engine/render/tile.h"
#include "engine/scene/component.h"

namespace Engine {

class TilemapView;

class Tilemap : public Component {
 public:
  /// Puts `tile` in the cell; null empties it.
  void SetTile(Vector3Int position, Ref<TileBase> tile);
  /// The cell's tile, or null for an empty cell.
  TileBase* GetTile(Vector3Int position) const;
  template <class T>
  T* GetTile(Vector3Int position) const {
    return dynamic_cast<T*>(GetTile(position));
  }
  bool HasTile(Vector3Int position) const { return GetTile(position) != nullptr; }
  void ClearAllTiles();
  /// The smallest box, minimum included and maximum excluded, that holds every cell with a tile; empty (size zero at
  /// the origin) when no cell has one.
  BoundsInt CellBounds() const;
  /// The read-only view of this map.
  TilemapView View() const;

  REFLECT(Tilemap);

 private:
  std::unordered_map<Vector3Int, Ref<TileBase>> cells_;
};

/// What code that may only read a tile map sees of it. It follows its map by handle: reading it after the map is
/// destroyed raises NullReferenceError.
class TilemapView {
 public:
  explicit TilemapView(const Tilemap& map) : map_(&map) {}
  TileBase* GetTile(Vector3Int position) const { return map_->GetTile(position); }
  template <class T>
  T* GetTile(Vector3Int position) const {
    return map_->GetTile<T>(position);
  }
  bool HasTile(Vector3Int position) const { return map_->HasTile(position); }
  BoundsInt CellBounds() const { return map_->CellBounds(); }

 private:
  Ref<const Tilemap> map_;
};

}  // namespace Engine
