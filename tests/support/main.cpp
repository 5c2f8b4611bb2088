// The engine and the framework keep state for the life of a process, so every test gets a process of its own. CTest
// starts them one by one; when a test program is run by hand, this main does the same for each selected test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
  bool passed;
  std::string output;
};

// Starts this same executable again through Linux's /proc/self/exe and collects its standard
// output and error in one temporary file.
Outcome RunSelf(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/proc/self/exe");
  std::vector<char*> argv;
  // The pointers lead into the argument strings, which must not change until the child has
  // started.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::FILE* capture = std::tmpfile();
  if (!capture) return {false, "cannot make a temporary file\n"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(capture), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(capture), STDERR_FILENO);
  pid_t child = 0;
  // The -1 stays if the child cannot be started, so that counts as a failure.
  int status = -1;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);

  Outcome outcome{status == 0, {}};
  // The child shares the file offset and has moved it to the end of its output.
  std::rewind(capture);
  for (int c; (c = std::fgetc(capture)) != EOF;) outcome.output += static_cast<char>(c);
  std::fclose(capture);
  if (WIFSIGNALED(status)) outcome.output += "killed by signal " + std::to_string(WTERMSIG(status)) + "\n";
  return outcome;
}

// Test names are indented below their suite's name, which ends in a dot: "SaveValue." and "
// ConversionMembers" join to "SaveValue.ConversionMembers". Taking only the first word drops any
// note after the name.
std::vector<std::string> SelectedTests(const std::string& filter) {
  std::istringstream listing(RunSelf({"--gtest_list_tests", "--gtest_filter=" + filter}).output);
  std::vector<std::string> names;
  std::string suite;
  for (std::string line; std::getline(listing, line);) {
    std::string word;
    std::istringstream(line) >> word;
    if (line.starts_with(' ')) {
      names.push_back(suite + word);
    } else {
      suite = word;
    }
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const std::string filter = GTEST_FLAG_GET(filter);
  // A listing or a single full name runs in this process. This ends the recursion, since the
  // children started below ask for just those; the default filter "*" goes on to the loop.
  if (GTEST_FLAG_GET(list_tests) || filter.find_first_of("*?:-") == std::string::npos) return RUN_ALL_TESTS();

  int passed = 0;
  int failed = 0;
  for (const std::string& name : SelectedTests(filter)) {
    const Outcome outcome = RunSelf({"--gtest_brief=1", "--gtest_filter=" + name});
    ++(outcome.passed ? passed : failed);
    if (!outcome.passed) std::printf("FAILED %s\n%s\n", name.c_str(), outcome.output.c_str());
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
