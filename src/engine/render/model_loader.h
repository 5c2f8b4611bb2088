#pragma once

// Models: short text files of coloured low-poly shapes, merged into one mesh with vertex colours when loaded. The
// format is described in docs/model-format.md.

#include <memory>
#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace Engine {

class Mesh;

/// Builds the mesh a model file describes. A fault raises FormatError naming the line ("line 4: ...").
std::shared_ptr<Mesh> LoadModel(std::string_view text, std::string name = {});

}  // namespace Engine
