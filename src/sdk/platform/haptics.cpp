/*
 * Keeps one state object, made on first use, that every call here reads or changes; Play counts
 * whether or not Prepare came first.
 */
#include "sdk/platform/haptics.h"

namespace Haptics {

namespace {
State& Held() {
  static State state;
  return state;
}
}  // namespace

void Prepare() { Held().prepared = true; }
void Release() { Held().prepared = false; }

void Play(int kind) {
  if (kind == static_cast<int>(Kind::None)) return;
  ++Held().played;
  Held().lastKind = kind;
}

const State& Current() { return Held(); }

}  // namespace Haptics
