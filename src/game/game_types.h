#pragma once

// The game's one registration: it describes every class and enumeration of the game, so that content can author them
// and lookups by name find them. Call it before the engine starts, after the framework's; calling again does nothing.

void RegisterGameTypes();
