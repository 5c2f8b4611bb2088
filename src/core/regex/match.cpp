/*
 * Answers questions about a finished search from the byte offsets it left behind. Views and nested
 * groups are cut from the one shared input string, and the 16-bit positions are counted afresh
 * from the bytes at each call. A group without success yields empty text and zeroes.
 */
#include "core/regex/match.h"

namespace Core {

namespace {

// The UTF-16 length of UTF-8 text; a byte that starts no valid sequence counts as one unit, as its replacement
// character would.
int Utf16Units(std::string_view text) {
  int units = 0;
  for (size_t at = 0; at < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length = lead < 0x80                   ? 1
                    : lead >= 0xC2 && lead < 0xE0 ? 2
                    : lead >= 0xE0 && lead < 0xF0 ? 3
                    : lead >= 0xF0 && lead < 0xF5 ? 4
                                                  : 1;
    size_t taken = 1;
    while (taken < length && at + taken < text.size() &&
           (static_cast<unsigned char>(text[at + taken]) & 0xC0) == 0x80) {
      ++taken;
    }
    // A sequence cut short counts its lead byte alone, and the loop then looks at the next byte
    // afresh: E2 82 at the end of the text gives two units.
    if (taken < length) length = taken = 1;
    units += length == 4 ? 2 : 1;
    at += taken;
  }
  return units;
}

}  // namespace

std::string_view Group::View() const {
  if (!success_ || !input_) return {};
  return std::string_view(*input_).substr(index_, length_);
}

int Group::Utf16Index() const {
  if (!success_ || !input_) return 0;
  return Utf16Units(std::string_view(*input_).substr(0, index_));
}

int Group::Utf16Length() const { return Utf16Units(View()); }

// The base is initialised before the members, so `spans` is read here before it is moved into
// `spans_`; at(0) raises std::out_of_range on an empty list.
Match::Match(std::shared_ptr<const std::string> input, std::shared_ptr<const RegexGroupNames> names,
             std::vector<std::pair<size_t, size_t>> spans)
    : Core::Group(std::move(input), spans.at(0).first, spans.at(0).second - spans.at(0).first, true),
      names_(std::move(names)),
      spans_(std::move(spans)) {}

Core::Group Match::Group(int number) const {
  if (number < 0 || number >= GroupCount()) return {};
  auto [start, end] = spans_[static_cast<size_t>(number)];
  if (start == Unset) return {};
  return Core::Group(input_, start, end - start, true);
}

Core::Group Match::Group(std::string_view name) const {
  if (!names_) return {};
  for (const auto& [entry, number] : *names_) {
    if (entry == name) return Group(number);
  }
  return {};
}

}  // namespace Core
