/*
 * Thin calls on a tile map or its view: a cell is cleared by setting a null tile, tested by tile
 * identity or a caller's comparer, or listed through a lazy walk.
 */
#include "extensions/tilemap_extension.h"

namespace Zyn::Extension::TilemapExtension {

Tilemap& ClearTile(Tilemap& tilemap, Vector3Int position) {
  tilemap.SetTile(position, nullptr);
  return tilemap;
}

// Compares addresses, so two separate tiles with equal contents do not match; the comparer
// overloads allow looser rules.
bool IsTile(const Tilemap& tilemap, Vector3Int position, const TileBase* tile) {
  return tilemap.GetTile(position) == tile;
}
bool IsTile(const TilemapView& tilemap, Vector3Int position, const TileBase* tile) {
  return tilemap.GetTile(position) == tile;
}
bool IsTile(const Tilemap& tilemap, Vector3Int position, TileBase* tile, const TileComparer& comparer) {
  return comparer(tilemap.GetTile(position), tile);
}
bool IsTile(const TilemapView& tilemap, Vector3Int position, TileBase* tile, const TileComparer& comparer) {
  return comparer(tilemap.GetTile(position), tile);
}

// Both overloads end in a view, so no tiles are collected here.
UsedTiles GetUsedTiles(const Tilemap& tilemap) { return UsedTiles(tilemap.View()); }
UsedTiles GetUsedTiles(const TilemapView& tilemap) { return UsedTiles(tilemap); }

}  // namespace Zyn::Extension::TilemapExtension
