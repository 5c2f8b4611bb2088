#pragma once

// The enumerations and the argument map of the analytics reports.

#include <string>

#include "core/any.h"
#include "core/text/ordered_map.h"
#include "core/type_builder.h"

namespace Zyn::Analysis {

enum class AccountType { Default = 0, QQ = 1, WeChat = 2, Google = 3, Other = 999 };
enum class GenderType { Unknown = -1, Male = 0, Female = 1 };
enum class MissionType {
  Unknown = -1,
  Guide = 0,
  Daily = 1,
  Weekly = 2,
  Monthly = 3,
  Activity = 4,
  Story = 5,
  Challenge = 6,
  Other = 100
};

REFLECT_ENUM(AccountType, Default, QQ, WeChat, Google, Other);
REFLECT_ENUM(GenderType, Unknown, Male, Female);
REFLECT_ENUM(MissionType, Unknown, Guide, Daily, Weekly, Monthly, Activity, Story, Challenge, Other);

/// An event's arguments by name, in the order added.
using EventArgs = Core::OrderedMap<std::string, Core::Any>;

}  // namespace Zyn::Analysis
