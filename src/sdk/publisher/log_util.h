#pragma once

// The publisher SDK wrapper's file logger: info lines only and no switches (see Zyn::SDK::FileLogUtilOf for the
// logger and its members). Writing to files stays off, so its lines only go to the engine log. It starts, with its
// writer thread, on first use. Any thread: the wrapper logs from the SDK's Java threads too.

#include "sdk/platform/file_log_util.h"

namespace Halcy {

class LogUtil : public Zyn::SDK::FileLogUtilOf<LogUtil> {};

}  // namespace Halcy

extern template class Zyn::SDK::FileLogUtilOf<Halcy::LogUtil>;
