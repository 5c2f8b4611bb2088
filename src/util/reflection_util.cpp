/*
 * Answers questions about described types by walking their base chains and module lists, and names
 * calling functions by parsing stack trace text. The class searches share IsSubClass and IsClass
 * as filters and keep the order of GetTypes().
 */
#include "util/reflection_util.h"

#include "engine/system/stack_trace.h"

namespace Zyn::Util::ReflectionUtil {
namespace {

bool IsClass(const Core::Type& type) { return type.Kind() == Core::TypeKind::Class; }

/// The function named on line `index` of a stack trace's text, "  at function (file:line)".
std::string FunctionOnLine(const std::string& text, int index) {
  size_t start = 0;
  for (int line = 0; line < index; ++line) {
    start = text.find('\n', start);
    // A trace with too few lines gives empty text, not an error.
    if (start == std::string::npos) return {};
    ++start;
  }
  // The last line may lack a line feed; find then returns npos, which min cuts to the text's size.
  const size_t end = std::min(text.find('\n', start), text.size());
  std::string_view line(text.data() + start, end - start);
  constexpr std::string_view kAt = "  at ";
  if (!line.starts_with(kAt)) return {};
  line.remove_prefix(kAt.size());
  if (line.ends_with(')')) {
    // Searching from the right keeps the parameter list: "  at Run(int) (a.cpp:5)" gives
    // "Run(int)".
    const size_t open = line.rfind(" (");
    if (open != std::string_view::npos) line = line.substr(0, open);
  }
  return std::string(line);
}

}  // namespace

namespace Detail {

const Core::PropertyInfo* FindProperty(const Extension::ObjectTarget& target, std::string_view name) {
  if (target.IsMissing()) return nullptr;
  return target.Type().FindProperty(
      name, Core::MemberFlags::Public | Core::MemberFlags::Instance | Core::MemberFlags::Static);
}

}  // namespace Detail

std::vector<const Core::FieldInfo*> GetAllStaticFields(const Core::Type& type, Core::MemberFlags flags) {
  return type.Fields(flags);
}

std::optional<std::vector<const Core::MethodInfo*>> GetStaticMethods(const Core::Type& type, Core::MemberFlags flags) {
  // None tells a type that is not a class from a class without matching methods, which gives an
  // empty list.
  if (!IsClass(type)) return std::nullopt;
  return type.Methods(flags);
}

bool IsSubClass(const Core::Type& type, const Core::Type& baseType) {
  for (const Core::Type* base = type.Base(); base; base = base->Base()) {
    // Types are compared by address, so this relies on one Type object per type.
    if (base == &baseType) return true;
  }
  return false;
}

std::vector<const Core::Type*> GetSubClasses(const Core::Type& type) {
  return GetSubClasses(type, Extension::Assembly::Of(type));
}

std::vector<const Core::Type*> GetSubClasses(const Core::Type& type, const Extension::Assembly& assembly) {
  std::vector<const Core::Type*> found;
  for (const Core::Type* candidate : assembly.GetTypes()) {
    if (IsSubClass(*candidate, type)) found.push_back(candidate);
  }
  return found;
}

std::vector<const Core::Type*> GetClassesInNamespace(std::string_view namespcae, const Extension::Assembly& assembly) {
  std::vector<const Core::Type*> found;
  for (const Core::Type* candidate : assembly.GetTypes()) {
    // A plain substring test: "Zyn.Util" also finds "Zyn.Utility.Box", and empty text matches
    // every class.
    if (IsClass(*candidate) && candidate->FullName().find(namespcae) != std::string::npos) found.push_back(candidate);
  }
  return found;
}

// The trace starts at the caller of Capture, this function, which the skip of 1 leaves out.
[[gnu::noinline]] std::string GetCurrentMethod() { return FunctionOnLine(Engine::StackTrace::Capture(1).Text(), 0); }

[[gnu::noinline]] std::string GetFatherMethod() { return FunctionOnLine(Engine::StackTrace::Capture(1).Text(), 1); }

}  // namespace Zyn::Util::ReflectionUtil
