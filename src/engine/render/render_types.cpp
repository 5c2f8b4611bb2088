/*
 * Registers the render and animation types with the type system, then the loaders that turn model,
 * SVG and image files into assets. Each loader passes through Guarded, which reads the whole file,
 * hands the content to a decoder, names the result and reports failures as content errors.
 */
#include "engine/render/render_types.h"
#include "engine/render/tile.h"
#include "engine/render/tilemap.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/content_error.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_loader.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings_asset.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/spline.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/svg_loader.h"
#include "engine/render/texture.h"
#include "engine/render/video_player.h"
#include "engine/render/virtual_camera.h"

namespace Engine {

namespace {

// Binary mode keeps image bytes free of newline translation, and the string may hold zero bytes.
// An empty file is no error here: the decoder receives an empty string.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(ContentFault{file, 0, 0, "cannot be read"});
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs a loader, turning its faults into content errors that name the file (and line, where the fault has one).
template <class F>
std::shared_ptr<Asset> Guarded(const std::string& file, const std::string& path, F&& load) {
  try {
    // The result is used without a null check, so a decoder has to return an asset or throw.
    std::shared_ptr<Asset> asset = load(ReadAll(file));
    const size_t slash = path.find_last_of('/');
    // The asset is named after the last part of its path: "props/crate" gives "crate", and a path
    // without a slash is taken whole.
    asset->name = slash == std::string::npos ? path : path.substr(slash + 1);
    return asset;
  } catch (const ContentError&) {
    // Passes on unchanged, as when ReadAll fails, so the fault keeps the place it already names.
    throw;
  } catch (const std::exception& error) {
    std::string message = error.what();
    int line = 0;
    if (message.starts_with("line ")) {
      const size_t colon = message.find(':');
      line = std::atoi(message.substr(5, colon - 5).c_str());
      if (colon != std::string::npos) message = message.substr(colon + 2);
    }
    throw ContentError(ContentFault{file, line, 0, message});
  }
}

void AddLoaders() {
  Resources::AddLoader({".model", &Type::Of<Mesh>(), nullptr, [](const std::string& file, const std::string& path) {
                          return Guarded(file, path, [](const std::string& text) { return LoadModel(text); });
                        }});
  Resources::AddLoader({".svg", &Type::Of<Texture>(), nullptr, [](const std::string& file, const std::string& path) {
                          return Guarded(file, path, [](const std::string& text) { return LoadSvg(text, 256); });
                        }});
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    Resources::AddLoader(
        {extension, &Type::Of<Texture>(), nullptr, [](const std::string& file, const std::string& path) {
           // The span only views the string's bytes, which are gone once Guarded returns. The
           // extension is not passed on, so all three kinds reach LoadImage as bytes alone.
           return Guarded(file, path, [](const std::string& bytes) {
             return LoadImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
           });
         }});
  }
}

}  // namespace

void RegisterRenderTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so repeated calls do nothing; a registration that throws is not
  // tried again by a later call.
  done = true;
  // Assets and plain values are named through Type::Of with the result dropped, components through
  // ComponentClasses::Register; a new type joins the list in the matching way.
  Type::Of<Texture>();
  Type::Of<Mesh>();
  Type::Of<Material>();
  Type::Of<Sprite>();
  Type::Of<AnimationClip>();
  Type::Of<AnimatorController>();
  Type::Of<MinMaxCurve>();
  Type::Of<MinMaxGradient>();
  ComponentClasses::Register<Renderer>();
  ComponentClasses::Register<MeshFilter>();
  ComponentClasses::Register<Tilemap>();
  Type::Of<Tile>();
  ComponentClasses::Register<MeshRenderer>();
  ComponentClasses::Register<SpriteRenderer>();
  ComponentClasses::Register<SkinnedMeshRenderer>();
  ComponentClasses::Register<VideoPlayer>();
  ComponentClasses::Register<LineRenderer>();
  ComponentClasses::Register<TrailRenderer>();
  ComponentClasses::Register<ParticleSystem>();
  ComponentClasses::Register<Camera>();
  ComponentClasses::Register<Light>();
  Type::Of<RenderSettingsAsset>();
  ComponentClasses::Register<SceneLighting>();
  ComponentClasses::Register<VirtualCamera>();
  ComponentClasses::Register<CameraBrain>();
  ComponentClasses::Register<Spline>();
  ComponentClasses::Register<Animator>();
  ComponentClasses::Register<Animation>();
  AddLoaders();
}

}  // namespace Engine
