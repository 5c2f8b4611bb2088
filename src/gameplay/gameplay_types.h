#pragma once

/// Registers the player's, the rubbish's and the items' classes with reflection and the component registry. Called by
/// RegisterGameTypes; repeated calls do nothing.
void RegisterGameplayTypes();
