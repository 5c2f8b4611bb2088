/*
 * Gathers content faults and raises them as one exception, so that a reader can finish its pass
 * before it fails. The exception's message holds the collected faults, one a line.
 */
#include "engine/assets/content_error.h"

#include <algorithm>

#include "engine/assets/content_node.h"

namespace Engine {

namespace {

std::string Join(const std::vector<ContentFault>& faults) {
  std::string text;
  for (const ContentFault& fault : faults) {
    if (!text.empty()) text += '\n';
    text += fault.ToString();
  }
  return text;
}

}  // namespace

std::string ContentFault::ToString() const {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

ContentError::ContentError(ContentFault fault) : ContentError(std::vector<ContentFault>{std::move(fault)}) {}

// An empty list becomes one blank fault, because File(), Line() and Column() read the first
// element. The base class is built first, so Join still sees the list before it is moved into the
// field.
ContentError::ContentError(std::vector<ContentFault> faults)
    : Error(Join(faults)), faults_(faults.empty() ? std::vector<ContentFault>{ContentFault{}} : std::move(faults)) {}

void ContentFaults::Add(const ContentNode& at, std::string message) {
  Add(ContentFault{at.File(), at.line, at.column, std::move(message)});
}

void ContentFaults::Add(ContentFault fault) {
  if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end()) faults_.push_back(std::move(fault));
}

void ContentFaults::Add(const ContentError& error) {
  for (const ContentFault& fault : error.Faults()) Add(fault);
}

void ContentFaults::ThrowIfAny() const {
  if (!faults_.empty()) throw ContentError(faults_);
}

}  // namespace Engine
