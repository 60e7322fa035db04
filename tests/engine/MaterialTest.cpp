/*
 * Draws small images through materials with several shaders and compares single screen pixels with
 * colours worked out by hand. The fixture first fills the screen with green, so a green pixel
 * means that the image is clear at that point. A test builds its sprites with Stripes, puts one
 * into a node of 200 × 100 with Show, lets the Driver step so that a frame is drawn, and then
 * samples points found with Along through PixelAt. Show has to come before Along, which reads the
 * node that Show stored.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/draw/Material.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGrey{40, 40, 40, 255}, kWhitePixel{255, 255, 255, 255};
constexpr Pixel kGreen{0, 160, 0, 255}, kNone{};

/// A sprite of its own texture, `width` pixels wide and one high per row, one unit a pixel.
Sprite Stripes(int width, int height, const std::function<Pixel(int x)>& colorAt) {
  Picture picture = Picture::Filled(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x, y) = colorAt(x);
  }
  return Sprite::Whole(std::make_shared<Texture>(std::move(picture), "stripes"));
}

/// The screen's pixel at a point of the world.
Pixel PixelAt(Vec2 point) {
  const Picture screen = Engine::I().CaptureScreen();
  // World heights count upwards and picture rows downwards, so the row is flipped: on a screen 100
  // high, y = 0.5 truncates to 0 and reads row 99.
  return screen.At(static_cast<int>(point.x), screen.height - 1 - static_cast<int>(point.y));
}

/// Within the rounding of smooth sampling.
testing::AssertionResult Looks(Pixel seen, Pixel wanted) {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  if (near(seen.r, wanted.r) && near(seen.g, wanted.g) && near(seen.b, wanted.b) && near(seen.a, wanted.a)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "seen " << int(seen.r) << " " << int(seen.g) << " " << int(seen.b) << " "
                                     << int(seen.a) << ", wanted " << int(wanted.r) << " " << int(wanted.g) << " "
                                     << int(wanted.b) << " " << int(wanted.a);
}

std::shared_ptr<Material> Drawing(Shader shader) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  return material;
}

class Materials : public testing::Test {
 protected:
  Materials() { app.Show(R"(<node anchor="fill"><Image color="#00a000"/></node>)"); }

  /// A 200 × 100 image in the middle of the screen.
  Image* Show(Sprite sprite, std::shared_ptr<Material> material) {
    node = app.Show(R"(<node size="200 100"><Image/></node>)");
    auto* const image = node->Get<Image>();
    image->sprite = std::move(sprite);
    image->material = std::move(material);
    return image;
  }
  /// The point at that share of the image's width and height from its lower left.
  Vec2 Along(float x, float y) const {
    const Rect bounds = node->WorldBounds();
    // On the 200 × 100 node, Along(0.2, 0.5) lies 40 to the right of the lower left corner and 50
    // above it.
    return bounds.min + bounds.Size() * Vec2(x, y);
  }

  Driver app;
  // Null until Show runs; it then points to the node shown last.
  Node* node = nullptr;
};

TEST_F(Materials, ASheetShowsItsFramesInTurn) {
  // Three columns over two rows, of which five frames are used: red, blue, red / blue, red.
  const Pixel frames[] = {kRed, kBlue, kRed, kBlue, kRed};
  const Sprite sheet = Stripes(3, 2, [](int x) { return x == 1 ? kBlue : kRed; });
  // The sprite holds its texture as const, but Stripes made it as a plain Texture, so casting the
  // const away and writing is legal.
  Picture& pixels = std::const_pointer_cast<Texture>(sheet->texture)->Edit();
  pixels.At(0, 1) = kBlue;
  pixels.At(1, 1) = kRed;
  pixels.At(2, 1) = kGrey;  // not a frame
  auto material = Drawing(Shader::SpriteSheet);
  // Four frames a second make a round of five last 1.25 s, so the 2.4 s of the loop pass the wrap.
  // A round of six cells would show the grey one.
  material->floats = {{"_HriCount", 3}, {"_VerCount", 2}, {"_AllCount", 5}, {"_Speed", 4}};
  Show(sheet, material);
  for (int step = 0; step < 24; ++step) {
    app.Wait(0.1);
    // At 1.3 s, floor(5.2) is 5 and 5 % 5 is 0: the first frame again.
    const auto frame = static_cast<int>(std::floor(Time::Now() * 4)) % 5;
    ASSERT_TRUE(Looks(PixelAt(Along(0.5f, 0.5f)), frames[frame])) << "at " << Time::Now() << " s, frame " << frame;
  }
}

TEST_F(Materials, AMaskCutsThePicture) {
  auto material = Drawing(Shader::Mask);
  // The four columns stretch over the image: 0.2 falls into column 0 and 0.8 into column 3, both
  // away from the blended edge in the middle.
  material->textures["Mask"] = Stripes(4, 1, [](int x) { return x < 2 ? kWhitePixel : kNone; });
  Show(Stripes(8, 8, [](int) { return kWhitePixel; }), material);
  app.Step();
  EXPECT_TRUE(Looks(PixelAt(Along(0.2f, 0.5f)), kWhitePixel));
  EXPECT_TRUE(Looks(PixelAt(Along(0.8f, 0.5f)), kGreen));
  EXPECT_EQ(node->Get<Image>()->ShownSprite()->name, "stripes") << "the image keeps its own sprite";
}

TEST_F(Materials, ALightSweepsAcrossTheOpaquePartOfItsImage) {
  // A light band over the first quarter of its texture, over an image whose right fifth is clear.
  auto material = Drawing(Shader::LightSweep);
  material->textures["_SourceNewTex_1"] = Stripes(40, 4, [](int x) { return x < 10 ? kWhitePixel : kNone; });
  // The two factors multiply to a shift of 0.25 of the width per second, the rate used in the loop
  // below.
  material->floats = {{"AnimatedMouvementUV_X_1", 0.5f}, {"AnimatedMouvementUV_Speed_1", 0.5f}};
  Show(Stripes(50, 10, [](int x) { return x < 40 ? kGrey : kNone; }), material);
  for (int step = 0; step < 10; ++step) {
    app.Wait(0.37);
    const float shift = static_cast<float>(Time::Now() * 0.25);
    // Turns a place on the light's texture into one on the image, wrapped into 0 to 1. At 1 s the
    // shift is 0.25, so the lit centre 0.125 becomes -0.125 and wraps to 0.875, where the image is
    // clear.
    const auto onImage = [shift](float onLight) { return onLight - shift - std::floor(onLight - shift); };
    const float lit = onImage(0.125f), dark = onImage(0.625f);
    // The image is opaque up to 40 / 50 = 0.8; the gap between 0.78 and 0.82 leaves out the edge
    // that smooth sampling blends.
    if (lit < 0.78f) {
      EXPECT_TRUE(Looks(PixelAt(Along(lit, 0.5f)), kWhitePixel)) << "at " << Time::Now() << " s";
    }
    if (lit > 0.82f) {
      EXPECT_TRUE(Looks(PixelAt(Along(lit, 0.5f)), kGreen)) << "no light beyond the image";
    }
    if (dark < 0.78f) {
      EXPECT_TRUE(Looks(PixelAt(Along(dark, 0.5f)), kGrey)) << "at " << Time::Now() << " s";
    }
  }
}

/// Paints every pixel of the sprite's texture, as a render target or a page of glyphs is changed in place.
void Repaint(const Sprite& sprite, Pixel pixel) {
  // The Texture object stays the same, so a drawing that only compared pointers would miss the
  // change.
  for (Pixel& each : std::const_pointer_cast<Texture>(sprite->texture)->Edit().pixels) each = pixel;
}

TEST_F(Materials, AMaskAndALightFollowTheirPicturesWhenTheyChangeInPlace) {
  // A mask over the left half of a white picture.
  auto masked = Drawing(Shader::Mask);
  const Sprite half = Stripes(4, 1, [](int x) { return x < 2 ? kWhitePixel : kNone; });
  masked->textures["Mask"] = half;
  const Sprite picture = Stripes(8, 8, [](int) { return kWhitePixel; });
  Show(picture, masked);
  // The first frame has to be drawn before the repaint, or there would be no earlier result that
  // could go stale.
  app.Step();
  Repaint(picture, kRed);
  app.Step();
  EXPECT_TRUE(Looks(PixelAt(Along(0.2f, 0.5f)), kRed)) << "the picture changed";
  Repaint(half, kNone);
  app.Step();
  EXPECT_TRUE(Looks(PixelAt(Along(0.2f, 0.5f)), kGreen)) << "the mask changed";

  // A light that stands still over the whole of a grey image.
  node->Destroy();
  auto lit = Drawing(Shader::LightSweep);
  const Sprite light = Stripes(4, 4, [](int) { return kWhitePixel; });
  lit->textures["_SourceNewTex_1"] = light;
  lit->floats = {{"AnimatedMouvementUV_Speed_1", 0}};
  const Sprite grey = Stripes(8, 8, [](int) { return kGrey; });
  Show(grey, lit);
  app.Step();
  EXPECT_TRUE(Looks(PixelAt(Along(0.5f, 0.5f)), kWhitePixel));
  Repaint(light, kNone);
  app.Step();
  EXPECT_TRUE(Looks(PixelAt(Along(0.5f, 0.5f)), kGrey)) << "the light changed";
  // The light is made white again first; with a clear light, the last check could not show that
  // the image's own clearness stops it.
  Repaint(light, kWhitePixel);
  Repaint(grey, kNone);
  app.Step();
  EXPECT_TRUE(Looks(PixelAt(Along(0.5f, 0.5f)), kGreen)) << "no light where the image has become clear";
}

TEST_F(Materials, ALightKeepsNoSheetThatHasGone) {
  auto lit = Drawing(Shader::LightSweep);
  lit->textures["_SourceNewTex_1"] = Stripes(4, 4, [](int) { return kWhitePixel; });
  // A weak pointer watches the texture without keeping it alive. The sprite ends with its block
  // while the material lives on, so a reference left in the material would show.
  std::weak_ptr<const Texture> sheet;
  {
    const Sprite grey = Stripes(8, 8, [](int) { return kGrey; });
    sheet = grey->texture;
    Show(grey, lit);
  }
  app.Step();
  node->Destroy();
  app.Step(2);
  EXPECT_TRUE(sheet.expired());
}

TEST_F(Materials, ABoxLineIsAsWideAsItsRateSays) {
  auto material = Drawing(Shader::BoxLine);
  Image* const image = Show({}, material);
  image->color = Color{40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1};
  const Pixel gold{0xf7, 0xc5, 0x3b, 255};
  // The line is two units wide per unit of rate, up to 50, half the height of the image: rate 100
  // would otherwise give 200.
  for (const auto& [rate, width] : {std::pair{1.0f, 2}, {3.0f, 6}, {100.0f, 50}}) {
    material->floats["_ScaleRate"] = rate;
    app.Step();
    const Vec2 corner = node->WorldBounds().min;
    for (const Vec2 direction : {Vec2(1, 0), Vec2(0, 1)}) {
      // For direction (1, 0) this is the middle of the left edge, for (0, 1) the middle of the
      // bottom edge; the samples then go inwards.
      const Vec2 across = corner + Vec2(100, 50) * (Vec2(1) - direction);
      // Half a unit before the expected width is the centre of the line's last pixel, half a unit
      // after it that of the first plain one: 1.5 and 2.5 for width 2.
      EXPECT_TRUE(Looks(PixelAt(across + direction * (width - 0.5f)), gold)) << rate;
      if (width < 50) {
        EXPECT_TRUE(Looks(PixelAt(across + direction * (width + 0.5f)), kGrey)) << rate;
      }
    }
  }
}

}  // namespace
}  // namespace tindlewick
