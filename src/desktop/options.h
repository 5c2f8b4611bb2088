#pragma once

// The program's command line.

#include <optional>
#include <string>
#include <vector>

namespace Desktop {

struct Options {
  /// Where saves live; empty for the usual place ($XDG_DATA_HOME/sweep-isle).
  std::string dataDir;
  /// The content folder; empty for the one installed beside the program (or the source tree's).
  std::string content;
  /// The window's size in window units; 0 lets the program choose one that fits the display.
  int width = 0;
  int height = 0;
  bool offline = false;
  /// Load all content, print each fault with file and line, and exit (non-zero on any fault).
  bool checkContent = false;
  /// Make the debug tools reachable: the debug console over the game and the A/B choice panel before it starts.
  bool debug = false;
};

/// What parsing gave: options to run with, or an exit code and the text to print (help, version, an error).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
  std::string output;
  bool toError = false;  // the text goes to standard error
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);

}  // namespace Desktop
