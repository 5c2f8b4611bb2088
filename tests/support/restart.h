#pragma once

// A run of the program before this one: `RunBefore` forks, runs `work` in the child (which then ends, releasing the
// data folder) and tells whether it finished without an error. Call it before this process opens the data folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

#include "engine/system/log.h"

namespace Testing {

inline bool RunBefore(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    int code = 0;
    try {
      work();
    } catch (const std::exception& error) {
      Engine::Log::Exception(error);
      code = 1;
    }
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Testing
