/*
 * Checks that one process at a time can hold the data folder, that an unusable folder is reported
 * in a single line, and that replacing a file gives either the whole new content or an error with
 * the old state kept. The folder tests first point Environment at a path inside a temporary folder
 * and then open it through OpenError, which turns the outcome into a string to compare. Exclusion
 * is tested with a forked child, kept in step with the parent by two pipes.
 */
#include "engine/system/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/errors.h"
#include "engine/system/environment.h"
#include "support/paths.h"

namespace Engine {
namespace {

// Reads in binary, so NUL bytes come through unchanged. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Gives the message of a failed open, or an empty string on success, in which case the folder
// stays open. Exceptions other than IoError pass through to the test.
std::string OpenError() {
  try {
    DataFolder::Open();
  } catch (const IoError& error) {
    return error.what();
  }
  return "";
}

TEST(DataFolder, OneProcessHoldsTheFolderAtATime) {
  Testing::TemporaryFolder folder;
  const std::string path = folder / "a/b/sweep-isle";
  Environment::SetDataFolderPath(path);

  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  // Empties the stdio buffers so that the child does not inherit pending output and print it a
  // second time.
  std::fflush(nullptr);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    close(ready[0]);
    // The child must drop its own copy of the write end, or its read below would never see the end
    // of the pipe.
    close(release[1]);
    int code = 0;
    try {
      DataFolder::Open();
    } catch (...) {
      code = 1;
    }
    (void)!write(ready[1], "x", 1);
    char byte;
    (void)!read(release[0], &byte, 1);  // until the test closes its end
    // Leaves without running the destructors and exit handlers that the child copied from the test
    // process.
    _exit(code);
  }
  // With this copy closed, the read below returns 0 instead of blocking if the child dies before
  // it writes.
  close(ready[1]);
  close(release[0]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);

  EXPECT_EQ(OpenError(), "the data folder " + path + " is in use by another Sweep Isle process");
  EXPECT_FALSE(DataFolder::IsOpen());

  // Closing the last write end ends the child's read. Waiting for its exit then makes sure that
  // its hold on the folder is gone, and status 0 confirms that its own open had worked.
  close(release[1]);
  int status = 0;
  waitpid(holder, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // Once the other process is gone, this one gets the folder.
  EXPECT_EQ(OpenError(), "");
  EXPECT_TRUE(DataFolder::IsOpen());
  EXPECT_EQ(DataFolder::Path(), path);
  EXPECT_EQ(DataFolder::File("x.json"), path + "/x.json");
  close(ready[0]);
}

TEST(DataFolder, AFolderThatCannotBeWrittenGivesOneMessage) {
  Testing::TemporaryFolder folder;
  struct Case {
    std::string path;
    std::string message;
  };
  std::vector<Case> cases;
  const std::string plainFile = folder.Write("plain", "not a folder");
  // A folder cannot be made beneath a plain file. The expected text stops before the system's
  // reason, hence the prefix comparison below.
  cases.push_back({plainFile + "/sweep-isle", "cannot create the data folder " + plainFile + "/sweep-isle: "});
  if (geteuid() != 0) {
    // Root writes regardless of the mode bits.
    const std::string locked = folder / "locked";
    std::filesystem::create_directories(locked);
    // Mode 0500 lets the owner list and enter the folder but not write to it.
    chmod(locked.c_str(), 0500);
    cases.push_back({locked, "the data folder " + locked + " is not writable: Permission denied"});
  }
  for (const Case& c : cases) {
    Environment::SetDataFolderPath(c.path);
    const std::string message = OpenError();
    EXPECT_TRUE(message.starts_with(c.message)) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_FALSE(DataFolder::IsOpen());
  }
}

TEST(DataFolder, ReplaceFileSwapsTheWholeContent) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "GameSaveData.save";
  DataFolder::ReplaceFile(file, "first");
  // The explicit length keeps the trailing NUL, so the test also shows that content is not cut at
  // a zero byte.
  DataFolder::ReplaceFile(file, std::string("second\0", 7));
  EXPECT_EQ(ReadFile(file), std::string("second\0", 7));
  // Nothing of the temporary files stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  const std::string missing = folder / "missing/file";
  EXPECT_THROW(DataFolder::ReplaceFile(missing, "x"), IoError);
  // A failure leaves the old file as it was.
  std::filesystem::create_directories(folder / "target");
  // A directory stands at the target path, so the replacement has to fail.
  EXPECT_THROW(DataFolder::ReplaceFile(folder / "target", "x"), IoError);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "target"));
  // The save file and the target directory remain; neither failed call left a temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
}  // namespace Engine
