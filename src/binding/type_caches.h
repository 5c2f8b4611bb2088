#pragma once

// The reflection look-ups of the binders, made once and kept for the process: the modules of the described types
// ("Core", "Engine", "Zyn", "Game"), each type's properties and fields under `DefaultBindingFlags`, and members found
// by name. Changing the flags affects only look-ups not cached yet. Main thread only.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/any.h"

namespace Zyn::DataBinding::TypeCaches {

/// The filter of every look-up: instance and static, public and non-public at start.
Core::MemberFlags& DefaultBindingFlags();

/// The modules of every type described so far, in the order of first use.
const std::vector<std::string>& Assemblies();
/// Null for an empty or unknown name; else the module of exactly that name.
const std::string* GetAssemblyByName(const std::string& assemblyName);
/// Null for an unknown module or an empty name; else the module's type of that namespace-qualified name.
const Core::Type* GetTypeByName(const std::string& assemblyName, const std::string& typeName);
/// Every type of the module described so far.
std::vector<const Core::Type*> GetAssemblyTypes(const std::string& assemblyName);

const std::vector<const Core::PropertyInfo*>& GetTypeProperties(const Core::Type& type);
const std::vector<const Core::FieldInfo*>& GetTypeFields(const Core::Type& type);
std::pair<const std::vector<const Core::PropertyInfo*>*, const std::vector<const Core::FieldInfo*>*>
GetTypePropertiesAndFields(const Core::Type& type);
/// Null for an empty name; a member once found stays cached, a missing one is looked up again next time.
const Core::PropertyInfo* GetTypePropertyByName(const Core::Type& type, const std::string& propertyName);
const Core::FieldInfo* GetTypeFieldByName(const Core::Type& type, const std::string& fieldName);
std::pair<const Core::PropertyInfo*, const Core::FieldInfo*> GetTypePropertyOrFieldByName(const Core::Type& type,
                                                                                          const std::string& name);
bool CheckTypeHasPropertyOrFieldByName(const Core::Type& type, const std::string& name);

/// The kinds of values that binding is meant for; public tables that nothing at run time reads.
const std::vector<const Core::Type*>& BaseTypes();
const std::vector<const Core::Type*>& BindableTypes();
/// Widget class name to the name of the member that a widget binds by default.
const std::map<std::string, std::string>& AutoBindComponentTypeDic();

}  // namespace Zyn::DataBinding::TypeCaches
