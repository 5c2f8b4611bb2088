#pragma once

// Helpers on method descriptions: running one, telling extension functions, and a readable signature.

#include <string>
#include <vector>

#include "core/any.h"

namespace Zyn::Extension {

/// The mark that a static helper function of a sealed, non-generic class carries when it extends its first
/// parameter's type.
struct ExtensionMark {};

}  // namespace Zyn::Extension

namespace Zyn::Extension::MethodInfoExtension {

/// Calls the method and drops its result: a static one with `target` followed by `param` as its arguments, an
/// instance one on `target` with `param`.
void Run(const Core::MethodInfo& methodInfo, const Core::Any& target, std::vector<Core::Any> param);
/// Whether the declaring type is sealed and not generic and the method carries ExtensionMark.
bool IsExtensionMethod(const Core::MethodInfo& methodInfo);
/// "public static Result Load(Item item,Count count)": the access ("public " or "private "), "static " for static
/// methods, the return type's short name, the name, and the parameters' type names and names joined by ","; empty
/// text for a missing method.
std::string GetSignature(const Core::MethodInfo* methodInfo);

}  // namespace Zyn::Extension::MethodInfoExtension
