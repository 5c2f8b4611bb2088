/*
 * Registers StaticBatch with reflection as a kind of Behaviour.
 */
#include "util/static_batch.h"

namespace Zyn::Util {

void Describe(TypeBuilder<StaticBatch>& type) { type.Name("StaticBatch", "Zyn.Util").Module("Zyn").Base<Behaviour>(); }

}  // namespace Zyn::Util
