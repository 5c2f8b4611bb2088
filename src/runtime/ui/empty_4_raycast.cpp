/*
 * Registers the element as a Graphic with no fields of its own.
 */
#include "runtime/ui/empty_4_raycast.h"

#include "core/type_builder.h"

namespace Zyn::UI {

void Describe(TypeBuilder<Empty4Raycast>& type) { type.Name("Empty4Raycast", "Zyn.UI").Module("Zyn").Base<Graphic>(); }

}  // namespace Zyn::UI
