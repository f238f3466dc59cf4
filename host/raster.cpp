// The pixel rules of lines, rectangles, ellipses and arcs.
#include "host/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

namespace tavi::raster {
namespace {

__extension__ typedef __int128 Wide;

// Gathers pixels handed over in row order into runs along a row.
class Runs {
 public:
  explicit Runs(const Plot& plot) : plot_(plot) {}
  ~Runs() { Flush(); }
  Runs(const Runs&) = delete;
  Runs& operator=(const Runs&) = delete;
  void Add(long long x, long long y) {
    if (open_ && y == y_ && x == to_ + 1) {
      to_ = x;
      return;
    }
    Flush();
    open_ = true;
    y_ = y;
    from_ = to_ = x;
  }
  void Flush() {
    if (open_ && plot_) plot_(static_cast<int>(y_), static_cast<int>(from_), static_cast<int>(to_));
    open_ = false;
  }

 private:
  const Plot& plot_;
  bool open_ = false;
  long long y_ = 0, from_ = 0, to_ = 0;
};

bool Inside(long long x, long long y, Clip clip) { return x >= 0 && y >= 0 && x < clip.width && y < clip.height; }

// The visible part [from, to] of the steps 0 … count−1 of a coordinate that starts at
// `origin` and moves by `step` (±1) each step; false when none is visible.
bool VisibleSteps(long long origin, int step, long long count, int size, long long& from, long long& to) {
  if (step > 0) {
    from = std::max(0LL, -origin);
    to = std::min(count - 1, size - 1 - origin);
  } else {
    from = std::max(0LL, origin - (size - 1));
    to = std::min(count - 1, origin);
  }
  return from <= to;
}

// Bresenham's line without its end point. Step i along the major axis moves the minor
// coordinate by round(i · minor / major), so only the visible steps need computing.
void ThinLine(long long x0, long long y0, long long x1, long long y1, Clip clip, const Plot& plot) {
  const long long dx = x1 - x0, dy = y1 - y0;
  const long long adx = std::llabs(dx), ady = std::llabs(dy);
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const bool xMajor = adx >= ady;
  const long long major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  if (major == 0) return;  // a line of no length covers nothing: its one pixel is the end point
  const long long majorOrigin = xMajor ? x0 : y0, minorOrigin = xMajor ? y0 : x0;
  const int majorStep = xMajor ? sx : sy, minorStep = xMajor ? sy : sx;
  long long from = 0, to = 0;
  if (!VisibleSteps(majorOrigin, majorStep, major, xMajor ? clip.width : clip.height, from, to)) return;
  for (long long i = from; i <= to; ++i) {
    const Wide offset = (Wide{2} * i * minor + major) / (Wide{2} * major);
    const long long a = majorOrigin + majorStep * i;
    const long long b = minorOrigin + minorStep * static_cast<long long>(offset);
    const long long x = xMajor ? a : b, y = xMajor ? b : a;
    if (Inside(x, y, clip)) plot(static_cast<int>(y), static_cast<int>(x), static_cast<int>(x));
  }
}

// Every pixel within half the pen width of the segment. Worked in doubled coordinates so
// that an even width lies between pixel centres: the segment is moved half a pixel up and
// left, and a horizontal line of width 2 covers its own row and the one above.
void WideLine(long long x0, long long y0, long long x1, long long y1, int width, Clip clip, const Plot& plot) {
  const long long shift = width % 2 == 0 ? 1 : 0;
  const long double ax = 2.0L * x0 - shift, ay = 2.0L * y0 - shift;
  const long double bx = 2.0L * x1 - shift, by = 2.0L * y1 - shift;
  const long double vx = bx - ax, vy = by - ay;
  const long double length2 = vx * vx + vy * vy;
  const long double limit = static_cast<long double>(width) * width;
  const long long left = std::max(0LL, std::min(x0, x1) - width), right = std::min<long long>(clip.width - 1, std::max(x0, x1) + width);
  const long long top = std::max(0LL, std::min(y0, y1) - width), bottom = std::min<long long>(clip.height - 1, std::max(y0, y1) + width);
  Runs runs(plot);
  for (long long y = top; y <= bottom; ++y) {
    // Only the columns near the segment's own line can be covered: within half the
    // width measured across the line, which along a row is width · length / |vy|.
    long long from = left, to = right;
    if (vy != 0) {
      const long double lineX = (ax + (2.0L * y - ay) * vx / vy) / 2;
      const long double reach = (width * std::sqrt(length2) / std::fabs(vy)) / 2 + width + 1;
      from = std::max(left, static_cast<long long>(std::floor(std::max<long double>(lineX - reach, left))));
      to = std::min(right, static_cast<long long>(std::ceil(std::min<long double>(lineX + reach, right))));
    }
    for (long long x = from; x <= to; ++x) {
      const long double px = 2.0L * x - ax, py = 2.0L * y - ay;
      long double t = length2 > 0 ? (px * vx + py * vy) / length2 : 0;
      t = std::clamp(t, 0.0L, 1.0L);
      const long double ex = px - t * vx, ey = py - t * vy;
      if (ex * ex + ey * ey <= limit) runs.Add(x, y);
    }
  }
}

// Counter-clockwise angle on the screen (y grows downwards) of a direction, in [0, 2π).
long double ScreenAngle(long double dx, long double dy) {
  long double angle = std::atan2(-dy, dx);
  if (angle < 0) angle += 2 * std::numbers::pi_v<long double>;
  return angle;
}

// Whether a pixel lies between the rays of an arc, counter-clockwise from start to end.
class RayFilter {
 public:
  RayFilter(const Rays& rays, long double cx, long double cy) : cx_(cx), cy_(cy) {
    start_ = ScreenAngle(rays.startX - cx, rays.startY - cy);
    const long double end = ScreenAngle(rays.endX - cx, rays.endY - cy);
    sweep_ = Normal(end - start_);
    if (sweep_ == 0) sweep_ = 2 * std::numbers::pi_v<long double>;
  }
  bool Holds(long long x, long long y) const {
    return Normal(ScreenAngle(x + 0.5L - cx_, y + 0.5L - cy_) - start_) <= sweep_;
  }

