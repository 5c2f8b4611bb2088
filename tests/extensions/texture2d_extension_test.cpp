// Image files and quarter turns of textures.
#include "extensions/texture2d_extension.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/errors.h"
#include "extensions/file_access.h"
#include "support/paths.h"

namespace Zyn::Extension {
namespace {

using namespace Texture2DExtension;

// Four different colours, so each pixel can be followed through a turn. The half-transparent one
// makes the PNG comparison cover alpha as well.
const Color32 A{255, 0, 0, 255}, B{0, 255, 0, 255}, C{0, 0, 255, 255}, D{255, 255, 255, 128};

// A texture of `width` x `height` from pixels given row by row from the bottom.
Texture Make(int width, int height, const std::vector<Color32>& pixels) {
  Texture texture(width, height);
  texture.SetPixels32(pixels);
  return texture;
}

TEST(Texture2DExtension, RotateTurnsByAQuarter) {
  const Texture wide = Make(2, 1, {A, B});  // A left, B right
  const auto clockwise = Rotate(wide, true);
  // A quarter turn swaps width and height, 2 x 1 becoming 1 x 2. The sizes are asserted first
  // because the reads below need a second row.
  ASSERT_EQ(clockwise->Width(), 1);
  ASSERT_EQ(clockwise->Height(), 2);
  EXPECT_EQ(clockwise->GetPixel32(0, 1), A) << "A on the top row";
  EXPECT_EQ(clockwise->GetPixel32(0, 0), B);
  const auto counter = Rotate(wide, false);
  EXPECT_EQ(counter->GetPixel32(0, 1), B) << "B on the top row";
  EXPECT_EQ(counter->GetPixel32(0, 0), A);

  // Top row A B, bottom row C D: a clockwise turn gives top C A, bottom D B.
  const Texture square = Make(2, 2, {C, D, A, B});
  const auto turned = Rotate(square, true);
  // The list begins with the bottom row: D B below, C A above.
  EXPECT_EQ(turned->GetPixels32(), (std::vector<Color32>{D, B, C, A}));
  // Opposite turns cancel out, whichever comes first.
  EXPECT_EQ(Rotate(*Rotate(square, false), true)->GetPixels32(), square.GetPixels32());
  EXPECT_EQ(square.GetPixels32(), (std::vector<Color32>{C, D, A, B})) << "the source is unchanged";
}

TEST(Texture2DExtension, SavesAndLoadsImageFiles) {
  Testing::TemporaryFolder folder;
  Texture texture = Make(2, 2, {C, D, A, B});
  // Returns the texture it was given, not a copy, so calls can be chained.
  EXPECT_EQ(&SaveToFile(texture, folder / "plain.png"), &texture);
  SaveToFilePNG(texture, folder / "image.png");
  SaveToFileJPG(texture, folder / "image.jpg");
  SaveToFileTGA(texture, folder / "image.tga");
  SaveToFileEXR(texture, folder / "image.exr");

  // Starts at another size to show that loading replaces the dimensions along with the pixels.
  Texture loaded(1, 1);
  EXPECT_EQ(&LoadFromFile(loaded, folder / "image.png"), &loaded);
  EXPECT_EQ(loaded.Width(), 2);
  EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32()) << "PNG keeps every pixel, rows the right way up";
  LoadFromFile(loaded, folder / "plain.png");
  EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32());

  // JPEG is lossy, so only the size and the alpha are compared, not the colours.
  LoadFromFile(loaded, folder / "image.jpg");
  EXPECT_EQ(loaded.Height(), 2);
  EXPECT_EQ(loaded.GetPixel32(0, 0).a, 255) << "JPEG has no alpha";

  const std::vector<uint8_t> tga = FileAccess::ReadAllBytes(folder / "image.tga");
  // Stops the test on a file too short to be indexed; 18 bytes is the size of a TGA header, whose
  // third byte gives the image type.
  ASSERT_GT(tga.size(), 18u);
  EXPECT_EQ(tga[2], 10) << "run-length true colour";
  const std::vector<uint8_t> exr = FileAccess::ReadAllBytes(folder / "image.exr");
  ASSERT_GT(exr.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(exr.begin(), exr.begin() + 4), (std::vector<uint8_t>{0x76, 0x2f, 0x31, 0x01}));

  EXPECT_THROW(LoadFromFile(loaded, folder / "missing.png"), FileNotFoundError);
  // The file exists but holds no image, hence a format error and not a missing file.
  EXPECT_THROW(LoadFromFile(loaded, folder.Write("text.png", "no image")), FormatError);
  // Saving does not create missing folders.
  EXPECT_THROW(SaveToFilePNG(texture, folder / "no/such/folder/image.png"), IoError);
}

}  // namespace
}  // namespace Zyn::Extension
