#include "util/util_types.h"

#include "core/any.h"
#include "util/debug_tool/debugger.h"
#include "util/low_performace.h"
#include "util/maths/expression_value.h"
#include "util/sample/save_test.h"
#include "util/show_fps.h"

namespace Zyn::Util {

void RegisterTypes() {
  Core::Type::Of<Maths::ExpressionValue>();
  Core::Type::Of<DebugTool::Debugger>();
  Core::Type::Of<Test::ShowFPS>();
  Core::Type::Of<Test::LowPerformace>();
  Core::Type::Of<Sample::SaveTest>();
}

}  // namespace Zyn::Util
