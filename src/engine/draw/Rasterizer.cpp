#include "engine/draw/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <thread>
#include <vector>

namespace tindlewick {
namespace {

using Vertex = DrawList::Vertex;

/// Each thread paints at least this many whole rows' worth of pixels: a small picture or change is not worth one.
constexpr int kLeastBandRows = 64;
constexpr unsigned kMostBands = 8;
/// The rows that a thread takes at a time: narrow enough that the threads end together.
constexpr int kStripRows = 16;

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

/// Paints the pixels of the triangle within `clip`, whose rows are whole, and from column `from` to before `to`. A row
/// is painted as the batch's clip alone would paint it, so that the columns are painted alike in every part.
void PaintTriangle(Picture& canvas, const Rect& clip, int from, int to, const Picture* texture, Vertex a, Vertex b,
                   Vertex c) {
  const auto area = [&] {
    return Side(a.position, b.position).Depth(Side::Fixed(c.position.x), Side::Fixed(c.position.y));
  };
  if (area() < 0) std::swap(b, c);
  if (area() == 0) return;
  const Rect box = clip.Intersection(Rect::Around(a.position, b.position, c.position));
  if (box.IsEmpty() || !(box.min.x < static_cast<float>(to)) || !(box.max.x > static_cast<float>(from))) return;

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

  for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
    int first = static_cast<int>(box.min.x), end = static_cast<int>(std::ceil(box.max.x));
    for (const Side* side : {&facingA, &facingB, &facingC}) side->Trim(y, first, end);
    const int last = std::min(end, to);
    if (std::max(first, from) >= last) continue;
    const Vec2 firstUv = valueAt(first, y, a.uv, b.uv, c.uv);
    Pixel* const row = &canvas.At(0, y);
    for (int x = std::max(first, from); x < last; ++x) {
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

void CopyPart(Picture& copy, const Picture& edited, const Rect& area) {
  const Rect part = area.Intersection({Vec2(0), Vec2(copy.width, copy.height)});
  if (part.IsEmpty() || copy.width != edited.width || copy.height != edited.height) return;
  const int left = static_cast<int>(part.min.x), width = static_cast<int>(part.max.x) - left;
  for (int y = static_cast<int>(part.min.y); y < static_cast<int>(part.max.y); ++y) {
    std::copy_n(&edited.At(left, y), width, &copy.At(left, y));
  }
}

/// A triangle of the list, where it may paint and with what.
struct Placed {
  Rect reach;
  std::size_t batch;
  const int* corners;
};

/// Each batch's triangles in painting order, with what of the screen each may touch, filed under every strip of rows
/// that this crosses: a strip then looks at its own triangles only.
std::vector<std::vector<Placed>> InStrips(const DrawList& list, int height) {
  std::vector<std::vector<Placed>> strips(static_cast<std::size_t>((height + kStripRows - 1) / kStripRows));
  const std::vector<DrawList::Vertex>& vertices = list.Vertices();
  for (std::size_t b = 0; b < list.Batches().size(); ++b) {
    const DrawList::Batch& batch = list.Batches()[b];
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      const int* const corners = &list.Indices()[i];
      const Rect reach = batch.clip.Intersection(
          Rect::Around(vertices[corners[0]].position, vertices[corners[1]].position, vertices[corners[2]].position));
      if (reach.IsEmpty()) continue;
      const int first = std::max(static_cast<int>(reach.min.y), 0) / kStripRows;
      const int last = std::min(static_cast<int>(std::ceil(reach.max.y)), height - 1) / kStripRows;
      for (int strip = first; strip <= last && strip < std::ssize(strips); ++strip) {
        strips[strip].push_back({reach, b, corners});
      }
    }
  }
  return strips;
}

}  // namespace

int Rasterizer::DefaultBands() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostBands));
}

