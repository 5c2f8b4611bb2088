#include "engine/render/tilemap.h"

#include "core/type_builder.h"

namespace Engine {

void Describe(TypeBuilder<TileBase>& type) { type.Name("TileBase", "Engine").Module("Engine").Base<Asset>(); }
void Describe(TypeBuilder<Tile>& type) { type.Name("Tile", "Engine").Module("Engine").Base<TileBase>(); }
void Describe(TypeBuilder<Tilemap>& type) { type.Name("Tilemap", "Engine").Module("Engine").Base<Component>(); }

void Tilemap::SetTile(Vector3Int position, Ref<TileBase> tile) {
  if (tile) {
    cells_[position] = tile;
  } else {
    cells_.erase(position);
  }
}

TileBase* Tilemap::GetTile(Vector3Int position) const {
  const auto found = cells_.find(position);
  return found == cells_.end() ? nullptr : found->second.Get();
}

void Tilemap::ClearAllTiles() { cells_.clear(); }

BoundsInt Tilemap::CellBounds() const {
  bool any = false;
  Vector3Int min, max;
  for (const auto& [position, tile] : cells_) {
    if (!tile) continue;
    min = any ? Vector3Int::Min(min, position) : position;
    max = any ? Vector3Int::Max(max, position) : position;
    any = true;
  }
  BoundsInt bounds;
  if (any) bounds.SetMinMax(min, max + Vector3Int::one);
  return bounds;
}

TilemapView Tilemap::View() const { return TilemapView(*this); }

}  // namespace Engine
