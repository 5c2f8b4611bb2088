#pragma once

// A list of texts as the text helpers take it: a braced list ({"a", "b"}) or any range of text. It refers to the
// texts it was given and lives for the call.

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <string_view>
#include <vector>

namespace Zyn::Extension {

class TextList {
 public:
  TextList(std::initializer_list<std::string_view> texts) : texts_(texts) {}
  template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_reference_t<const R&>, std::string_view>
  TextList(const R& texts) {  // NOLINT: lists of text convert implicitly
    for (auto&& text : texts) texts_.emplace_back(text);
  }

  auto begin() const { return texts_.begin(); }
  auto end() const { return texts_.end(); }
  size_t size() const { return texts_.size(); }
  bool empty() const { return texts_.empty(); }
  std::string_view operator[](size_t index) const { return texts_[index]; }

 private:
  std::vector<std::string_view> texts_;
};

}  // namespace Zyn::Extension
