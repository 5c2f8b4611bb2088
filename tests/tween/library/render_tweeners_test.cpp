/*
 * Checks the tweens of cameras, lights, sprites, lines, trails, blend shapes and global render
 * settings against real components. The first test hands a table to RunSampleCases, which reuses
 * the pooled tweener of each row and samples it at 0.5, so a check compares one property with the
 * midpoint of its range. The second test looks at tweeners right after creation: start values
 * taken from the component, argument order, targets and defaults.
 */
#include "tween/library/render_tweeners.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_render.h"
#include "tween/library/sample_cases.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

TEST(RenderTweeners, EveryRowWritesItsOwnProperty) {
  ::Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("lit");
  Camera& camera = object.AddComponent<Camera>();
  Light& light = object.AddComponent<Light>();
  SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
  // These renderers get objects of their own, while the camera, the light and the sprite share
  // one, so a tween there has to write to the component it was given and not just to the right
  // object.
  LineRenderer& line = SceneObject::Create("line").AddComponent<LineRenderer>();
  TrailRenderer& trail = SceneObject::Create("trail").AddComponent<TrailRenderer>();
  SkinnedMeshRenderer& skinned = SceneObject::Create("skinned").AddComponent<SkinnedMeshRenderer>();
  // Three different channel values, so that the alpha row can tell whether red, green and blue
  // were kept.
  sprite.color = Color{0.1f, 0.2f, 0.3f, 1};
  // This black has alpha 0. Half-way to opaque white, all four channels are therefore 0.5, which
  // is grey, and a tween that skipped alpha would fail.
  const Color black{0, 0, 0, 0}, grey{0.5f, 0.5f, 0.5f, 0.5f};
  using Case = Testing::SampleCase;
  // The ranges are picked so that neighbouring rows have different midpoints. The four widths, for
  // example, end at 2, 4, 6 and 8 and are expected at 1, 2, 3 and 4, so a start width written to
  // an end width can't go unnoticed.
  const std::vector<Case> cases = {
      {"aspect", [&]() -> Tweener& { return Movra::Aspect(camera, 1.f, 3.f, 1); },
       [&] { EXPECT_FLOAT_EQ(camera.Aspect(), 2); }},
      {"background", [&]() -> Tweener& { return Movra::Color(camera, black, Color::white, 1); },
       [&] { EXPECT_EQ(camera.backgroundColor, grey); }},
      {"far", [&]() -> Tweener& { return Movra::FarClipPlane(camera, 100.f, 200.f, 1); },
       [&] { EXPECT_FLOAT_EQ(camera.farClipPlane, 150); }},
      {"near", [&]() -> Tweener& { return Movra::NearClipPlane(camera, 1.f, 2.f, 1); },
       [&] { EXPECT_FLOAT_EQ(camera.nearClipPlane, 1.5f); }},
      {"field of view", [&]() -> Tweener& { return Movra::FieldOfView(camera, 40.f, 60.f, 1); },
       [&] { EXPECT_FLOAT_EQ(camera.fieldOfView, 50); }},
      {"orthographic", [&]() -> Tweener& { return Movra::Orthographic(camera, 2.f, 4.f, 1); },
       [&] { EXPECT_FLOAT_EQ(camera.orthographicSize, 3); }},
      {"viewport",
       [&]() -> Tweener& {
         return Movra::Viewport(camera, Rect{0, 0, 1, 1}, Rect{0.5f, 0, 0.5f, 1}, 1);
       },
       [&] {
         // Each component is blended separately: x goes from 0 to 0.5 and gives 0.25, width from 1
         // to 0.5 and gives 0.75.
         EXPECT_EQ(camera.rect, (Rect{0.25f, 0, 0.75f, 1}));
       }},
      {"light colour", [&]() -> Tweener& { return Movra::Color(light, black, Color::white, 1); },
       [&] { EXPECT_EQ(light.color, grey); }},
      {"intensity", [&]() -> Tweener& { return Movra::Intensity(light, 0.f, 4.f, 1); },
       [&] { EXPECT_FLOAT_EQ(light.intensity, 2); }},
      {"range", [&]() -> Tweener& { return Movra::Range(light, 10.f, 30.f, 1); },
       [&] { EXPECT_FLOAT_EQ(light.range, 20); }},
      {"spot angle", [&]() -> Tweener& { return Movra::SpotAngle(light, 20.f, 40.f, 1); },
       [&] { EXPECT_FLOAT_EQ(light.spotAngle, 30); }},
      {"fog", [&]() -> Tweener& { return Movra::FogColor(black, Color::white, 1); },
       [&] { EXPECT_EQ(RenderSettings::fogColor, grey); }},
      {"ambient",
       [&]() -> Tweener& {
         // Ends in red, not white, so the result differs from the grey that the fog row expects
         // from the other global colour.
         return Movra::AmbientLightColor(black, Color{1, 0, 0, 1}, 1);
       },
       [&] {
         EXPECT_EQ(RenderSettings::ambientLight, (Color{0.5f, 0, 0, 0.5f}));
       }},
      {"sprite alpha keeps rgb", [&]() -> Tweener& { return Movra::Alpha(sprite, 0.f, 0.5f, 1); },
       [&] {
         // Must come before the sprite colour row, which overwrites all four channels and would
         // destroy the red, green and blue set above. Alpha runs from 0 to 0.5, so its midpoint is
         // 0.25.
         EXPECT_EQ(sprite.color, (Color{0.1f, 0.2f, 0.3f, 0.25f}));
       }},
      {"sprite colour", [&]() -> Tweener& { return Movra::Color(sprite, black, Color::white, 1); },
       [&] { EXPECT_EQ(sprite.color, grey); }},
      {"line start colour", [&]() -> Tweener& { return Movra::StartColor(line, black, Color::white, 1); },
       [&] { EXPECT_EQ(line.startColor, grey); }},
      {"line end colour",
       [&]() -> Tweener& {
         // Ends in green so that the expected colour can't be confused with the grey of the start
         // colour row.
         return Movra::EndColor(line, black, Color{0, 1, 0, 1}, 1);
       },
       [&] {
         EXPECT_EQ(line.endColor, (Color{0, 0.5f, 0, 0.5f}));
       }},
      {"line start width", [&]() -> Tweener& { return Movra::StartWidth(line, 0.f, 2.f, 1); },
       [&] { EXPECT_FLOAT_EQ(line.startWidth, 1); }},
      {"line end width", [&]() -> Tweener& { return Movra::EndWidth(line, 0.f, 4.f, 1); },
       [&] { EXPECT_FLOAT_EQ(line.endWidth, 2); }},
      {"trail start width", [&]() -> Tweener& { return Movra::StartWidth(trail, 0.f, 6.f, 1); },
       [&] { EXPECT_FLOAT_EQ(trail.startWidth, 3); }},
      {"trail end width", [&]() -> Tweener& { return Movra::EndWidth(trail, 0.f, 8.f, 1); },
       [&] { EXPECT_FLOAT_EQ(trail.endWidth, 4); }},
      {"trail time", [&]() -> Tweener& { return Movra::Time(trail, 0.f, 10.f, 1); },
       [&] { EXPECT_FLOAT_EQ(trail.time, 5); }},
      {"blend shape", [&]() -> Tweener& { return Movra::BlendShapeWeight(skinned, 2, 0.f, 100.f, 1); },
       [&] {
         EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(2), 50);
         // Shape 0 must stay at 0, which shows that the index given to the factory picks the
         // shape.
         EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(0), 0);
       }},
  };
  Testing::RunSampleCases(engine, cases);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(RenderTweeners, ShortcutsToFormsAndDefaults) {
  ::Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("lit");
  Camera& camera = object.AddComponent<Camera>();
  Light& light = object.AddComponent<Light>();
  // Set before the shortcut is called, because a form without a start value takes From from the
  // component at creation.
  light.intensity = 3;
  TweenLightIntensity& intensity = LightExtension::TweenIntensity(light, 1.f, 2);
  EXPECT_EQ(intensity.From, 3);
  // The shortcut takes the end value first and the duration second; 1 and 2 differ, so swapped
  // arguments would fail here.
  EXPECT_EQ(intensity.To, 1);
  EXPECT_EQ(intensity.Duration, 2);
  // Compares addresses, so the tween has to hold this very camera.
  EXPECT_EQ(&CameraExtension::TweenFieldOfView(camera, 10.f, 1).Target(), &camera);

  // Passing a gradient in place of two colours must switch the tween to gradient mode. Fog is a
  // global setting, hence no target.
  TweenFogColor& fog = Movra::FogColor(std::make_shared<Gradient>(), 1);
  EXPECT_FALSE(fog.SupportTarget());
  EXPECT_EQ(fog.ColorMode, ColorMode::Gradient);

  TweenBlendShapeWeight& shape = Movra::CreateWithoutAnimation<TweenBlendShapeWeight>();
  EXPECT_EQ(shape.From, 0);
  EXPECT_EQ(shape.To, 100);
  // The index starts at -1, which is no shape's index, so code that creates this tween directly
  // has to choose a shape itself.
  EXPECT_EQ(shape.BlendShapeIndex, -1);
}

}  // namespace
}  // namespace Zyn::Movrakit
