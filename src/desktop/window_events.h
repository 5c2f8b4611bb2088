#pragma once

// The window's events, turned into the application's: closing quits, minimising pauses and restoring resumes. The
// frame loop polls them in its event phase, also while paused.

namespace Desktop::WindowEvents {

/// Adds the poll to the frame loop's event phase.
void Install();

}  // namespace Desktop::WindowEvents
