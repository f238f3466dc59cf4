// Which pixels a figure covers: lines, rectangles, ellipses and arcs with the window's
// conventions. Each function hands every covered pixel inside the clip area to its plot
// callback exactly once, in runs along a row, so a figure drawn in the invert mode inverts
// each pixel once.
#pragma once

#include <functional>

namespace tavi::raster {

struct Clip {
  int width = 0;
  int height = 0;
};

// Called with a run of covered pixels of row y, from x `from` to x `to` inclusive, always
// inside the clip area.
using Plot = std::function<void(int y, int from, int to)>;

// A box given by two corners in either order; it covers left … right−1 and top … bottom−1.
struct Box {
  long long left = 0, top = 0, right = 0, bottom = 0;
  static Box FromCorners(long long x1, long long y1, long long x2, long long y2);
  bool Empty() const { return right <= left || bottom <= top; }
};

// A line from (x0, y0) towards (x1, y1). A pen of width 1 covers the pixels of the
// Bresenham line without the end point; a wider pen covers every pixel within half its
// width of the segment (round ends).
void Line(long long x0, long long y0, long long x1, long long y1, int penWidth, Clip clip, const Plot& plot);

// The rectangle's outline band of `penWidth` pixels inside the box (none when penWidth is 0)
// and its interior. Either callback may be empty.
void Rectangle(Box box, int penWidth, Clip clip, const Plot& outline, const Plot& interior);

// The rays of an arc: counter-clockwise on the screen from the ray through `start` to the ray
// through `end`, both from the centre of the box. Equal directions take the whole outline.
struct Rays {
  long long startX = 0, startY = 0, endX = 0, endY = 0;
};

// The ellipse inscribed in the box: its outline of `penWidth` pixels inside the box (none
// when penWidth is 0) and its interior; with `rays`, only the part of the outline between
// them (and no interior).
void Ellipse(Box box, int penWidth, Clip clip, const Plot& outline, const Plot& interior,
             const Rays* rays = nullptr);

}  // namespace tavi::raster
