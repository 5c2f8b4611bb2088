#pragma once

// The one routine behind the per-axis setters and adders of the body shortcuts, for this folder only: reads the
// whole vector through `Get`, replaces component `Axis` by the argument or adds the argument to it, writes the vector
// back through `Set` and returns the owner.

namespace Zyn::Extension::AxisChange {

template <auto Get, auto Set, int Axis, bool Add = false, class Owner>
Owner& Change(Owner& owner, float value) {
  auto whole = (owner.*Get)();
  whole[Axis] = Add ? whole[Axis] + value : value;
  (owner.*Set)(whole);
  return owner;
}

}  // namespace Zyn::Extension::AxisChange
