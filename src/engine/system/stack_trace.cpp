#include "engine/system/stack_trace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Engine {
namespace {

constexpr int MaxFrames = 64;

void IgnoreError(void*, const char*, int) {}

backtrace_state* State() {
  // libbacktrace keeps what it has read of the debug information here; it cannot be freed, by design.
  static backtrace_state* state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
  return state;
}

std::string Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

struct Call {
  std::string function;
  std::string file;
  int line = 0;
};

int AddCall(void* data, uintptr_t, const char* file, int line, const char* function) {
  if (function) static_cast<std::vector<Call>*>(data)->push_back({function, file ? file : "", line});
  return 0;
}

void TakeSymbol(void* data, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
  if (symbol) *static_cast<std::string*>(data) = symbol;
}

}  // namespace

StackTrace StackTrace::Capture(int skip) {
  StackTrace trace;
  backtrace_state* state = State();
  if (!state) return trace;
  trace.frames_.reserve(MaxFrames);
  const auto add = [](void* data, uintptr_t pc) {
    auto& frames = *static_cast<std::vector<uintptr_t>*>(data);
    frames.push_back(pc);
    return frames.size() >= MaxFrames ? 1 : 0;
  };
  backtrace_simple(state, skip < 0 ? 1 : skip + 1, add, IgnoreError, &trace.frames_);
  return trace;
}

std::string StackTrace::Text() const {
  backtrace_state* state = State();
  std::string text;
  for (const uintptr_t pc : frames_) {
    // The end of the stack, where the unwinder found no caller.
    if (pc == static_cast<uintptr_t>(-1)) continue;
    // Calls inlined at `pc` come first and the function that holds them last.
    std::vector<Call> calls;
    std::string symbol;
    if (state) {
      backtrace_pcinfo(state, pc, AddCall, IgnoreError, &calls);
      backtrace_syminfo(state, pc, TakeSymbol, IgnoreError, &symbol);
    }
    // The debug information names a member function without its class; the symbol table has it whole.
    if (!symbol.empty()) {
      if (calls.empty()) calls.push_back({});
      calls.back().function = symbol;
    }
    if (calls.empty()) text += fmt::format("  at 0x{:x}\n", pc);
    for (const Call& call : calls) {
      text += "  at " + Demangle(call.function.c_str());
      if (!call.file.empty()) text += fmt::format(" ({}:{})", call.file, call.line);
      text += '\n';
    }
  }
  return text;
}

}  // namespace Engine
