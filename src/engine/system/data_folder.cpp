/*
 * Claims one data folder for the process and replaces files so that readers see old or new
 * content, not a mixture. Open fixes the path under a mutex; from then on Path returns it,
 * whatever Environment is told later. ReplaceFile takes a full path and works without Open.
 */
#include "engine/system/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>

#include "core/errors.h"
#include "engine/system/environment.h"

namespace Engine {
namespace {

// The descriptor is stored and not closed after a successful Open, because closing it would give
// up the lock.
struct State {
  std::mutex mutex;
  std::optional<std::string> openedPath;
  int lockDescriptor = -1;
};

State& TheState() {
  static State* state = new State;
  return *state;
}

std::string Reason(int error) { return std::strerror(error); }

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
  throw IoError("cannot write " + path + ": " + Reason(error));
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int descriptor;
  do descriptor = ::open(path, flags, mode);
  while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

// write may take only part of the bytes: if 4 of 10 are written, the loop goes on with the other
// 6. On false, errno still holds the reason for the caller.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::string DataFolder::Path() {
  State& state = TheState();
  {
    std::lock_guard lock(state.mutex);
    if (state.openedPath) return *state.openedPath;
  }
  return Environment::DataFolderPath();
}

std::string DataFolder::File(std::string_view name) { return (std::filesystem::path(Path()) / name).string(); }

void DataFolder::Open() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  if (state.openedPath) return;
  const std::string path = Environment::DataFolderPath();
  if (path.empty()) throw IoError("the data folder has no path");

  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw IoError("cannot create the data folder " + path + ": " + error.message());
  if (!std::filesystem::is_directory(path, error)) throw IoError("the data folder " + path + " is not a folder");

  const std::string lockPath = (std::filesystem::path(path) / "lock").string();
  const int descriptor = OpenRetrying(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Creating and renaming files needs write and search rights on the folder itself, not just on
  // the lock file. If the open failed, access is not called, so errno still describes the open.
  if (descriptor < 0 || ::access(path.c_str(), W_OK | X_OK) != 0) {
    const int reason = errno;
    if (descriptor >= 0) ::close(descriptor);
    throw IoError("the data folder " + path + " is not writable: " + Reason(reason));
  }
  int locked;
  do locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int reason = errno;
    ::close(descriptor);
    // With LOCK_NB a lock held elsewhere fails at once with this code instead of waiting.
    if (reason == EWOULDBLOCK) throw IoError("the data folder " + path + " is in use by another Sweep Isle process");
    throw IoError("cannot lock the data folder " + path + ": " + Reason(reason));
  }
  // Set only after every check has passed, so a failed Open leaves the folder unopened and can be
  // tried again.
  state.lockDescriptor = descriptor;
  state.openedPath = path;
}

bool DataFolder::IsOpen() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  return state.openedPath.has_value();
}

void DataFolder::ReplaceFile(const std::string& path, std::string_view bytes) {
  static std::atomic<unsigned> lastTemporary{0};
  const std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";

  std::string temporary;
  int descriptor = -1;
  // Process number and counter keep names apart between processes and threads: process 42 writing
  // "prefs" tries "prefs.tmp-42-1", then "prefs.tmp-42-2". O_EXCL refuses a leftover file of that
  // name, and only that failure leads to another try.
  for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
    temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++lastTemporary);
    descriptor = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) ThrowWriteError(path, errno);

  // Takes the error number by value, since close and unlink may overwrite errno.
  const auto fail = [&](int reason) {
    ::close(descriptor);
    ::unlink(temporary.c_str());
    ThrowWriteError(path, reason);
  };
  if (!WriteAll(descriptor, bytes)) fail(errno);
  // The bytes must be on the disk before the rename, or a power loss could leave the new name on
  // incomplete content.
  if (::fsync(descriptor) != 0) fail(errno);
  // Does not use `fail`, which would close the descriptor a second time.
  if (::close(descriptor) != 0) {
    const int reason = errno;
    ::unlink(temporary.c_str());
    ThrowWriteError(path, reason);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    ::unlink(temporary.c_str());
    ThrowWriteError(path, reason);
  }
  // The rename is only durable once the folder's entry list is on the disk.
  const int folderDescriptor = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderDescriptor < 0) ThrowWriteError(path, errno);
  const bool synced = ::fsync(folderDescriptor) == 0;
  const int reason = errno;
  ::close(folderDescriptor);
  if (!synced) ThrowWriteError(path, reason);
}

}  // namespace Engine
