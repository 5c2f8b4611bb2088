/*
 * Runs a program to its end with temporary files as its input and output. Unlike pipes, files
 * cannot fill up and block either side, so the input is written in full before the start and the
 * output read after the exit.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace Testing {

std::optional<std::vector<uint8_t>> RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                                               const std::vector<uint8_t>& input) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  if (!in || !out) return std::nullopt;
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in);
  // The child reads from the shared offset, so the bytes must have left the buffer and the offset
  // must be back at the start.
  std::fflush(in);
  std::rewind(in);

  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(in), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int status = -1;
  const bool started = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (started) waitpid(child, &status, 0);

  std::optional<std::vector<uint8_t>> result;
  if (started && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    // A program that succeeds but prints nothing gives an empty vector, which differs from no
    // result.
    result.emplace();
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;) result->push_back(static_cast<uint8_t>(c));
  }
  std::fclose(in);
  std::fclose(out);
  return result;
}

}  // namespace Testing
