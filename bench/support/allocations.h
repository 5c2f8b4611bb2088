#pragma once

// Counts the heap allocations of the whole program: a benchmark that includes this and calls Allocations() links in
// replacements of the global allocation functions, which count every call and otherwise behave as the standard ones.

namespace Bench {

/// Allocations made since the program started, from any thread.
long long Allocations();

}  // namespace Bench
