// The draw-call budget: 5,000 pieces of 10 looks (meshes with their materials), lit by a sun that casts shadows,
// take at most 40 draw calls a frame, because pieces of one look are drawn in one instanced call per pass. The frame
// is planned as the renderer plans it (culling, batching, the shadow map's casters) without graphics, so that the
// time compares with a plain walk over the same pieces. The "drawCalls" and "triangles" counters report the budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "core/maths/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/compare.h"

namespace {

using namespace Engine;

struct Field {
  std::vector<std::shared_ptr<Asset>> assets;
  std::vector<MeshRenderer*> pieces;

  Field() {
    Display::Open({.mode = DisplayMode::None, .width = 1080, .height = 1920});
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, -35, 0});
    sun.AddComponent<Light>();
    SceneObject& view = SceneObject::Create("Main Camera");
    view.tag = "MainCamera";
    view.GetTransform().SetPosition({0, 40, -45});
    view.GetTransform().SetEulerAngles({45, 0, 0});
    view.AddComponent<Camera>().fieldOfView = 60;

    std::vector<Mesh*> meshes;
    std::vector<Material*> materials;
    for (int look = 0; look < 10; ++look) {
      MeshBuilder builder;
      builder.SetColor({uint8_t(40 + look * 20), 120, uint8_t(200 - look * 15), 255});
      if (look % 3 == 0) {
        builder.RoundedBox({0.6f, 0.4f, 0.5f}, 0.08f, 2);
      } else if (look % 3 == 1) {
        builder.Cylinder(0.2f, 0.2f, 0.5f, 10);
      } else {
        builder.Sphere(0.3f, 10, 6);
      }
      auto mesh = builder.Build("Look");
      auto material = std::make_shared<Material>();
      meshes.push_back(mesh.get());
      materials.push_back(material.get());
      assets.push_back(mesh);
      assets.push_back(material);
    }
    uint32_t seed = 99;
    auto random = [&] {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < 5000; ++i) {
      SceneObject& piece = SceneObject::Create("Piece");
      piece.GetTransform().SetPosition({random() * 60 - 30, 0.3f, random() * 70 - 20});
      piece.GetTransform().SetRotation(Quaternion::Euler(0, random() * 360, 0));
      piece.AddComponent<MeshFilter>().SetSharedMesh(meshes[size_t(i % 10)]);
      auto& renderer = piece.AddComponent<MeshRenderer>();
      renderer.SetSharedMaterial(materials[size_t(i % 10)]);
      pieces.push_back(&renderer);
    }
  }
};

Field& TheField() {
  static Field* field = new Field;
  return *field;
}

void DrawFrame(benchmark::State& state) {
  TheField();
  for (auto _ : state) Renderer::DrawFrame();
  const FrameStats stats = Renderer::Stats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["shadowDrawCalls"] = stats.shadowDrawCalls;
  state.counters["triangles"] = double(stats.triangles);
  state.counters["visible"] = stats.visibleRenderers;
  if (stats.drawCalls > 40) state.SkipWithError("the frame took more than 40 draw calls");
}

/// The least a frame must do: read every piece's world matrix and bounds once per pass (shadow and camera).
void WalkPieces(benchmark::State& state) {
  Field& field = TheField();
  std::vector<Matrix4x4> matrices;
  matrices.reserve(field.pieces.size() * 2);
  for (auto _ : state) {
    matrices.clear();
    for (int pass = 0; pass < 2; ++pass) {
      for (MeshRenderer* piece : field.pieces) {
        benchmark::DoNotOptimize(piece->WorldBounds());
        matrices.push_back(piece->GetTransform().LocalToWorldMatrix());
      }
    }
    benchmark::DoNotOptimize(matrices.data());
  }
}

}  // namespace

void Bench::Register() { Bench::Compare("render/5000 pieces of 10 looks", DrawFrame, WalkPieces, 12); }
