#pragma once

// Which way a binder moves its value, and at which frame step a polled source is read.

#include "core/type_builder.h"

namespace Zyn::DataBinding {

/// A source publishes its value under its key; a target receives it; both does both.
enum class DataDirection { Source = 0, Target = 1, Both = 2 };

/// The step at which the updater reads a polled source: once a frame, late in a frame, at each fixed step, or never.
enum class UpdateType { None = -1, Frame = 0, LateFrame = 1, FixedStep = 2 };

REFLECT_ENUM(DataDirection, Source, Target, Both);
REFLECT_ENUM(UpdateType, None, Frame, LateFrame, FixedStep);

constexpr bool IsSource(DataDirection direction) {
  return direction == DataDirection::Source || direction == DataDirection::Both;
}
constexpr bool IsDestination(DataDirection direction) {
  return direction == DataDirection::Target || direction == DataDirection::Both;
}

}  // namespace Zyn::DataBinding
