#include "util/util_types.h"

#include "core/any.h"
#include "util/maths/expression_value.h"

namespace Zyn::Util {

void RegisterTypes() { Core::Type::Of<Maths::ExpressionValue>(); }

}  // namespace Zyn::Util
