#pragma once

/// Registers the classes of the window framework's extras, the canvas root and layout components, the common dialogs,
/// the small widgets and the helpers. Called by RegisterUiTypes.
void RegisterUiKitTypes();
