#include <gmock/gmock.h>

#include <random>

#include <atomic>
#include <chrono>
#include <thread>
#include <tuple>

#include "engine/draw/DrawList.h"
#include "engine/draw/Rasterizer.h"
#include "engine/draw/Shaders.h"
#include "engine/draw/SheetPreparer.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;

constexpr Pixel kGround{6, 13, 46, 255};

/// Soft colours with clear holes, so that every halving mixes colours and opacities.
Picture Sheet(int width, int height) {
  Picture picture = Picture::Filled(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool hole = (x / 3 + y / 5) % 4 == 0;
      picture.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                          static_cast<std::uint8_t>((x + y) * 3), static_cast<std::uint8_t>(hole ? 0 : 255 - x % 50)};
    }
  }
  return picture;
}

/// A sheet of the assets, as a PNG file's bytes, that counts how often it is decoded.
struct Packaged {
  explicit Packaged(const Picture& picture)
      : texture(std::make_shared<Texture>("sheet", Vec2(picture.width, picture.height),
                                          [png = picture.EncodePng(), decodes = decodes] {
                                            ++*decodes;
                                            return *Picture::Decode(png);
                                          })) {}

  std::shared_ptr<std::atomic<int>> decodes = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<const Texture> texture;
};

/// The sheet turned a little and tinted, over a half-clear bar, both at fractions of a pixel, across the screen.
DrawList Scene(const std::shared_ptr<const Texture>& texture, Vec2 screen, int level) {
  DrawList list;
  list.Reset(screen);
  const DrawState state{.toWorld = Affine::From(screen * 0.5f, 17, Vec2(1)), .clip = {Vec2(0), screen}, .tint = kWhite};
  Mesh& sheet = list.Scratch();
  sheet.AddQuad({{-150.3f, -320.7f}, {140.2f, 330.9f}}, {Vec2(0), Vec2(1)}, {1, 0.5f, 0.25f, 0.6f}, kWhite);
  list.Add(sheet, state, {.texture = texture, .level = level});
  Mesh& bar = list.Scratch();
  bar.AddQuad({{-300.5f, -10.25f}, {290.75f, 9.5f}}, {}, {0.2f, 0.9f, 0.4f, 0.5f}, {0.9f, 0.1f, 0.3f, 0.4f});
  list.Add(bar, state, {});
  list.Finish();
  return list;
}

void DeliverUntilIdle(SheetPreparer& preparer) {
  for (const auto end = std::chrono::steady_clock::now() + 10s; !preparer.IsIdle();) {
    ASSERT_LT(std::chrono::steady_clock::now(), end) << "the worker has not finished";
    std::this_thread::sleep_for(1ms);
    preparer.Deliver();
  }
}

TEST(Threaded, APreparedSheetIsDecodedOnceAheadAndDrawnAsItsFirstDrawingWouldDrawIt) {
  const Packaged sheet(Sheet(300, 200));
  Rasterizer prepared(1), decodedWhenDrawn(1);
  SheetPreparer preparer(prepared);
  preparer.Prepare(sheet.texture, 1);
  // The smaller sizes come along with the larger one that is on its way.
  preparer.Prepare(sheet.texture, 2);
  DeliverUntilIdle(preparer);
  EXPECT_EQ(*sheet.decodes, 1);
  EXPECT_FALSE(prepared.Holds(sheet.texture, 0));
  for (int level = 1; level <= Texture::kSmallestLevel; ++level) {
    EXPECT_TRUE(prepared.Holds(sheet.texture, level)) << level;
    const DrawList list = Scene(sheet.texture, {400, 300}, level);
    EXPECT_EQ(prepared.Paint(list, kGround).pixels, decodedWhenDrawn.Paint(list, kGround).pixels) << level;
  }
  // The other drawer decoded its own copy once; the prepared one drew without decoding.
  EXPECT_EQ(*sheet.decodes, 2);
  // Sweeps drop a sheet that is no longer drawn, but not one that was prepared: its screen may come back.
  for (int sweep = 0; sweep < 2; ++sweep) {
    prepared.DropUnusedTextures();
    decodedWhenDrawn.DropUnusedTextures();
  }
  EXPECT_FALSE(decodedWhenDrawn.Holds(sheet.texture, 1));
  // A still screen paints nothing again, yet what it shows is in use and kept.
  const DrawList still = Scene(sheet.texture, {400, 300}, 1);
  decodedWhenDrawn.Paint(still, kGround);
  for (int sweep = 0; sweep < 2; ++sweep) {
    decodedWhenDrawn.KeepInUse(still);
    decodedWhenDrawn.DropUnusedTextures();
  }
  EXPECT_TRUE(decodedWhenDrawn.Holds(sheet.texture, 1));
  EXPECT_EQ(*sheet.decodes, 3);

  preparer.Prepare(sheet.texture, 1);
  EXPECT_TRUE(preparer.IsIdle());
  preparer.Prepare(sheet.texture, 0);
  DeliverUntilIdle(preparer);
  EXPECT_EQ(*sheet.decodes, 4);
  EXPECT_TRUE(prepared.Holds(sheet.texture, 0));

  // Pixels in memory may change on the main thread meanwhile, so such a texture waits for its first drawing.
  preparer.Prepare(std::make_shared<Texture>(Sheet(8, 8)), 0);
  EXPECT_TRUE(preparer.IsIdle());
}

