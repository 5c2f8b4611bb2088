#pragma once

// Faults in content files, each with its file and place, and the error that carries them.

#include <string>
#include <vector>

#include "core/errors.h"
#include "engine/fwd.h"

namespace Engine {

struct ContentNode;

/// One fault: the file (a path below the content root, with its extension), the line and column (from 1; 0 when the
/// fault concerns the whole file) and what is wrong.
struct ContentFault {
  std::string file;
  int line = 0;
  int column = 0;
  std::string message;

  /// "file:line: message" ("file: message" without a line).
  std::string ToString() const;
  friend bool operator==(const ContentFault&, const ContentFault&) = default;
};

/// Content that cannot be loaded: unknown classes, fields or references, wrong types, bad values, include cycles,
/// syntax. The message holds one fault a line; `File()`, `Line()` and `Column()` give the first.
class ContentError : public Error {
 public:
  explicit ContentError(ContentFault fault);
  explicit ContentError(std::vector<ContentFault> faults);

  const std::vector<ContentFault>& Faults() const { return faults_; }
  const std::string& File() const { return faults_.front().file; }
  int Line() const { return faults_.front().line; }
  int Column() const { return faults_.front().column; }
  const char* Kind() const override { return "ContentError"; }

 private:
  std::vector<ContentFault> faults_;
};

/// Collects faults so that one pass over the content reports all of them. A fault already collected is not added
/// again (a template included twice reports its faults once).
class ContentFaults {
 public:
  void Add(const ContentNode& at, std::string message);
  void Add(ContentFault fault);
  void Add(const ContentError& error);

  bool Empty() const { return faults_.empty(); }
  size_t Count() const { return faults_.size(); }
  const std::vector<ContentFault>& All() const { return faults_; }
  /// Raises a ContentError with every fault collected, if there is one.
  void ThrowIfAny() const;

 private:
  std::vector<ContentFault> faults_;
};

}  // namespace Engine
