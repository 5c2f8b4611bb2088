#pragma once

/// Registers the heads-up display's classes; repeated calls do nothing.
void RegisterHudTypes();
