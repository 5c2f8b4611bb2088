#pragma once

/// Registers the classes of the launch page and the settings corner. Called by RegisterUiTypes.
void RegisterLaunchTypes();
