#include "extensions/list_extension.h"

namespace Zyn::Extension {

int Detail::WeightedIndex(Generator& generator, const std::vector<int>& weights) {
  if (weights.empty()) throw Core::ArgumentOutOfRangeError("There must be at least one weight.", "weights");
  long long total = 0;
  for (const int weight : weights) total += weight;
  if (total < 0) throw Core::ArgumentOutOfRangeError("The weights must not add up to less than 0.", "weights");
  if (total > std::numeric_limits<int>::max())
    throw Core::OverflowError("The weights add up to more than an int holds.");
  const int drawn = generator.Draw(static_cast<int>(total));
  if (total == 0) return 0;
  long long sum = 0;
  for (size_t k = 0; k < weights.size(); ++k) {
    sum += weights[k];
    if (sum > drawn) return static_cast<int>(k);
  }
  return static_cast<int>(weights.size());  // unreachable: the running sum ends at the total, above every draw
}

Generator& IListExtension::Rand() {
  static Generator generator;
  return generator;
}

Generator& ListExtension::Rand() {
  static Generator generator;
  return generator;
}

}  // namespace Zyn::Extension
