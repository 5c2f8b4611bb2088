/*
 * Runs ParseOptions over a table of command lines, checking whether the program should go on, its
 * exit code and a piece of its output, then reads the parsed values of one good line.
 */
#include "desktop/options.h"

#include <gtest/gtest.h>

namespace Desktop {
namespace {

TEST(Options, ParseTheCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    bool runs;
    const char* output;
  };
  // Help and version stop the program with exit code 0, while misuse stops it with 2. "0x10" has
  // the right form but is refused for its zero width.
  const Case cases[] = {
      {{}, 0, true, ""},
      {{"--size", "540x960", "--offline", "--data-dir", "/tmp/x"}, 0, true, ""},
      {{"--help"}, 0, false, "--check-content"},
      {{"--version"}, 0, false, "sweep-isle "},
      {{"--size", "540"}, 2, false, "--size takes WIDTHxHEIGHT"},
      {{"--size", "0x10"}, 2, false, "--size takes WIDTHxHEIGHT"},
      {{"--bogus"}, 2, false, "(see --help)"},
  };
  for (const Case& c : cases) {
    const ParseResult result = ParseOptions(c.arguments);
    EXPECT_EQ(result.options.has_value(), c.runs) << c.output;
    EXPECT_EQ(result.exitCode, c.exitCode) << c.output;
    EXPECT_NE(result.output.find(c.output), std::string::npos) << result.output;
  }
  // Dereferencing relies on this command line being valid, as the second row of the table has
  // shown.
  const Options options = *ParseOptions({"--size", "540x960", "--offline", "--data-dir", "/tmp/x"}).options;
  EXPECT_EQ(options.width, 540);
  EXPECT_EQ(options.height, 960);
  EXPECT_TRUE(options.offline);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_FALSE(options.debug);
  EXPECT_TRUE(ParseOptions({"--debug"}).options->debug);
}

}  // namespace
}  // namespace Desktop
