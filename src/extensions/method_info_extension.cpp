/*
 * Runs described methods and derives facts and text from their descriptions, without changing
 * them.
 */
#include "extensions/method_info_extension.h"

#include "extensions/object_target.h"

namespace Zyn::Extension::MethodInfoExtension {

void Run(const Core::MethodInfo& methodInfo, const Core::Any& target, std::vector<Core::Any> param) {
  if (methodInfo.IsStatic()) {
    // A static method has no instance, so the target becomes its first argument, as an extension
    // function expects. The list was passed by value, so the caller's own stays unchanged.
    param.insert(param.begin(), target);
    methodInfo.Invoke(nullptr, param);
    return;
  }
  methodInfo.Invoke(ObjectTarget(target).As(methodInfo.DeclaringType()), param);
}

bool IsExtensionMethod(const Core::MethodInfo& methodInfo) {
  const Core::Type& declaring = methodInfo.DeclaringType();
  // The mark alone is not enough; the declaring type must also have the shape of a helper class.
  return declaring.IsSealed() && !declaring.IsGeneric() && methodInfo.HasMark<ExtensionMark>();
}

std::string GetSignature(const Core::MethodInfo* methodInfo) {
  if (!methodInfo) return {};
  std::string text = methodInfo->IsPublic() ? "public " : "private ";
  if (methodInfo->IsStatic()) text += "static ";
  text += methodInfo->ReturnType().Name();
  text += ' ';
  text += methodInfo->Name();
  text += '(';
  bool first = true;
  for (const Core::ParameterInfo& parameter : methodInfo->Parameters()) {
    // The comma goes before each parameter but the first, so an empty list gives "()".
    if (!first) text += ',';
    first = false;
    text += parameter.type().Name();
    text += ' ';
    text += parameter.name;
  }
  text += ')';
  return text;
}

}  // namespace Zyn::Extension::MethodInfoExtension
