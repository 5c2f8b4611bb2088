/*
 * Replaces the global operator new and delete with counting versions built on malloc and free. The
 * new operators here all end in Allocate, which counts the call, asks the excuse callback and, for
 * a call that is not excused, may print a stack. The Bench functions read or set the shared
 * atomics; relaxed order is enough because no other data is published through them.
 */
#include "support/allocations.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> allocations{0};
std::atomic<long long> excusedAllocations{0};
std::atomic<bool (*)()> excuse{nullptr};
std::atomic<bool> tracing{false};
// Set while this thread prints a trace, so that an allocation made by the tracing itself is
// counted but does not start another trace.
thread_local bool inTrace = false;

void Trace() {
  if (inTrace) return;
  inTrace = true;
  void* frames[32];
  const int count = backtrace(frames, 32);
  static const char header[] = "allocation\n";
  (void)!write(STDERR_FILENO, header, sizeof header - 1);
  // Drops the two innermost frames: 5 captured entries print 3, and 2 or fewer print none.
  backtrace_symbols_fd(frames + 2, count > 2 ? count - 2 : 0, STDERR_FILENO);
  (void)!write(STDERR_FILENO, "\n", 1);
  inTrace = false;
}

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // Loaded once, so a reset to null on another thread cannot fall between the test and the call.
  bool (*excused)() = excuse.load(std::memory_order_relaxed);
  if (excused && excused()) {
    excusedAllocations.fetch_add(1, std::memory_order_relaxed);
  } else if (tracing.load(std::memory_order_relaxed)) {
    Trace();
  }
  // malloc(0) may return null, which would be taken below for exhausted memory.
  if (size == 0) size = 1;
  // aligned_alloc gets a size rounded up to a multiple of the alignment: 40 bytes at 32 become 71
  // / 32 * 32 = 64. free releases both kinds of block, so the deletes ignore size and alignment.
  void* block = alignment <= alignof(std::max_align_t)
                    ? std::malloc(size)
                    : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace

long long Bench::Allocations() { return allocations.load(std::memory_order_relaxed); }

long long Bench::ExcusedAllocations() { return excusedAllocations.load(std::memory_order_relaxed); }

void Bench::ExcuseAllocationsWhen(bool (*excused)()) { excuse.store(excused, std::memory_order_relaxed); }

void Bench::TraceAllocations(bool on) {
  if (on) {
    // The first call loads the unwinder, which allocates; done here, the traced ones do not.
    void* frame[1];
    backtrace(frame, 1);
  }
  tracing.store(on, std::memory_order_relaxed);
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return Allocate(size, std::size_t(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return Allocate(size, std::size_t(alignment)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
