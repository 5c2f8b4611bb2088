#pragma once

// A window on a list: index i stands for element `StartIndex` + i of the list. Nothing is checked when a section is
// made, and `Length` does not bound the indexes; only the list does (IndexOutOfRangeError), and a section without a
// list raises NullReferenceError. The list must outlive the section.

#include <vector>

#include "core/errors.h"

namespace Zyn::Data {

template <class T>
struct ListSection {
  std::vector<T>* List = nullptr;
  int StartIndex = 0;
  int Length = 0;

  ListSection() = default;
  ListSection(std::vector<T>& list, int startIndex, int length) : List(&list), StartIndex(startIndex), Length(length) {}

  int Count() const { return Length; }
  T& operator[](int index) const { return Core::At(Core::Require(List), static_cast<long long>(StartIndex) + index); }

  static ListSection GetSection(std::vector<T>& list, int startIndex, int length) {
    return ListSection(list, startIndex, length);
  }
};

namespace ListSectionExtension {
template <class T>
ListSection<T> GetSection(std::vector<T>& list, int startIndex, int length) {
  return ListSection<T>(list, startIndex, length);
}
}  // namespace ListSectionExtension

}  // namespace Zyn::Data
