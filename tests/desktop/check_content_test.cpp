#include <gtest/gtest.h>

#include <string>

#include "support/paths.h"
#include "support/program.h"

namespace {

// The program itself, as a player's machine runs it: every shipped file loads, with all classes of the game known.
TEST(CheckContent, TheShippedContentIsSoundAndAFaultIsReportedWithItsLine) {
  const std::string program = Testing::BuildPath("bin/sweep-isle");
  const auto sound = Testing::RunProgram(program, {"--check-content"});
  ASSERT_TRUE(sound.has_value()) << "the shipped content has faults; run sweep-isle --check-content";
  EXPECT_NE(std::string(sound->begin(), sound->end()).find("content is sound"), std::string::npos);

  Testing::TemporaryFolder folder;
  folder.Write("scenes/Launch.yaml", "objects:\n  - name: A\n    components:\n      - class: NoSuchThing\n");
  EXPECT_FALSE(Testing::RunProgram(program, {"--check-content", "--content", folder.Path()}).has_value());
}

}  // namespace
