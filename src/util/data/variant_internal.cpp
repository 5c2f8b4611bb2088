#include "util/data/variant_internal.h"

namespace Zyn::Data {
namespace {

uint32_t Word(const std::array<uint8_t, VariantInternal::Size>& bytes, int index) {
  uint32_t word;
  std::memcpy(&word, bytes.data() + index * 4, 4);
  return word;
}

}  // namespace

Core::Decimal VariantInternal::ReadDecimal() const {
  // The payload's order is flags, high, low, middle; the decimal's own is low, middle, high, flags.
  return Core::Decimal::FromBits({Word(bytes_, 2), Word(bytes_, 3), Word(bytes_, 1), Word(bytes_, 0)});
}

void VariantInternal::WriteDecimal(const Core::Decimal& value) {
  const std::array<uint32_t, 4> bits = value.GetBits();
  const uint32_t words[4] = {bits[3], bits[2], bits[0], bits[1]};
  std::memcpy(bytes_.data(), words, sizeof words);
  text_.reset();
}

void VariantInternal::WriteText(std::shared_ptr<const std::string> text) {
  const uint64_t identity = reinterpret_cast<uintptr_t>(text.get());
  std::memcpy(bytes_.data(), &identity, sizeof identity);
  text_ = std::move(text);
}

}  // namespace Zyn::Data
