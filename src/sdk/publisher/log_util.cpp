/*
 * Compiles the logger template's members once, here; the header's extern declaration keeps
 * includers from instantiating them again.
 */
#include "sdk/publisher/log_util.h"

template class Zyn::SDK::FileLogUtilOf<Halcy::LogUtil>;
