#pragma once

// The level's reach into the player and item code, and the current level as this code sees it.

class Level;
class LandArea;

namespace LevelWiring {

/// Installs the level hooks: the vehicles, the items, the staged pieces and the making of rubbish pieces; and the
/// guide hooks.
void Install();
/// Lets the tutorial's conditions read the player's stack, movement, fullness and truck, the finish gate and the
/// money pile.
void InstallGuideHooks();
/// The running level, or null.
Level* CurrentLevel();
LandArea* CurrentLandArea();

}  // namespace LevelWiring
