/*
 * Feeds short model texts to the loader and checks the mesh or the error that comes back. One test
 * covers colours, groups and submeshes, one the winding of the triangles of several shapes, and
 * one the exact wording and line number of faults.
 */
#include "engine/render/model_loader.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

TEST(ModelLoader, MergesShapesWithTheirColoursAndPlaces) {
  // A # opens both a comment and a hex colour, and the cylinder line holds one of each, so the
  // loader has to tell them apart.
  const auto mesh = LoadModel(R"(# a crate on a post
palette crate #d9a066
color crate
box size 2 1 2 at 0 2 0
group at 10 0 0 rot 0 90 0
  cylinder radius 0.25 height 1 color #ff0000   # the post
end
slot 1
sphere radius 0.5 segments 8 rings 4 color white
)",
                              "crate");
  EXPECT_EQ(mesh->name, "crate");
  ASSERT_EQ(mesh->SubMeshCount(), 2);
  EXPECT_EQ(mesh->Triangles(0).size() % 3, 0u);
  EXPECT_FALSE(mesh->Triangles(1).empty());
  // The box spans x -1..1, the post stands at x 10.
  EXPECT_NEAR(mesh->LocalBounds().Min().x, -1, 1e-4);
  // The group moves the post to x 10 and its radius adds 0.25. The top, 2.5, is the box's centre
  // at 2 plus half its height.
  EXPECT_NEAR(mesh->LocalBounds().Max().x, 10.25f, 1e-3);
  EXPECT_NEAR(mesh->LocalBounds().Max().y, 2.5f, 1e-4);
  const auto& colors = mesh->Colors();
  EXPECT_EQ(colors.front().r, 0xd9);
  bool red = false;
  // The green test rules out the white sphere, whose red is also 255.
  for (const Color32& c : colors) red = red || (c.r == 255 && c.g == 0);
  EXPECT_TRUE(red);
}

TEST(ModelLoader, FacesPointOutwardsForEveryShape) {
  // The shapes are all convex, so an outward face never points towards the centre of the bounds; a
  // hollow outline would break this check.
  const char* shapes[] = {"box size 1 2 3",
                          "rbox size 2 2 2 radius 0.4",
                          "cylinder radius 1 height 2",
                          "cone radius 1 height 2",
                          "sphere radius 1",
                          "extrude depth 1 points 0,0 2,0 2,1 1,2 0,1"};
  for (const char* shape : shapes) {
    const auto mesh = LoadModel(shape);
    const auto& v = mesh->Vertices();
    const auto& t = mesh->Triangles();
    const Vector3 center = mesh->LocalBounds().center;
    ASSERT_FALSE(t.empty()) << shape;
    for (size_t i = 0; i < t.size(); i += 3) {
      const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
      // Clockwise from outside: the right-hand normal points away from the centre.
      const Vector3 normal = Vector3::Cross(b - a, c - a);
      // A triangle with coinciding corners has no direction to check.
      if (normal.SqrMagnitude() < 1e-12f) continue;
      EXPECT_GE(Vector3::Dot(normal, (a + b + c) / 3 - center), -1e-5f) << shape << " triangle " << i / 3;
    }
  }
}

TEST(ModelLoader, NamesTheLineOfAFault) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"box size 1 1 1\nboks size 1 1 1", "line 2: unknown shape 'boks'"},
      {"box size 1 x 1", "line 1: 'x' is not a number"},
      {"box size 1 1", "line 1: 'size' needs 3 value(s)"},
      {"color mauve", "line 1: unknown colour 'mauve'"},
      {"group at 0 0 0\nbox", "line 1: a group is not closed with 'end'"},
      {"end", "line 1: 'end' without a group"},
      {"box wobble 3", "line 1: unknown option 'wobble'"},
  };
  for (const auto& fault : cases) {
    try {
      LoadModel(fault.text);
      // Reached only if nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << fault.text;
    } catch (const FormatError& error) {
      EXPECT_STREQ(error.what(), fault.message);
    }
  }
}

}  // namespace
}  // namespace Engine
