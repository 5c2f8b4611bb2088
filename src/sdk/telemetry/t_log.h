#pragma once

// Tracking points: one record of a usage path, an event name and key and value pairs, handed to SDKUtil::Record.

#include <string>
#include <vector>

#include "core/any.h"

namespace TLog {

/// `parameters` alternate text keys and values (values turned into text); an odd count logs
/// "TLog.Add() parameters count should be even!" and records nothing. A key that is no text raises InvalidCastError.
void Add(const std::string& path, const std::string& eventValue, const std::vector<Core::Any>& parameters = {});

}  // namespace TLog
