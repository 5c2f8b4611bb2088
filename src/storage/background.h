#pragma once

// The background form of the file back-ends' Load and Save.

#include <functional>

namespace Zyn::Data::Persistent::Detail {

/// Runs `work` on a worker task; `onDone` then runs on the main thread. An error of `work` is logged and `onDone`
/// is not called. The caller must not use the back-end until `onDone` has run.
void RunInBackground(std::function<void()> work, std::function<void()> onDone);

}  // namespace Zyn::Data::Persistent::Detail
