/*
 * Asks for the type description of each listed utility class and drops the result; the request
 * itself is what makes the class known to lookups by name.
 */
#include "util/util_types.h"

#include "core/any.h"
#include "util/camera_follow.h"
#include "util/camera_projection_change.h"
#include "util/debug_tool/debugger.h"
#include "util/face_to_camera.h"
#include "util/low_performace.h"
#include "util/maths/expression_value.h"
#include "util/real_time_animation.h"
#include "util/render/markers.h"
#include "util/sample/save_test.h"
#include "util/show_fps.h"
#include "util/static_batch.h"

namespace Zyn::Util {

// The list is explicit, so a further class that designer data is to name needs its own line here.
// A class missing from it is not described by this call, and a lookup that comes first may not
// find it.
void RegisterTypes() {
  Core::Type::Of<Maths::ExpressionValue>();
  Core::Type::Of<DebugTool::Debugger>();
  Core::Type::Of<Test::ShowFPS>();
  Core::Type::Of<Test::LowPerformace>();
  Core::Type::Of<Sample::SaveTest>();
  Core::Type::Of<CameraFollow>();
  Core::Type::Of<FaceToCamera>();
  Core::Type::Of<RealTimeAnimation>();
  Core::Type::Of<StaticBatch>();
  Core::Type::Of<CameraProjectionChange>();
  Core::Type::Of<Render::MarkerCube>();
  Core::Type::Of<Render::MarkerCuboid>();
  Core::Type::Of<Render::MarkerSphere>();
  Core::Type::Of<Render::MarkerGrid>();
  Core::Type::Of<Render::MarkerCoordinate>();
  Core::Type::Of<Render::AutoMarkers>();
  Core::Type::Of<Render::DirectionIndicator>();
}

}  // namespace Zyn::Util
