#pragma once

// The usage records that the stand-in publisher SDK receives, kept on this machine only: the latest `Capacity` in
// memory and in one file of the data folder (one JSON object a line, replaced whole), so that a developer can see
// what the game records. Nothing is sent anywhere. Any thread.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Desktop::Java {

struct UsageRecord {
  std::string path;
  /// The record's pairs in the order they were put; values in their text form.
  std::vector<std::pair<std::string, std::string>> values;

  /// The value under `key`, or empty text.
  std::string Value(const std::string& key) const;
};

class UsageJournal {
 public:
  static constexpr size_t Capacity = 500;

  /// Reads the records kept in `file` by an earlier run (a missing or unreadable file gives none).
  void Load(const std::string& file);
  /// Adds a record, dropping the oldest beyond the capacity. Returns whether the journal was saved since the last
  /// change (so that the caller schedules one save for a burst of records).
  bool Add(UsageRecord record);
  std::vector<UsageRecord> Records() const;
  /// Replaces `file` with the records; failures are logged as warnings.
  void Save(const std::string& file);

 private:
  mutable std::mutex mutex_;
  std::deque<UsageRecord> records_;
  bool dirty_ = false;
};

}  // namespace Desktop::Java
