// The shader-property, UI, text and render factories are named like value types (Movra::Vector4, Movra::Color); the
// value forms must still compile when their header comes after those.
#include "tween/api/movra_materials.h"
#include "tween/api/movra_render.h"
#include "tween/api/movra_ui.h"
#include "tween/text/movra_text.h"

// After the factories, on purpose.
#include "tween/api/movra_values.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace Zyn::Movrakit {
namespace {

TEST(MovraHeaders, TheValueFormsCompileAfterTheFactoriesThatShareTheirTypesNames) {
  static_assert(std::is_same_v<Movra::Detail::ValueTweener<Core::Vector4>::Type, TweenVector4>);
  static_assert(std::is_same_v<Movra::Detail::ValueTweener<Core::Color>::Type, TweenColor>);
  SUCCEED();
}

}  // namespace
}  // namespace Zyn::Movrakit