 private:
  static long double Normal(long double angle) {
    const long double full = 2 * std::numbers::pi_v<long double>;
    while (angle < 0) angle += full;
    while (angle >= full) angle -= full;
    return angle;
  }
  long double cx_, cy_, start_ = 0, sweep_ = 0;
};

// The pixels of one figure inside its box and the clip area, each remembered once.
class Mask {
 public:
  Mask(Box box, Clip clip)
      : left_(std::max(0LL, box.left)), top_(std::max(0LL, box.top)),
        right_(std::min<long long>(clip.width, box.right)), bottom_(std::min<long long>(clip.height, box.bottom)) {
    if (right_ > left_ && bottom_ > top_) bits_.assign(static_cast<size_t>((right_ - left_) * (bottom_ - top_)), 0);
  }
  void Set(long long x, long long y) {
    if (x >= left_ && x < right_ && y >= top_ && y < bottom_) bits_[Index(x, y)] = 1;
  }
  bool Test(long long x, long long y) const {
    return x >= left_ && x < right_ && y >= top_ && y < bottom_ && bits_[Index(x, y)];
  }
  template <class F>
  void ForEach(F f) const {
    for (long long y = top_; y < bottom_; ++y)
      for (long long x = left_; x < right_; ++x)
        if (bits_[Index(x, y)]) f(x, y);
  }

