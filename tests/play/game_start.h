#pragma once

// The start of the whole game for the programs that play it without a window (the play bot, the play benchmark): the
// steps from the open data folder to the scene "Main" at its first frame, as the launch page hands over to it.

#include <functional>

namespace Play {

struct GameStart {
  /// The screen in pixels.
  int screenWidth = 1080;
  int screenHeight = 1920;
  /// Runs once the data folder is open, before the game reads the profile: for setting preferences up.
  std::function<void()> prepareProfile;
};

/// Starts the game on an engine that is up (types registered, the content's root set, the Java side's stand-in
/// installed): opens the data folder, loads "Main" with the start-up hooks before and after it, and starts the
/// services (advertisements among them) that the launch page, skipped here, would have started. Returns false, having
/// loaded nothing, when the content has no scene "Main"; what the loading throws reaches the caller.
bool StartGame(const GameStart& start);

}  // namespace Play
