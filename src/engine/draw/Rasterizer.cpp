#include "engine/draw/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>
#include <vector>

namespace tindlewick {
namespace {

using Vertex = DrawList::Vertex;

/// A band of rows is at least this high: a small picture is not worth a thread.
constexpr int kLeastBandRows = 64;
constexpr unsigned kMostBands = 8;

Color ToColor(Pixel p) { return Color{float(p.r), float(p.g), float(p.b), float(p.a)} * (1.0f / 255); }

/// A pixel with sixteen bits to each channel, so that one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide kLowBytes = 0x00ff'00ff'00ff'00ff;
constexpr Wide kHalves = 0x0080'0080'0080'0080;
constexpr int kWhole = 256;

Wide Widened(Pixel pixel) {
  const Wide packed = std::bit_cast<std::uint32_t>(pixel);
  return (packed | packed << 24) & kLowBytes;
}

Pixel Narrowed(Wide wide) { return std::bit_cast<Pixel>(static_cast<std::uint32_t>(wide | wide >> 24)); }

/// `share` runs from 0 to kWhole.
Wide Mix(Wide from, Wide to, int share) { return (from * (kWhole - share) + to * share + kHalves) >> 8 & kLowBytes; }

Pixel SampleSmoothly(const Picture& picture, Vec2 uv) {
  const auto place = [](float along, int size) {
    return std::clamp(static_cast<int>(std::floor((along * size - 0.5f) * kWhole + 0.5f)), 0, (size - 1) * kWhole);
  };
  const unsigned x = place(uv.x, picture.width), y = place(uv.y, picture.height);
  const Pixel* const upper = &picture.At(x / kWhole, y / kWhole);
  const Pixel* const lower = y % kWhole == 0 ? upper : upper + picture.width;
  const auto along = [x](const Pixel* row) { return Mix(Widened(row[0]), Widened(row[x % kWhole != 0]), x % kWhole); };
  return Narrowed(Mix(along(upper), along(lower), y % kWhole));
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto times = [](unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  return {times(pixel.r, tint.r), times(pixel.g, tint.g), times(pixel.b, tint.b), times(pixel.a, tint.a)};
}

void Blend(Pixel& target, Pixel source) {
  if (source.a == 0) return;
  const int alpha = target.a == 255 ? 255 : source.a + (target.a * (255 - source.a) + 127) / 255;
  const int share = alpha == 255 ? source.a + source.a / 128 : source.a * kWhole / alpha;
  target = share == kWhole ? source : Narrowed(Mix(Widened(target), Widened(source), share));
  target.a = alpha;
}

/// A side of a triangle, in 1/256 pixels so that two triangles agree exactly on which of them owns a pixel.
struct Side {
  Side(Vec2 from, Vec2 to) : x(Fixed(from.x)), y(Fixed(from.y)), dx(Fixed(to.x) - x), dy(Fixed(to.y) - y) {}

  static std::int64_t Fixed(float value) { return std::llround(std::clamp(value, -1e6f, 1e6f) * 256); }
  /// Grows with the distance inwards.
  std::int64_t Depth(std::int64_t px, std::int64_t py) const { return dx * (py - y) - dy * (px - x); }
  std::int64_t DepthOfPixel(int column, int row) const { return Depth(column * 256 + 128, row * 256 + 128); }

  /// Narrows the columns from `first` to before `end` to those whose pixels of that row lie inside.
  void Trim(int row, int& first, int& end) const {
    const bool ownsItsLine = dy < 0 || (dy == 0 && dx > 0);
    const std::int64_t depth = DepthOfPixel(first, row) - !ownsItsLine;
    const std::int64_t step = -dy * 256;
    if (step > 0 && depth < 0) first = std::min<std::int64_t>(end, first + (step - 1 - depth) / step);
    if (step <= 0 && depth < 0) end = first;
    if (step < 0 && depth >= 0) end = std::min<std::int64_t>(end, first + depth / -step + 1);
  }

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
  const auto valueAt = [&](int x, int y, auto ofA, auto ofB, auto ofC) {
    return ofA * (facingA.DepthOfPixel(x, y) * perDepth) + ofB * (facingB.DepthOfPixel(x, y) * perDepth) +
           ofC * (facingC.DepthOfPixel(x, y) * perDepth);
  };
  const Vec2 uvStep =
      (a.uv * float(facingA.dy) + b.uv * float(facingB.dy) + c.uv * float(facingC.dy)) * -256.f * perDepth;
  const bool isOneColor = a.color == b.color && a.color == c.color;
  const bool isWhite = isOneColor && a.color == Pixel{255, 255, 255, 255};

  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
  const Rect box = clip.Intersection({{left, top}, {right, bottom}});
  if (box.IsEmpty()) return;
  for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
    int first = static_cast<int>(box.min.x), end = static_cast<int>(std::ceil(box.max.x));
    for (const Side* side : {&facingA, &facingB, &facingC}) side->Trim(y, first, end);
    const Vec2 firstUv = valueAt(first, y, a.uv, b.uv, c.uv);
    Pixel* const row = &canvas.At(0, y);
    for (int x = first; x < end; ++x) {
      Pixel color =
          isOneColor ? a.color : Pixel::From(valueAt(x, y, ToColor(a.color), ToColor(b.color), ToColor(c.color)));
      if (texture) {
        const Pixel texel = SampleSmoothly(*texture, firstUv + uvStep * static_cast<float>(x - first));
        color = isWhite ? texel : Tinted(texel, color);
      }
      Blend(row[x], color);
    }
  }
}

}  // namespace

int Rasterizer::DefaultBands() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostBands));
}

Picture Rasterizer::Paint(const DrawList& list, Pixel ground, Picture canvas) {
  const Vec2 size = list.ScreenSize();
  canvas.width = static_cast<int>(size.x);
  canvas.height = static_cast<int>(size.y);
  canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * canvas.height, ground);
  // Sheets are decoded here, on the calling thread; the bands only read them.
  std::vector<const Picture*> textures;
  textures.reserve(list.Batches().size());
  for (const DrawList::Batch& batch : list.Batches()) {
    textures.push_back(batch.texture ? &textures_.Get(batch.texture, batch.level, std::identity()) : nullptr);
  }
  // Each row is painted as a whole screen would paint it, whichever band it falls in.
  const int bands = std::clamp(canvas.height / kLeastBandRows, 1, std::max(mostBands_, 1));
  const auto paintBand = [&](int band) {
    const int top = canvas.height * band / bands;
    const int bottom = canvas.height * (band + 1) / bands;
    const Rect rows{{0, static_cast<float>(top)}, {size.x, static_cast<float>(bottom)}};
    for (std::size_t b = 0; b < list.Batches().size(); ++b) {
      const DrawList::Batch& batch = list.Batches()[b];
      const Rect clip = batch.clip.Intersection(rows);
      if (clip.IsEmpty()) continue;
      const Vertex* const vertices = list.Vertices().data();
      const int* const indices = &list.Indices()[batch.firstIndex];
      for (int i = 0; i < batch.indexCount; i += 3) {
        PaintTriangle(canvas, clip, textures[b], vertices[indices[i]], vertices[indices[i + 1]],
                      vertices[indices[i + 2]]);
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band) helpers.emplace_back(paintBand, band);
    paintBand(0);
  }
  return canvas;
}

}  // namespace tindlewick
