#include "util/low_performace.h"

namespace Zyn::Test {

void LowPerformace::OnFrame() {
  // Unsigned arithmetic wraps by definition; the sum is the same bits as the wrapped signed one.
  uint32_t sum = 0;
  sum_ = 0;
  for (int i = 0; i < Count; ++i) {
    sum += uint32_t(i);
    sum_ = int32_t(sum);
  }
}

void Describe(TypeBuilder<LowPerformace>& type) {
  type.Name("LowPerformace", "Zyn.Test").Module("Zyn").Base<Behaviour>().Field("Count", &LowPerformace::Count);
}

}  // namespace Zyn::Test
