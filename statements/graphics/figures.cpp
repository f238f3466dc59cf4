// The figure statements: LINE, PSET, CIRCLE, ARC, PAINT, BOX, RECT and ELLIPSE. Each
// lets the window handle its pending messages once after drawing.
#include <array>
#include <string_view>

#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "interpreter/statements.h"
#include "statements/graphics/operands.h"

namespace tavi {
namespace {

// The arc codes: compass points N (top), S (bottom), W (left) and O (east, right); the arc
// runs counter-clockwise from the first to the second.
struct ArcCode {
  std::string_view code;
  int startX, startY;  // the start point as multiples of the radius from the centre
  int endX, endY;
};
constexpr std::array<ArcCode, 12> kArcCodes = {{
    {"NW", 0, -1, -1, 0},  // upper left quarter
    {"WS", -1, 0, 0, 1},   // lower left quarter
    {"SO", 0, 1, 1, 0},    // lower right quarter
    {"ON", 1, 0, 0, -1},   // upper right quarter
    {"NS", 0, -1, 0, 1},   // left half
    {"WO", -1, 0, 1, 0},   // lower half
    {"SN", 0, 1, 0, -1},   // right half
    {"OW", 1, 0, -1, 0},   // upper half
    {"NO", 0, -1, 1, 0},   // all but the upper right quarter
    {"WN", -1, 0, 0, -1},  // all but the upper left quarter
    {"SW", 0, 1, -1, 0},   // all but the lower left quarter
    {"OS", 1, 0, 0, 1},    // all but the lower right quarter
}};

// Sums of coordinates wrap around in 32 bits, as the toolkit's arithmetic does.
int Offset(int base, long long delta) {
  return static_cast<int>(static_cast<uint32_t>(base) + static_cast<uint32_t>(delta));
}

enum class Figure { Box, Rect, Ellipse };

// BOX, RECT and ELLIPSE: the operand follows the keyword's characters with no blanks
// removed. Without " TO " (or with it at the very start) the first corner is the pen
// position, as the one-point forms of LINE, CIRCLE and ARC use it.
void DrawFigure(Run& run, std::string& text, size_t keywordLength, Figure figure) {
  Session& s = run.session;
  Canvas& canvas = run.host.Surface();
  const std::string operand = text.substr(std::min(keywordLength, text.size()));
  const ToSplit split = SplitTo(operand);
  CanvasPoint corner1 = canvas.PenPos();
  if (split.position >= 2) corner1 = ReadPoint(s, split.first);
  const CanvasPoint corner2 = ReadPoint(s, split.second);
  const ColorRef brush = canvas.BrushColor();
  canvas.SetBrushColor(canvas.PenColor());
  canvas.SetBrushStyle(figure == Figure::Box ? BrushStyle::Solid : BrushStyle::Clear);
  if (figure == Figure::Ellipse) canvas.Ellipse(corner1.x, corner1.y, corner2.x, corner2.y);
  else canvas.Rectangle(corner1.x, corner1.y, corner2.x, corner2.y);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(brush);
  run.host.ProcessMessages();
}

// CIRCLE and ARC: the centre from the second part when " TO " stands at position 2 or
// later (evaluated first), else the pen position with the whole operand as the radius.
struct CentreAndRadius {
  CanvasPoint centre;
  int radius = 0;
};
CentreAndRadius ReadCentreAndRadius(Run& run, const std::string& operand) {
  Session& s = run.session;
  const ToSplit split = SplitTo(operand);
  CentreAndRadius result;
  if (split.position >= 2) {
    result.centre = ReadPoint(s, split.second);
    result.radius = NumberOperand(s, split.first);
  } else {
    result.centre = run.host.Surface().PenPos();
    result.radius = NumberOperand(s, operand);
  }
  return result;
}

}  // namespace

void Line(Run& run, std::string& text) {
  Session& s = run.session;
  Canvas& canvas = run.host.Surface();
  const ToSplit split = SplitTo(text);
  if (split.position > 1) {
    const CanvasPoint from = ReadPoint(s, split.first);
    canvas.MoveTo(from.x, from.y);
  }
  const CanvasPoint to = ReadPoint(s, split.second);
  canvas.LineTo(to.x, to.y);
  run.host.ProcessMessages();
}

void Pset(Run& run, std::string& text) {
  Session& s = run.session;
  Canvas& canvas = run.host.Surface();
  const ToSplit split = SplitTo(text);
  std::string pointText = text;
  if (split.position >= 2) {
    canvas.SetPenColor(ColorOperand(s, split.first));
    pointText = split.second;
  }
  const CanvasPoint point = ReadPoint(s, pointText);
  canvas.MoveTo(point.x, point.y);
  canvas.SetPixel(point.x, point.y, canvas.PenColor());
  run.host.ProcessMessages();
}

void Circle(Run& run, std::string& text) {
  Canvas& canvas = run.host.Surface();
  const auto [centre, r] = ReadCentreAndRadius(run, text);
  const ColorRef brush = canvas.BrushColor();
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Ellipse(Offset(centre.x, -static_cast<long long>(r)), Offset(centre.y, -static_cast<long long>(r)),
                 Offset(centre.x, r), Offset(centre.y, r));
  canvas.MoveTo(centre.x, centre.y);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(brush);
  run.host.ProcessMessages();
}

void Arc(Run& run, std::string& text) {
  Canvas& canvas = run.host.Surface();
  const std::string code = UpperCase(text.substr(0, 2));
  const std::string rest = text.substr(std::min<size_t>(2, text.size()));
  const auto [centre, r] = ReadCentreAndRadius(run, rest);
  canvas.SetBrushStyle(BrushStyle::Clear);
  const ArcCode* found = nullptr;
  for (const ArcCode& entry : kArcCodes)
    if (entry.code == code) found = &entry;
  if (found) {
    const auto at = [&, radius = r](int base, int factor) { return Offset(base, static_cast<long long>(factor) * radius); };
    canvas.Arc(at(centre.x, -1), at(centre.y, -1), at(centre.x, 1), at(centre.y, 1), at(centre.x, found->startX),
               at(centre.y, found->startY), at(centre.x, found->endX), at(centre.y, found->endY));
  } else {
    ErrorReport(run.session, msg::kNeedArcDirection);
  }
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.MoveTo(centre.x, centre.y);
  run.host.ProcessMessages();
}

void Paint(Run& run, std::string& text) {
  Session& s = run.session;
  Canvas& canvas = run.host.Surface();
  const ToSplit split = SplitTo(text);
  if (split.position >= 2) canvas.SetBrushColor(ColorOperand(s, split.first));
  const CanvasPoint point = ReadPoint(s, split.second);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.FloodFill(point.x, point.y, canvas.PenColor());
  canvas.MoveTo(point.x, point.y);
  run.host.ProcessMessages();
}

void Box(Run& run, std::string& text) { DrawFigure(run, text, 4, Figure::Box); }
void Rect(Run& run, std::string& text) { DrawFigure(run, text, 5, Figure::Rect); }
void Ellipse(Run& run, std::string& text) { DrawFigure(run, text, 8, Figure::Ellipse); }

}  // namespace tavi
