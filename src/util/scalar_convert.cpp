/*
 * Writes a failed conversion's error text to the engine's log as a message.
 */
#include "util/scalar_convert.h"

#include "engine/system/log.h"

namespace Zyn::Util::ScalarConvert::Detail {

void LogFailure(const std::exception& error) { Engine::Log::Message(Core::ToString(error)); }

}  // namespace Zyn::Util::ScalarConvert::Detail
