#pragma once

/// Registers the classes of the upgrade window, the buff offers and badges, and the cosmetic store tables.
void RegisterUpgradeUiTypes();