Picture Rasterizer::Paint(const DrawList& list, Pixel ground, Picture canvas) {
  const Vec2 size = list.ScreenSize();
  canvas.width = static_cast<int>(size.x);
  canvas.height = static_cast<int>(size.y);
  canvas.pixels.resize(static_cast<std::size_t>(canvas.width) * canvas.height);
  const Rect whole{Vec2(0), Vec2(canvas.width, canvas.height)};
  PaintAreas(list, ground, {&whole, 1}, canvas);
  return canvas;
}

void Rasterizer::KeepInUse(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture) textures_.KeepInUse(batch.texture.get());
  }
}

void Rasterizer::Repaint(const DrawList& list, Pixel ground, std::span<const Rect> areas, Picture& canvas) {
  if (Vec2(canvas.width, canvas.height) != list.ScreenSize()) {
    canvas = Paint(list, ground, std::move(canvas));
    return;
  }
  PaintAreas(list, ground, areas, canvas);
}

void Rasterizer::PaintAreas(const DrawList& list, Pixel ground, std::span<const Rect> areas, Picture& canvas) {
  if (areas.empty()) return;
  // Sheets are decoded here, on the calling thread; the strips only read them.
  std::vector<const Picture*> textures;
  textures.reserve(list.Batches().size());
  for (const DrawList::Batch& batch : list.Batches()) {
    textures.push_back(batch.texture ? &textures_.Get(batch.texture, batch.level, std::identity(), CopyPart) : nullptr);
  }
  const std::vector<std::vector<Placed>> strips = InStrips(list, canvas.height);
  struct Part {
    Rect area;
    int strip;
  };
  std::vector<Part> parts;
  long pixels = 0;
  for (const Rect& area : areas) {
    pixels += static_cast<long>(area.Area());
    const int last = static_cast<int>(std::ceil(area.max.y)) - 1;
    for (int strip = static_cast<int>(area.min.y) / kStripRows; strip <= last / kStripRows; ++strip) {
      const Rect rows{{0, static_cast<float>(strip * kStripRows)},
                      {static_cast<float>(canvas.width), static_cast<float>((strip + 1) * kStripRows)}};
      const Rect part = area.Intersection(rows);
      if (!part.IsEmpty() && strip < std::ssize(strips)) parts.push_back({part, strip});
    }
  }

  // Each pixel is painted as a whole screen would paint it, whichever area and strip it falls in.
  const auto paintPart = [&](const Part& part) {
    const Rect& area = part.area;
    const int from = static_cast<int>(area.min.x), to = static_cast<int>(area.max.x);
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
      std::fill(&canvas.At(from, y), &canvas.At(from, y) + (to - from), ground);
    }
    const Rect rows{{0, area.min.y}, {static_cast<float>(canvas.width), area.max.y}};
    const Vertex* const vertices = list.Vertices().data();
    for (const Placed& triangle : strips[part.strip]) {
      if (area.Intersection(triangle.reach).IsEmpty()) continue;
      const Rect clip = list.Batches()[triangle.batch].clip.Intersection(rows);
      PaintTriangle(canvas, clip, from, to, textures[triangle.batch], vertices[triangle.corners[0]],
                    vertices[triangle.corners[1]], vertices[triangle.corners[2]]);
    }
  };
  // Threads take the parts in turn, so that none waits long for another whose rows paint slowly.
  const long leastThreadPixels = static_cast<long>(kLeastBandRows) * std::max(canvas.width, 1);
  const int threads = static_cast<int>(std::clamp<long>(pixels / leastThreadPixels, 1, std::max(mostBands_, 1)));
  std::atomic<std::size_t> next = 0;
  const auto paintParts = [&] {
    for (std::size_t taken; (taken = next++) < parts.size();) paintPart(parts[taken]);
  };
  std::vector<std::jthread> helpers;
  for (int thread = 1; thread < threads; ++thread) helpers.emplace_back(paintParts);
  paintParts();
}

}  // namespace tindlewick
