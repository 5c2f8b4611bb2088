#pragma once

/// Registers the windows' and widgets' classes with reflection and the component registry. Called by
/// RegisterGameTypes; repeated calls do nothing.
void RegisterUiTypes();
