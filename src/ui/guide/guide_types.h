#pragma once

/// Registers the tutorial widgets' classes; repeated calls do nothing.
void RegisterGuideTypes();
