/*
 * Splits logging into a calling side and a writing side. Write formats a line on the caller's
 * thread, queues it under the mutex and wakes the writer; Loop, on its own thread, takes lines out
 * and does the disk work with the mutex released. The running and writing flags and the queue are
 * shared under that mutex, while the public switches are atomics read without it.
 */
#include "sdk/platform/file_logger.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/time/date_time.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"

namespace Zyn::SDK {

namespace {

namespace fs = std::filesystem;

// The offset is looked up for this very instant, so a daylight-saving change applies from the next
// line on.
Core::DateTime LocalNow() {
  const int64_t utc = Engine::Environment::UtcNowTicks();
  return Core::DateTime(utc + Engine::Environment::LocalOffsetTicks(utc));
}

}  // namespace

FileLogger::FileLogger(std::string folder) : folder_(std::move(folder)) {
  // Started in the body, when folder_ is set; the other members have their initial values by then
  // too, because writeThread_ is declared last.
  writeThread_ = std::thread([this] { Loop(); });
}

FileLogger::~FileLogger() {
  // The stop request must come before the join: a writer asleep on an empty queue would otherwise
  // never wake, and the join would not return.
  ExitThread();
  if (writeThread_.joinable()) writeThread_.join();
}

std::string FileLogger::FormatLine(char level, std::string_view tag, std::string_view message) {
  const Core::DateTime now = LocalNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  std::string line = stamp;
  line += ' ';
  line += level;
  line += '/';
  line += tag;
  line += ": ";
  line += message;
  return line;
}

std::string FileLogger::TodayFile() const {
  const Core::DateTime now = LocalNow();
  char name[32];
  std::snprintf(name, sizeof name, "%04d-%02d-%02d-vessa.log", now.Year(), now.Month(), now.Day());
  return (fs::path(folder_) / name).string();
}

void FileLogger::Write(char level, std::string_view tag, std::string_view message, bool echo) {
  // Formatted before queuing, so the time is that of the call and not of the later disk write.
  std::string line = FormatLine(level, tag, message);
  if (enableLog2File.load()) {
    std::lock_guard hold(mutex_);
    // After ExitThread nothing drains the queue, so lines are no longer added to it; the echo
    // below still happens.
    if (running_) {
      msgQueue_.push_back(line);
      aEvent_.notify_one();
    }
  }
  if (echo) PrintLog(line);
}

void FileLogger::PrintLog(std::string_view text) const {
  if (enableLog.load()) Engine::Log::Message(text);
}

int64_t FileLogger::GetFileSize(const std::string& fileName) {
  std::error_code error;
  const uintmax_t size = fs::file_size(fileName, error);
  // Whole kilobytes: 2047 bytes give 1. Any failure to read the size, not just a missing file,
  // gives 0.
  return error ? 0 : static_cast<int64_t>(size / 1024);
}

std::string FileLogger::CopyToBak(const std::string& fileName) {
  std::error_code error;
  for (int number = 1;; ++number) {
    const std::string copy = fileName + "." + std::to_string(number) + ".BAK";
    // Numbers are tried upward from 1: with ".1.BAK" and ".2.BAK" present, the copy becomes
    // ".3.BAK".
    if (fs::exists(copy, error)) continue;
    fs::copy_file(fileName, copy, error);
    return error ? std::string() : copy;
  }
}

void FileLogger::ExitThread() {
  std::lock_guard hold(mutex_);
  running_ = false;
  aEvent_.notify_all();
}

void FileLogger::Flush() {
  std::unique_lock hold(mutex_);
  // The empty queue alone is not enough, since the last line leaves the queue before it is on
  // disk; writing_ covers that gap. A stopped writer also ends the wait.
  idle_.wait(hold, [this] { return !running_ || (msgQueue_.empty() && !writing_); });
}

void FileLogger::Loop() {
  std::unique_lock hold(mutex_);
  while (running_) {
    if (msgQueue_.empty()) {
      // Reached only with the mutex held, the queue empty and writing_ false, which is the state
      // Flush waits for.
      idle_.notify_all();
      aEvent_.wait(hold, [this] { return !running_ || !msgQueue_.empty(); });
      continue;
    }
    writing_ = true;
    hold.unlock();
    std::error_code error;
    fs::create_directories(folder_, error);
    // Chosen once per pass, so lines drained after midnight in the same pass still go to the file
    // of the day the pass began.
    const std::string file = TodayFile();
    std::ofstream out(file, std::ios::app | std::ios::binary);
    hold.lock();
    // Drains without looking at running_, so a stop during a pass still lets the lines already
    // queued be written.
    while (!msgQueue_.empty()) {
      const std::string line = std::move(msgQueue_.front());
      msgQueue_.pop_front();
      hold.unlock();
      out << line << '\n';
      // Pushes the line out of the stream's buffer, so that the size read next includes it.
      out.flush();
      // The size is rounded down, so roll-over starts at 5121 full kilobytes, 5243904 bytes.
      if (GetFileSize(file) > MaxKilobytes) {
        out.close();
        CopyToBak(file);
        std::ofstream(file, std::ios::trunc | std::ios::binary).close();
        out.open(file, std::ios::app | std::ios::binary);
      }
      hold.lock();
    }
    hold.unlock();
    out.close();
    hold.lock();
    writing_ = false;
  }
  // Wakes a Flush that is still waiting when the writer ends.
  idle_.notify_all();
}

}  // namespace Zyn::SDK
