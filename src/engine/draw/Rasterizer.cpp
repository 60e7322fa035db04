#include "engine/draw/Rasterizer.h"

namespace tindlewick {
namespace {

using Vertex = DrawList::Vertex;

Color ToColor(Pixel p) { return Color{float(p.r), float(p.g), float(p.b), float(p.a)} * (1.0f / 255); }

Color SampleSmoothly(const Picture& picture, Vec2 uv) {
  const float x = std::clamp(uv.x * picture.width - 0.5f, 0.0f, picture.width - 1.0f);
  const float y = std::clamp(uv.y * picture.height - 0.5f, 0.0f, picture.height - 1.0f);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, picture.width - 1);
  const auto along = [&](int row) {
    return Lerp(ToColor(picture.At(left, row)), ToColor(picture.At(right, row)), x - left);
  };
  return Lerp(along(top), along(std::min(top + 1, picture.height - 1)), y - top);
}

void Blend(Pixel& target, const Color& source) {
  if (source.a <= 0) return;
  const Color below = ToColor(target);
  const float alpha = source.a + below.a * (1 - source.a);
  target = Pixel::From(Lerp(below, source, std::min(source.a / alpha, 1.0f)).WithAlpha(alpha));
}

/// A side of a triangle, in 1/256 pixels so that two triangles agree exactly on which of them owns a pixel.
struct Side {
  Side(Vec2 from, Vec2 to) : x(Fixed(from.x)), y(Fixed(from.y)), dx(Fixed(to.x) - x), dy(Fixed(to.y) - y) {}

  static std::int64_t Fixed(float value) { return std::llround(std::clamp(value, -1e6f, 1e6f) * 256); }
  /// Grows with the distance inwards.
  std::int64_t Depth(std::int64_t px, std::int64_t py) const { return dx * (py - y) - dy * (px - x); }
  bool Covers(std::int64_t depth) const { return depth > 0 || (depth == 0 && (dy < 0 || (dy == 0 && dx > 0))); }

  std::int64_t x, y, dx, dy;
};

void PaintTriangle(Picture& canvas, const Rect& clip, const Picture* texture, Vertex a, Vertex b, Vertex c) {
  const auto area = [&] {
    return Side(a.position, b.position).Depth(Side::Fixed(c.position.x), Side::Fixed(c.position.y));
  };
  if (area() < 0) std::swap(b, c);
  if (area() == 0) return;
  const float perDepth = 1.0f / static_cast<float>(area());
  const Side facingA(b.position, c.position), facingB(c.position, a.position), facingC(a.position, b.position);
  const Color colorA = ToColor(a.color), colorB = ToColor(b.color), colorC = ToColor(c.color);

  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
  const Rect box = clip.Intersection({{left, top}, {right, bottom}});
  if (box.IsEmpty()) return;
  for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
    for (int x = static_cast<int>(box.min.x); x < box.max.x; ++x) {
      const std::int64_t px = x * 256 + 128, py = y * 256 + 128;
      const std::int64_t da = facingA.Depth(px, py), db = facingB.Depth(px, py), dc = facingC.Depth(px, py);
      if (!facingA.Covers(da) || !facingB.Covers(db) || !facingC.Covers(dc)) continue;
      const float wa = da * perDepth, wb = db * perDepth, wc = dc * perDepth;
      const Color color = colorA * wa + colorB * wb + colorC * wc;
      Blend(canvas.At(x, y), texture ? color * SampleSmoothly(*texture, a.uv * wa + b.uv * wb + c.uv * wc) : color);
    }
  }
}

}  // namespace

Picture Rasterizer::Paint(const DrawList& list, Pixel ground) {
  const Vec2 size = list.ScreenSize();
  Picture canvas = Picture::Filled(static_cast<int>(size.x), static_cast<int>(size.y), ground);
  for (const DrawList::Batch& batch : list.Batches()) {
    const Picture* const texture =
        batch.texture ? &textures_.Get(batch.texture, batch.level, std::identity()) : nullptr;
    const Rect clip = batch.clip.Intersection({Vec2(0), size});
    const Vertex* const vertices = &list.Vertices()[batch.firstVertex];
    const int* const indices = &list.Indices()[batch.firstIndex];
    for (int i = 0; i < batch.indexCount; i += 3) {
      PaintTriangle(canvas, clip, texture, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
  }
  return canvas;
}

}  // namespace tindlewick
