#pragma once

// Tiles: shared assets that the cells of a tile map hold. TileBase is the kind every tile derives from; Tile is the
// plain one. Game code may derive kinds of its own.

#include "core/type.h"
#include "engine/assets/asset.h"

namespace Engine {

class TileBase : public Asset {
 public:
  REFLECT(TileBase);
};

class Tile : public TileBase {
 public:
  REFLECT(Tile);
};

}  // namespace Engine
