#include "engine/render/graphics_device.h"

namespace Engine {

namespace {
uint32_t generation = 0;
bool alive = false;
}  // namespace

void GraphicsDevice::ReleaseTexture(uint32_t handle, uint32_t made) {
  if (handle == 0 || !alive || made != generation) return;
}

void GraphicsDevice::ReleaseMesh(uint32_t handle, uint32_t made) {
  if (handle == 0 || !alive || made != generation) return;
}

uint32_t GraphicsDevice::Generation() { return generation; }

}  // namespace Engine
