#pragma once

// Counts the heap allocations of the whole program: a benchmark that includes this and calls Allocations() links in
// replacements of the global allocation functions, which count every call and otherwise behave as the standard ones.

namespace Bench {

/// Allocations made since the program started, from any thread.
long long Allocations();

/// Allocations among those that were made while `excused`, as set below, answered true: work that a budget leaves
/// out (calls into the phone's Java side, say). `excused` runs inside the allocation functions, so it must not
/// allocate; null (the default) excuses none.
long long ExcusedAllocations();
void ExcuseAllocationsWhen(bool (*excused)());

/// While on, every allocation also writes the call stack that made it to standard error, as return addresses (for
/// `addr2line -f -C -e <program>`), between a line "allocation" and an empty line. For finding what allocates when a
/// count is not what it should be; the writing itself allocates nothing.
void TraceAllocations(bool on);

}  // namespace Bench
