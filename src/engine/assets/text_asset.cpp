/*
 * Registers the text asset's class, base and two fields with the type system for use through
 * reflection.
 */
#include "engine/assets/text_asset.h"

#include "core/type_builder.h"

namespace Engine {

void Describe(TypeBuilder<TextAsset>& type) {
  type.Name("TextAsset", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Field("text", &TextAsset::text)
      .Field("bytes", &TextAsset::bytes);
}

}  // namespace Engine
