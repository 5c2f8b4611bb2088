#pragma once

// The window events of the event bus. ShowWindow and HideWindow are dispatched by every window show and hide with one
// argument, the window as a UIWindow*; nothing dispatches SwitchTab.

#include "core/type_builder.h"

enum class UIEvent { ShowWindow = 10, HideWindow = 20, SwitchTab = 30 };
REFLECT_ENUM(UIEvent, ShowWindow, HideWindow, SwitchTab);
