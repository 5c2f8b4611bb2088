#pragma once

// Shortcuts on a 2D rigid body: read or change one axis of its position or velocity. A setter or adder reads the
// whole vector, changes one component, writes it back and returns the body. Main thread only.

#include "engine/physics/rigidbody_2d.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::Rigidbody2DExtension {

Rigidbody2D& SetPositionX(Rigidbody2D& rigidbody, float x);
Rigidbody2D& SetPositionY(Rigidbody2D& rigidbody, float y);
float GetPositionX(const Rigidbody2D& rigidbody);
float GetPositionY(const Rigidbody2D& rigidbody);
Rigidbody2D& SetVelocityX(Rigidbody2D& rigidbody, float x);
Rigidbody2D& SetVelocityY(Rigidbody2D& rigidbody, float y);
float GetVelocityX(const Rigidbody2D& rigidbody);
float GetVelocityY(const Rigidbody2D& rigidbody);
Rigidbody2D& AddVelocityX(Rigidbody2D& rigidbody, float x);
Rigidbody2D& AddVelocityY(Rigidbody2D& rigidbody, float y);

}  // namespace Zyn::Extension::Rigidbody2DExtension
