#pragma once

/// Registers the level-flow windows' classes; repeated calls do nothing.
void RegisterFlowTypes();
