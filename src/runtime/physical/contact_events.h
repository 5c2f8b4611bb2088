#pragma once

// The events that the contact listeners raise after their filters, one per kind of contact report: calls authored
// in content run first, then the listeners added in code (see "engine/ui/ui_event.h").

#include "core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision_2d.h"
#include "engine/ui/ui_event.h"
#include "extensions/zyn.h"

namespace Zyn::Physical {

class ColliderEvent : public UiEventOf<Ref<Collider>> {};
class Collider2DEvent : public UiEventOf<Ref<Collider2D>> {};
class CollisionEvent : public UiEventOf<Collision> {};
class Collision2DEvent : public UiEventOf<Collision2D> {};

void Describe(TypeBuilder<ColliderEvent>& type);
void Describe(TypeBuilder<Collider2DEvent>& type);
void Describe(TypeBuilder<CollisionEvent>& type);
void Describe(TypeBuilder<Collision2DEvent>& type);

}  // namespace Zyn::Physical