 private:
  size_t Index(long long x, long long y) const { return static_cast<size_t>((y - top_) * (right_ - left_) + (x - left_)); }
  long long left_, top_, right_, bottom_;
  std::vector<uint8_t> bits_;
};

// Boxes up to this size get the exact one-pixel outline; larger ones are worked out row by
// row over the visible rows only.
constexpr long long kExactOutlineLimit = 16384;

// The thin outline of the ellipse inscribed in the box (inclusive corners), after
// A. Zingl's integer algorithm: symmetric, 8-connected, touching all four sides. Fills
// `low` and `high` with each row's outermost pixels and marks the visible ones in `mask`.
void ThinEllipse(Box box, Mask& mask, std::vector<long long>& low, std::vector<long long>& high) {
  long long x0 = box.left, x1 = box.right - 1, y0 = box.top, y1 = box.bottom - 1;
  const long long rows = box.bottom - box.top;
  low.assign(static_cast<size_t>(rows), box.right);
  high.assign(static_cast<size_t>(rows), box.left - 1);
  const auto put = [&](long long x, long long y) {
    if (y < box.top || y >= box.bottom) return;
    const size_t row = static_cast<size_t>(y - box.top);
    low[row] = std::min(low[row], x);
    high[row] = std::max(high[row], x);
    mask.Set(x, y);
  };
  long long a = x1 - x0, b = y1 - y0, b1 = b & 1;
  long long dx = 4 * (1 - a) * b * b, dy = 4 * (b1 + 1) * a * a;
  long long err = dx + dy + b1 * a * a;
  y0 += (b + 1) / 2;
  y1 = y0 - b1;
  a *= 8 * a;
  b1 = 8 * b * b;
  do {
    put(x1, y0);
    put(x0, y0);
    put(x0, y1);
    put(x1, y1);
    const long long e2 = 2 * err;
    if (e2 <= dy) {
      ++y0;
      --y1;
      err += dy += a;
    }
    if (e2 >= dx || 2 * err > dy) {
      ++x0;
      --x1;
      err += dx += b1;
    }
  } while (x0 <= x1);
  while (y0 - y1 < b) {  // flat ellipses: finish the tips
    put(x0 - 1, y0);
    put(x1 + 1, y0++);
    put(x0 - 1, y1);
    put(x1 + 1, y1--);
  }
}

// The pixels of row y whose centres lie in the ellipse inscribed in the box; a row of the
// box always gets at least its middle pixel. False when the row is outside the box.
bool EllipseRow(Box box, long long y, long long& from, long long& to) {
  if (box.Empty() || y < box.top || y >= box.bottom) return false;
  const long double cx = (box.left + box.right) / 2.0L, cy = (box.top + box.bottom) / 2.0L;
  const long double a = (box.right - box.left) / 2.0L, b = (box.bottom - box.top) / 2.0L;
  const long double dy = (y + 0.5L - cy) / b;
  const long double half = a * std::sqrt(std::max(0.0L, 1 - dy * dy));
  from = static_cast<long long>(std::ceil(cx - half - 0.5L));
  to = static_cast<long long>(std::floor(cx + half - 0.5L));
  if (from > to) from = to = static_cast<long long>(std::ceil(cx - 1));
  from = std::max(from, box.left);
  to = std::min(to, box.right - 1);
  return true;
}

void Span(long long y, long long from, long long to, Clip clip, const Plot& plot, const RayFilter* filter) {
  if (!plot) return;
  from = std::max(0LL, from);
  to = std::min<long long>(clip.width - 1, to);
  if (from > to) return;
  if (!filter) {
    plot(static_cast<int>(y), static_cast<int>(from), static_cast<int>(to));
    return;
  }
  Runs runs(plot);
  for (long long x = from; x <= to; ++x)
    if (filter->Holds(x, y)) runs.Add(x, y);
}

}  // namespace

Box Box::FromCorners(long long x1, long long y1, long long x2, long long y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void Line(long long x0, long long y0, long long x1, long long y1, int penWidth, Clip clip, const Plot& plot) {
  if (penWidth <= 1) ThinLine(x0, y0, x1, y1, clip, plot);
  else WideLine(x0, y0, x1, y1, penWidth, clip, plot);
}

void Rectangle(Box box, int penWidth, Clip clip, const Plot& outline, const Plot& interior) {
  if (box.Empty()) return;
  const long long top = std::max(0LL, box.top), bottom = std::min<long long>(clip.height, box.bottom);
  const long long left = std::max(0LL, box.left), right = std::min<long long>(clip.width, box.right);
  if (left >= right) return;
  const long long w = std::max(0, penWidth);
  // The band's columns on each side of a middle row, and the interior between them.
  const long long leftBandEnd = std::min(right, box.left + w), rightBandStart = std::max(left, box.right - w);
  const auto emit = [](const Plot& plot, long long y, long long from, long long to) {
    if (plot && from < to) plot(static_cast<int>(y), static_cast<int>(from), static_cast<int>(to - 1));
  };
  for (long long y = top; y < bottom; ++y) {
    if (y < box.top + w || y >= box.bottom - w) {
      emit(outline, y, left, right);
      continue;
    }
    emit(outline, y, left, leftBandEnd);
    emit(interior, y, std::max(left, leftBandEnd), std::min(right, rightBandStart));
    emit(outline, y, std::max(rightBandStart, leftBandEnd), right);
  }
}

void Ellipse(Box box, int penWidth, Clip clip, const Plot& outline, const Plot& interior, const Rays* rays) {
  if (box.Empty()) return;
  const long double cx = (box.left + box.right) / 2.0L, cy = (box.top + box.bottom) / 2.0L;
  std::optional<RayFilter> filter;
  if (rays) filter.emplace(*rays, cx, cy);
  const Plot noInterior;
  const Plot& inside = rays ? noInterior : interior;
  const long long w = std::max(0, penWidth);

  const bool exact = w == 1 && box.right - box.left <= kExactOutlineLimit && box.bottom - box.top <= kExactOutlineLimit;
  if (exact) {
    Mask mask(box, clip);
    std::vector<long long> low, high;
    ThinEllipse(box, mask, low, high);
    if (outline) {
      Runs runs(outline);
      mask.ForEach([&](long long x, long long y) {
        if (!filter || filter->Holds(x, y)) runs.Add(x, y);
      });
    }
    if (inside) {
      Runs runs(inside);
      for (long long y = std::max(0LL, box.top); y < std::min<long long>(clip.height, box.bottom); ++y) {
        const size_t row = static_cast<size_t>(y - box.top);
        for (long long x = std::max(0LL, low[row]); x <= std::min<long long>(clip.width - 1, high[row]); ++x)
          if (!mask.Test(x, y)) runs.Add(x, y);
      }
    }
    return;
  }

  // Row by row: the outline is the band between the ellipse of the box and the ellipse of
  // the box moved in by the pen width on every side; the interior is the inner ellipse.
  const Box inner{box.left + w, box.top + w, box.right - w, box.bottom - w};
  for (long long y = std::max(0LL, box.top); y < std::min<long long>(clip.height, box.bottom); ++y) {
    long long from = 0, to = 0, innerFrom = 0, innerTo = -1;
    EllipseRow(box, y, from, to);
    if (w > 0 && EllipseRow(inner, y, innerFrom, innerTo)) {
      innerFrom = std::max(innerFrom, from + 1);
      innerTo = std::min(innerTo, to - 1);
    } else if (w == 0) {
      innerFrom = from;
      innerTo = to;
    }
    if (innerFrom > innerTo) {
      if (w > 0) Span(y, from, to, clip, outline, filter ? &*filter : nullptr);
      continue;
    }
    if (w > 0) {
      Span(y, from, innerFrom - 1, clip, outline, filter ? &*filter : nullptr);
      Span(y, innerTo + 1, to, clip, outline, filter ? &*filter : nullptr);
    }
    Span(y, innerFrom, innerTo, clip, inside, nullptr);
  }
}

}  // namespace tavi::raster
