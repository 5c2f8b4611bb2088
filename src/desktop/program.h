#pragma once

// The program: from the command line to the end of the game.

#include <string>
#include <vector>

namespace Desktop {

/// Runs the game with these arguments (without the program's name) and returns the exit code. Every failure that
/// stops it is one clear line on standard error.
int Run(const std::vector<std::string>& arguments);

/// Starts the engine's type registry and registers every library's classes, as the game needs them; repeated calls
/// do nothing more.
void RegisterProgramTypes();

/// The content folder to use when none is given: the installed one beside the program, else the source tree's.
std::string DefaultContentFolder();

}  // namespace Desktop
