#pragma once

// A logger that formats lines "{time} {level}/{tag}: {message}" (local time "yyyy-MM-dd HH:mm:ss", level I, W or E),
// echoes them to the engine log, and can append them to one file a day in its folder, "yyyy-MM-dd-vessa.log" by the
// local date at which the writer opens the file. Callers on any thread never touch the disk: lines are queued and a
// writer thread of the logger's own, started with the logger and joined when it is destroyed, writes them. A file
// that grows past MaxKilobytes is copied to its first free roll-over name ("<file>.1.BAK", "<file>.2.BAK", ...) and
// emptied, between two lines; roll-over copies are never overwritten.
//
// Writing to files is off and echoing on by default. Every member may be called from any thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Zyn::SDK {

class FileLogger {
 public:
  static constexpr int64_t MaxKilobytes = 5120;

  /// `folder` holds the files; it is made when the first file is written.
  explicit FileLogger(std::string folder);
  ~FileLogger();
  FileLogger(const FileLogger&) = delete;
  FileLogger& operator=(const FileLogger&) = delete;

  /// A line of the level letter `level` ('I', 'W' or 'E'): queued when writing to files is on, echoed through
  /// PrintLog when `echo` is true.
  void Write(char level, std::string_view tag, std::string_view message, bool echo);
  /// The text to the engine log (as a plain message) when echoing is on.
  void PrintLog(std::string_view text) const;

  /// The line as Write formats it, at the local time now.
  static std::string FormatLine(char level, std::string_view tag, std::string_view message);
  /// The size of the file in whole kilobytes (1024 bytes, rounded down); 0 when it does not exist.
  static int64_t GetFileSize(const std::string& fileName);
  /// Copies the file to its first free roll-over name and returns that name (empty when the copy failed).
  static std::string CopyToBak(const std::string& fileName);

  const std::string& Folder() const { return folder_; }
  /// The file lines go to when the writer opens one now.
  std::string TodayFile() const;

  std::atomic<bool> enableLog2File{false};
  std::atomic<bool> enableLog{true};
  std::atomic<bool> debug{true};

  /// Ends the writer after its current pass; lines queued later are never written.
  void ExitThread();
  /// Waits until the queue is empty and the writer idle (for tests); returns at once while writing is off.
  void Flush();

 private:
  void Loop();

  const std::string folder_;
  mutable std::mutex mutex_;
  std::condition_variable aEvent_;  // the writer sleeps on it while the queue is empty
  std::condition_variable idle_;    // Flush waits on it
  std::deque<std::string> msgQueue_;
  bool running_ = true;
  bool writing_ = false;
  std::thread writeThread_;
};

}  // namespace Zyn::SDK
