/*
 * Forwards each call to the one logger of this log class, whose atomic switches may be flipped
 * while other threads log.
 */
#include "sdk/platform/log_util.h"

// The header declares this instantiation extern, so the shared members are generated here; without
// this line they would not link.
template class Zyn::SDK::FileLogUtilOf<quarn::LogUtil>;

namespace quarn {

void LogUtil::LogWarn(std::string_view tag, std::string_view msg) { Logger().Write('W', tag, msg, Logger().debug); }
void LogUtil::LogError(std::string_view tag, std::string_view msg) { Logger().Write('E', tag, msg, true); }
void LogUtil::EnableLogWriter(bool flag) { Logger().enableLog2File = flag; }
void LogUtil::EnableLog(bool flag) { Logger().enableLog = flag; }
void LogUtil::EnableDebug(bool flag) { Logger().debug = flag; }
void LogUtil::ExitThread() { Logger().ExitThread(); }

}  // namespace quarn
