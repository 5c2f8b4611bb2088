/*
 * Turns the argument list into either options to run with or a text and an exit code. CLI11 fills
 * local variables first, then the version request and the size are looked at, and the options are
 * handed over only when nothing ended the run early. Help and version leave the exit code at 0; a
 * bad argument gives 2 and sends its message to standard error.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/system/environment.h"

namespace Desktop {

namespace {

// "540x960" into its two numbers, each 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  auto [widthEnd, widthError] = std::from_chars(begin, begin + x, width);
  auto [heightEnd, heightError] = std::from_chars(begin + x + 1, begin + text.size(), height);
  // Each number must use up its whole side of the first x: 540x960px parses 960 but stops short of
  // the end, so it is refused.
  return widthError == std::errc() && heightError == std::errc() && widthEnd == begin + x &&
         heightEnd == begin + text.size() && width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
  CLI::App app("Sweep Isle: steer a sweeper, recycle rubbish, buy upgrades, clear islands.", "sweep-isle");
  Options options;
  std::string size;
  bool version = false;
  app.add_flag("--version", version, "Print the version and exit");
  app.add_option("--data-dir", options.dataDir, "Keep saves in this folder");
  app.add_option("--content", options.content, "Read the game's content from this folder");
  app.add_option("--size", size, "The window's size, as WIDTHxHEIGHT");
  app.add_flag("--offline", options.offline, "Start with the network unreachable");
  app.add_flag("--check-content", options.checkContent, "Check all content, print each fault, and exit");
  app.add_flag("--debug", options.debug, "Show the debug console and tools");

  // CLI11's vector overload reads arguments from the back, so they go in last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  ParseResult result;
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would end
    // as an error.
    result.output = app.help();
    return result;
  } catch (const CLI::ParseError& error) {
    result.exitCode = 2;
    result.toError = true;
    result.output = "sweep-isle: " + std::string(error.what()) + " (see --help)\n";
    return result;
  }
  // Tested after parsing, so an unknown option beside --version is still an error, while a
  // malformed size is not.
  if (version) {
    result.output = "sweep-isle " + Engine::Environment::Version() + "\n";
    return result;
  }
  if (!size.empty() && !ParseSize(size, options.width, options.height)) {
    result.exitCode = 2;
    result.toError = true;
    result.output = "sweep-isle: --size takes WIDTHxHEIGHT, such as 540x960, not '" + size + "'\n";
    return result;
  }
  result.options = options;
  return result;
}

}  // namespace Desktop