/// A 300 × 280 image of part of the sheet in the middle of the screen, drawn through the material at `level`.
DrawList ImageScene(const Material& material, const Sprite& sprite, Vec2 screen, int level) {
  DrawList list;
  list.Reset(screen);
  const DrawState state{.toWorld = Affine::From(screen * 0.5f, 0, Vec2(1)),
                        .rect = {{-150, -140}, {150, 140}},
                        .clip = {Vec2(0), screen},
                        .tint = kWhite};
  const Sprite shown = Shaders::Shown(&material, sprite, 0);
  Mesh& mesh = list.Scratch();
  mesh.AddQuad(state.rect, shown->uv, kWhite, kWhite);
  const DrawList::Paint paint{.texture = shown->texture, .level = level};
  list.Add(mesh, state, paint);
  Shaders::DrawOver(list, state, material, mesh, paint, 0.3, kWhite);
  list.Finish();
  return list;
}

TEST(Threaded, ALitOrMaskedImageTakesTheSheetsPreparedForIt) {
  const Packaged sheet(Sheet(300, 200)), circle(Sheet(40, 40));
  const Sprite picture(
      {.name = "part", .texture = sheet.texture, .uv = {{0.1f, 0.2f}, {0.6f, 0.9f}}, .size = {150, 140}});
  Material masked{.name = "masked", .shader = Shader::Mask};
  masked.textures["Mask"] = Sprite::Whole(circle.texture);
  Material lit{.name = "lit", .shader = Shader::LightSweep};
  lit.textures["_SourceNewTex_1"] = Sprite::Whole(std::make_shared<Texture>(Sheet(20, 10)));
  lit.floats = {{"AnimatedMouvementUV_X_1", 0.5f}};

  Rasterizer prepared(1);
  SheetPreparer preparer(prepared);
  for (const Material* material : {&masked, &lit}) {
    for (const Sprite& drawn : Shaders::SheetsOf(material, picture)) {
      EXPECT_TRUE(drawn->texture->IsPackaged()) << material->name << ": made from sheets of the assets alone";
      preparer.Prepare(drawn->texture, 1);
    }
  }
  DeliverUntilIdle(preparer);
  for (const Material* material : {&masked, &lit}) {
    const DrawList list = ImageScene(*material, picture, {400, 300}, 1);
    const int decodedBefore = *sheet.decodes;
    const Picture first = prepared.Paint(list, kGround);
    EXPECT_GT(std::ranges::count_if(first.pixels, [](Pixel pixel) { return pixel != kGround; }), 20'000);
    EXPECT_EQ(*sheet.decodes, decodedBefore) << material->name << ": its first drawing decodes nothing";
    EXPECT_EQ(first.pixels, Rasterizer(1).Paint(list, kGround).pixels) << material->name;
  }

  // A picture in memory may change on the main thread meanwhile, and so may what is made from it.
  const Sprite held = Sprite::Whole(std::make_shared<Texture>(Sheet(8, 8)));
  for (const Material* material : {&masked, &lit}) {
    for (const Sprite& drawn : Shaders::SheetsOf(material, held)) {
      EXPECT_FALSE(drawn->texture->IsPackaged()) << material->name;
      preparer.Prepare(drawn->texture, 0);
    }
  }
  EXPECT_TRUE(preparer.IsIdle());
}

TEST(Threaded, BandsPaintEveryRowAsOneThreadPaintsIt) {
  const Packaged sheet(Sheet(300, 200));
  // 700 rows make eight bands of 87 or 88, whose edges the triangles cross at fractions of a pixel.
  const DrawList list = Scene(sheet.texture, {400, 700}, 1);
  const Picture alone = Rasterizer(1).Paint(list, kGround);
  EXPECT_GT(std::ranges::count_if(alone.pixels, [](Pixel pixel) { return pixel != kGround; }), 100'000);
  EXPECT_EQ(Rasterizer(8).Paint(list, kGround).pixels, alone.pixels);
}

/// What a frame of `ChangedScene` shows, each field changed by one of the cases.
struct Look {
  Vec2 screen{400, 300};
  Vec2 badgeAt{60.25f, 40.5f};
  bool hasBadge = true;
  /// The bar over the sheet, or under it.
  bool barOnTop = true;
  Color barColor{0.9f, 0.1f, 0.3f, 0.4f};
  float sheetTurn = 17;
};

/// The turned sheet and the half-clear bar across the screen, under or over each other, and a small badge of a
/// held picture, whose pixels may change where they are held.
DrawList ChangedScene(const Look& look, const std::shared_ptr<const Texture>& sheet,
                      const std::shared_ptr<const Texture>& badge) {
  DrawList list;
  list.Reset(look.screen);
  const Rect screen{Vec2(0), look.screen};
  const auto add = [&](Vec2 at, float turn, const Rect& rect, Color bottom, Color top, const DrawList::Paint& paint) {
    Mesh& mesh = list.Scratch();
    mesh.AddQuad(rect, {Vec2(0), Vec2(1)}, bottom, top);
    list.Add(mesh, {.toWorld = Affine::From(at, turn, Vec2(1)), .clip = screen, .tint = kWhite}, paint);
  };
  const auto bar = [&] {
    add(look.screen * 0.5f, 0, {{-180.5f, -10.25f}, {170.75f, 9.5f}}, {0.2f, 0.9f, 0.4f, 0.5f}, look.barColor, {});
  };
  if (!look.barOnTop) bar();
  add(look.screen * 0.5f, look.sheetTurn, {{-120.3f, -110.7f}, {110.2f, 120.9f}}, {1, 0.5f, 0.25f, 0.6f}, kWhite,
      {.texture = sheet});
  if (look.barOnTop) bar();
  if (look.hasBadge) add(look.badgeAt, 0, {{-12, -9}, {12, 9}}, kWhite, kWhite, {.texture = badge});
  list.Finish();
  return list;
}

enum class BadgeEdit { None, Whole, Parts, ManyParts };

TEST(Threaded, PaintingWhatChangedOverTheFrameBeforeGivesTheWholePainting) {
  const Packaged sheet(Sheet(300, 200));
  const auto badge = std::make_shared<Texture>(Sheet(24, 18));
  const Look before;
  const Look bigger{.screen = {410, 300}};
  const Look moved{.badgeAt = {200.75f, 150.25f}};
  const Look gone{.hasBadge = false};
  const Look under{.barOnTop = false};
  const Look recoloured{.barColor = {0.1f, 0.2f, 0.9f, 0.7f}};
  const Look turned{.sheetTurn = 17.5f};
  // How much of the screen each change paints again, at most.
  const std::vector<std::tuple<const char*, const Look*, BadgeEdit, double>> cases = {
      {"the same frame", &before, BadgeEdit::None, 0},
      {"a larger screen", &bigger, BadgeEdit::None, 1},
      {"the badge moved over the sheet", &moved, BadgeEdit::None, 0.1},
      {"the badge gone", &gone, BadgeEdit::None, 0.01},
      // One of the two is painted again, under or over the other.
      {"the bar under the sheet", &under, BadgeEdit::None, 0.8},
      {"the bar of another colour", &recoloured, BadgeEdit::None, 0.15},
      {"the sheet turned a little further", &turned, BadgeEdit::None, 1},
      {"the badge's pixels changed", &before, BadgeEdit::Whole, 0.01},
      // As a text atlas gains glyphs: the copy of the badge takes each part, or is made anew past what is known.
      {"parts of the badge's pixels changed", &before, BadgeEdit::Parts, 0.01},
      {"more parts changed than are known", &before, BadgeEdit::ManyParts, 0.01},
  };
  Rasterizer rasterizer(8);
  for (const auto& [name, after, badgeEdit, mostShare] : cases) {
    const DrawList was = ChangedScene(before, sheet.texture, badge);
    Picture canvas = rasterizer.Paint(was, kGround);
    const int parts = badgeEdit == BadgeEdit::Parts ? 3 : badgeEdit == BadgeEdit::ManyParts ? 300 : 0;
    for (int part = 0; part < parts; ++part) {
      const int x = part * 7 % 20, y = part * 5 % 15;
      badge->Edit({Vec2(x, y), Vec2(x + 2, y + 1)}).At(x + 1, y) = {std::uint8_t(part), 200, 3, 255};
    }
    if (badgeEdit == BadgeEdit::Whole) badge->Edit().At(3, 4) = {1, 2, 3, 255};
    const DrawList is = ChangedScene(*after, sheet.texture, badge);
    const std::vector<Rect> changes = is.ChangesFrom(was);
    double changed = 0;
    for (const Rect& change : changes) changed += change.Size().x * change.Size().y;
    EXPECT_LE(changed, mostShare * after->screen.x * after->screen.y) << name;
    rasterizer.Repaint(is, kGround, changes, canvas);
    const Picture whole = Rasterizer(1).Paint(is, kGround);
    EXPECT_EQ(canvas.width, whole.width) << name;
    EXPECT_TRUE(canvas.pixels == whole.pixels) << name;
  }
}

TEST(Threaded, ManyScatteredChangesArePaintedInAreasThatNeverOverlap) {
  const auto dot = std::make_shared<Texture>(Sheet(6, 6));
  const Vec2 screen{400, 300};
  // More dots than areas are painted apart, each moved a little: so areas are joined, and a join may reach others.
  const auto dots = [&](unsigned scattering, int count, float shift) {
    DrawList list;
    list.Reset(screen);
    std::mt19937 place(scattering);
    for (int i = 0; i < count; ++i) {
      const Vec2 at(static_cast<float>(place() % 380) + 10, static_cast<float>(place() % 280) + 10);
      Mesh& mesh = list.Scratch();
      mesh.AddQuad({{-3, -3}, {3, 3}}, {Vec2(0), Vec2(1)}, kWhite, kWhite);
      list.Add(mesh, {.toWorld = Affine::From(at + shift, 0, Vec2(1)), .clip = {Vec2(0), screen}, .tint = kWhite},
               {.texture = dot});
    }
    list.Finish();
    return list;
  };
  Rasterizer rasterizer(8);
  for (unsigned scattering = 1; scattering <= 60; ++scattering) {
    const int count = 13 + static_cast<int>(scattering % 18);
    const DrawList was = dots(scattering, count, 0), is = dots(scattering, count, 1.5f);
    const std::vector<Rect> changes = is.ChangesFrom(was);
    ASSERT_FALSE(changes.empty());
    for (std::size_t i = 0; i < changes.size(); ++i) {
      for (std::size_t j = i + 1; j < changes.size(); ++j) {
        ASSERT_TRUE(changes[i].Intersection(changes[j]).IsEmpty()) << "scattering " << scattering << ": areas overlap";
      }
    }
    Picture canvas = rasterizer.Paint(was, kGround);
    rasterizer.Repaint(is, kGround, changes, canvas);
    ASSERT_TRUE(canvas.pixels == Rasterizer(1).Paint(is, kGround).pixels) << "scattering " << scattering;
  }
}

}  // namespace
}  // namespace tindlewick
