// Tile-map helpers over a small map.
#include "extensions/tilemap_extension.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_object.h"

namespace Zyn::Extension {
namespace {

using namespace TilemapExtension;

// Derives from TileBase and not from Tile, so a listing limited to Tile has something to skip.
class WaterTile : public TileBase {};

Tilemap& MakeMap() { return SceneObject::Create("map").AddComponent<Tilemap>(); }

// Runs one complete walk over the listing, so calling it again on the same listing walks the map
// anew.
std::vector<Vector3Int> Positions(const UsedTiles& tiles) {
  std::vector<Vector3Int> found;
  for (const UsedTile& used : tiles) found.push_back(used.position);
  return found;
}

TEST(TilemapExtension, UsedTilesWalkTheBoundsXFastestAndSkipEmptyCells) {
  Tilemap& map = MakeMap();
  EXPECT_TRUE(Positions(GetUsedTiles(map)).empty());

  Tile grass, sand;
  WaterTile water;
  // Set in another order than the expected one, so a listing in order of insertion would fail.
  map.SetTile({0, 1, 0}, &grass);
  map.SetTile({1, 0, 0}, &sand);
  map.SetTile({0, 0, 0}, &grass);
  map.SetTile({2, 2, 1}, &water);
  // Origin and size: the highest cell is 2, 2, 1, which gives a size of 3 x 3 x 2, or 18 cells, of
  // which four are used.
  EXPECT_EQ(map.CellBounds(), (BoundsInt{{0, 0, 0}, {3, 3, 2}}));

  const std::vector<Vector3Int> order = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 1}};
  EXPECT_EQ(Positions(GetUsedTiles(map)), order);
  EXPECT_EQ(Positions(GetUsedTiles(map.View())), order);

  std::vector<TileBase*> tiles;
  for (const UsedTile& used : GetUsedTiles(map)) tiles.push_back(used.tile);
  EXPECT_EQ(tiles, (std::vector<TileBase*>{&grass, &sand, &grass, &water}));

  std::vector<Vector3Int> plain;
  for (const UsedTileOf<Tile>& used : GetUsedTiles<Tile>(map)) plain.push_back(used.position);
  EXPECT_EQ(plain, (std::vector<Vector3Int>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})) << "other kinds are skipped";
  const auto wet = GetUsedTiles<WaterTile>(map.View());
  // Guards the dereference of the first element below.
  ASSERT_NE(wet.begin(), wet.end());
  EXPECT_EQ(wet.begin()->tile, &water);
}

TEST(TilemapExtension, AWalkReadsCellsAsItGoesWithinTheBoundsOfItsStart) {
  Tilemap& map = MakeMap();
  Tile tile;
  map.SetTile({0, 0, 0}, &tile);
  map.SetTile({2, 0, 0}, &tile);
  // Only describes the walk. The bounds are read when the loop begins, so the tile set at x = 3
  // afterwards is still included.
  const UsedTiles listing = GetUsedTiles(map);
  map.SetTile({3, 0, 0}, &tile);  // before the walk starts: within its bounds

  std::vector<Vector3Int> seen;
  // The walk covers x from 0 to 3. At 0 it fills 1, empties 2 and sets 9, so it goes on to 1 and
  // 3. The later walk finds 0, 1, 3 and 9.
  for (const UsedTile& used : listing) {
    seen.push_back(used.position);
    if (used.position.x == 0) {
      map.SetTile({1, 0, 0}, &tile);  // ahead of the walk: seen
      map.SetTile({9, 0, 0}, &tile);  // outside the bounds it started with: not seen
      ClearTile(map, {2, 0, 0});      // ahead: skipped
    }
  }
  EXPECT_EQ(seen, (std::vector<Vector3Int>{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(Positions(listing).size(), 4u) << "a new walk starts over with new bounds";
}

TEST(TilemapExtension, IsTileComparesByIdentityOrByTheComparer) {
  Tilemap& map = MakeMap();
  Tile grass, other;
  map.SetTile({0, 0, 0}, &grass);
  const TilemapView view = map.View();

  EXPECT_TRUE(IsTile(map, {0, 0, 0}, &grass));
  EXPECT_FALSE(IsTile(view, {0, 0, 0}, &other));
  EXPECT_TRUE(IsTile(map, {5, 5, 0}, nullptr)) << "an empty cell matches no tile";
  EXPECT_FALSE(IsTile(view, {5, 5, 0}, &grass));

  std::vector<TileBase*> given;
  // Accepts any cell that holds a tile and notes its arguments: the tile of the map comes first,
  // the tile asked about second.
  auto anyTile = [&](TileBase* a, TileBase* b) {
    given = {a, b};
    return a != nullptr;
  };
  EXPECT_TRUE(IsTile(map, {0, 0, 0}, &other, anyTile));
  EXPECT_EQ(given, (std::vector<TileBase*>{&grass, &other}));
  // The comparer is also called for an empty cell and gets a null first argument, which it must be
  // able to handle.
  EXPECT_FALSE(IsTile(view, {1, 0, 0}, &other, anyTile));
  EXPECT_EQ(given, (std::vector<TileBase*>{nullptr, &other}));
  // A null comparer is an error and does not fall back to comparing by identity.
  EXPECT_THROW(IsTile(map, {0, 0, 0}, &other, nullptr), NullReferenceError);
  // What the comparer throws reaches the caller unchanged.
  EXPECT_THROW(IsTile(map, {0, 0, 0}, &other, [](TileBase*, TileBase*) -> bool { throw FormatError("no"); }),
               FormatError);

  EXPECT_EQ(&ClearTile(map, {0, 0, 0}), &map);
  EXPECT_FALSE(IsTile(map, {0, 0, 0}, &grass));
  // Clearing the last tile shrinks the bounds back to the empty default.
  EXPECT_EQ(map.CellBounds(), BoundsInt{});
}

}  // namespace
}  // namespace Zyn::Extension
