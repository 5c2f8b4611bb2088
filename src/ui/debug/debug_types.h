#pragma once

// Registers the developer's tools: the debug switch's DebugOnly, DebugDialog, TestManager, TestTimer, FPSControl and
// EmptyEntity.
void RegisterDebugTypes();
