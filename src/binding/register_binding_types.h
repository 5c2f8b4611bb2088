#pragma once

// The data binding's one registration: it describes its component classes, so that content can name them, and
// registers the start-up hook that makes the binder updater before the first scene loads. Call it before the engine
// starts; calling again does nothing.

namespace Zyn::DataBinding {

void RegisterBindingTypes();

}  // namespace Zyn::DataBinding
