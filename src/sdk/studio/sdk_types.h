#pragma once

// The enumerations of the studio SDK's records and calls.

#include "core/type_builder.h"

namespace Zyn::SDK {

enum class SDKLoginType { Channel = 0, QQ = 1, WeChat = 2 };
enum class SDKPayType { Unknown = -1, GooglePlay = 1, AppStore = 2, AliPay = 100, WeChat = 101, QQ = 102, Other = 999 };

REFLECT_ENUM(SDKLoginType, Channel, QQ, WeChat);
REFLECT_ENUM(SDKPayType, Unknown, GooglePlay, AppStore, AliPay, WeChat, QQ, Other);

}  // namespace Zyn::SDK
