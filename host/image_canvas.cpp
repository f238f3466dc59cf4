// ImageCanvas: the drawing state and figures on a QImage. Figures are worked out pixel by
// pixel (host/raster.h) so that every pixel is touched once, which the invert mode needs;
// text and pictures are drawn with QPainter.
#include "host/image_canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <array>
#include <vector>

#include "host/codepage.h"
#include "host/picture.h"
#include "host/raster.h"

namespace tavi {
namespace {

// Text larger than this many pixels is drawn at this size: a glyph of a million pixels
// would exhaust memory, and the surface is only 768 pixels high anyway.
constexpr int kLargestFontPixels = 2048;

constexpr raster::Clip kClip{ImageCanvas::kWidth, ImageCanvas::kHeight};

// The system's interface colours by index, each with the palette role that plays the same
// part on this desktop.
struct SystemRole {
  bool known;
  QPalette::ColorRole role;
};
constexpr std::array<SystemRole, 31> kSystemRoles = {{
    {true, QPalette::Button},           // 0 scroll bar
    {true, QPalette::Dark},             // 1 desktop (SCREEN)
    {true, QPalette::Highlight},        // 2 active caption
    {true, QPalette::Mid},              // 3 inactive caption
    {true, QPalette::Window},           // 4 menu
    {true, QPalette::Base},             // 5 window background (WINDOW)
    {true, QPalette::Shadow},           // 6 window frame
    {true, QPalette::WindowText},       // 7 menu text
    {true, QPalette::Text},             // 8 window text (TEXT)
    {true, QPalette::HighlightedText},  // 9 caption text
    {true, QPalette::Window},           // 10 active border
    {true, QPalette::Window},           // 11 inactive border
    {true, QPalette::Mid},              // 12 application workspace
    {true, QPalette::Highlight},        // 13 selection
    {true, QPalette::HighlightedText},  // 14 selected text
    {true, QPalette::Button},           // 15 button face (FACE)
    {true, QPalette::Dark},             // 16 button shadow
    {true, QPalette::PlaceholderText},  // 17 grey text
    {true, QPalette::ButtonText},       // 18 button text
    {true, QPalette::Light},            // 19 inactive caption text
    {true, QPalette::Light},            // 20 button highlight
    {true, QPalette::Shadow},           // 21 3-D dark shadow
    {true, QPalette::Midlight},         // 22 3-D light
    {true, QPalette::ToolTipText},      // 23 tooltip text
    {true, QPalette::ToolTipBase},      // 24 tooltip background
    {false, QPalette::NoRole},          // 25 (none)
    {true, QPalette::Link},             // 26 hot-tracked item
    {true, QPalette::Highlight},        // 27 active caption gradient
    {true, QPalette::Mid},              // 28 inactive caption gradient
    {true, QPalette::Highlight},        // 29 menu highlight
    {true, QPalette::Window},           // 30 menu bar
}};

QPalette SystemPalette() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QGuiApplication::palette();
  return QPalette(QColor(0xEF, 0xEF, 0xEF));
}

QRgb RgbOf(ColorRef color) { return ColorOf(color).rgb(); }

QRgb Inverse(QRgb rgb) { return 0xFF000000u | (~rgb & 0x00FFFFFFu); }

bool Visible(int x, int y) { return x >= 0 && y >= 0 && x < ImageCanvas::kWidth && y < ImageCanvas::kHeight; }

QString Shown(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

}  // namespace

QColor ColorOf(ColorRef color) {
  const uint32_t bits = static_cast<uint32_t>(color);
  if (bits & 0x80000000u) {
    const uint32_t index = bits & 0xFFu;
    if (index >= kSystemRoles.size() || !kSystemRoles[index].known) return QColor(Qt::black);
    return SystemPalette().color(QPalette::Active, kSystemRoles[index].role);
  }
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF));
}

QString MapFontFamily(const QString& family) {
  const QString name = family.trimmed();
  if (name.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive)) return QStringLiteral("Liberation Mono");
  return name;
}

int ImageCanvas::PixelsPerInch() const {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); app && app->primaryScreen())
    return std::max(1, qRound(app->primaryScreen()->logicalDotsPerInchY()));
  return 96;
}

QImage& ImageCanvas::Image() {
  if (image_.isNull()) {
    image_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  return image_;
}

void ImageCanvas::ResetForRun() {
  ResetState();
  Rectangle(-1, -1, state_.controlWidth, state_.controlHeight);
}

void ImageCanvas::PenRun(int y, int from, int to, QRgb color) {
  QRgb* row = reinterpret_cast<QRgb*>(Image().scanLine(y));
  if (state_.penMode == PenMode::Copy) {
    std::fill(row + from, row + to + 1, color);
    return;
  }
  for (int x = from; x <= to; ++x) row[x] = Inverse(row[x]);
}

void ImageCanvas::LineTo(int x, int y) {
  if (state_.penStyle == PenStyle::Solid) {
    const QRgb pen = RgbOf(state_.penColor);
    raster::Line(state_.penPos.x, state_.penPos.y, x, y, state_.penWidth, kClip, [&](int py, int from, int to) { PenRun(py, from, to, pen); });
  }
  state_.penPos = {x, y};
}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const QRgb pen = RgbOf(state_.penColor), brush = RgbOf(state_.brushColor);
  const raster::Plot outline = [&](int y, int from, int to) { PenRun(y, from, to, pen); };
  raster::Plot interior;
  if (state_.brushStyle == BrushStyle::Solid) interior = [&](int y, int from, int to) { PenRun(y, from, to, brush); };
  const int width = state_.penStyle == PenStyle::Solid ? state_.penWidth : 0;
  raster::Rectangle(raster::Box::FromCorners(x1, y1, x2, y2), width, kClip, outline, interior);
}

void ImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const QRgb pen = RgbOf(state_.penColor), brush = RgbOf(state_.brushColor);
  const raster::Plot outline = [&](int y, int from, int to) { PenRun(y, from, to, pen); };
  raster::Plot interior;
  if (state_.brushStyle == BrushStyle::Solid) interior = [&](int y, int from, int to) { PenRun(y, from, to, brush); };
  const int width = state_.penStyle == PenStyle::Solid ? state_.penWidth : 0;
  raster::Ellipse(raster::Box::FromCorners(x1, y1, x2, y2), width, kClip, outline, interior);
}

void ImageCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (state_.penStyle == PenStyle::Clear) return;
  const QRgb pen = RgbOf(state_.penColor);
  const raster::Rays rays{x3, y3, x4, y4};
  raster::Ellipse(raster::Box::FromCorners(x1, y1, x2, y2), state_.penWidth, kClip,
                  [&](int y, int from, int to) { PenRun(y, from, to, pen); }, {}, &rays);
}

// Border flood fill, four-connected, one scan line at a time.
void ImageCanvas::FloodFill(int x, int y, ColorRef border) {
  if (!Visible(x, y) || state_.brushStyle == BrushStyle::Clear) return;
  QImage& image = Image();
  const QRgb stop = RgbOf(border) & 0x00FFFFFFu;
  const QRgb fill = RgbOf(state_.brushColor);
  const auto at = [&](int px, int py) -> QRgb& { return reinterpret_cast<QRgb*>(image.scanLine(py))[px]; };
  std::vector<uint8_t> done(static_cast<size_t>(kWidth) * kHeight, 0);
  const auto open = [&](int px, int py) {
    return !done[static_cast<size_t>(py) * kWidth + px] && (at(px, py) & 0x00FFFFFFu) != stop;
  };
  std::vector<CanvasPoint> pending{{x, y}};
  while (!pending.empty()) {
    const CanvasPoint seed = pending.back();
    pending.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x, right = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    while (right < kWidth - 1 && open(right + 1, seed.y)) ++right;
    for (int px = left; px <= right; ++px) {
      done[static_cast<size_t>(seed.y) * kWidth + px] = 1;
      at(px, seed.y) = fill;
    }
    for (const int py : {seed.y - 1, seed.y + 1}) {
      if (py < 0 || py >= kHeight) continue;
      for (int px = left; px <= right; ++px)
        if (open(px, py) && (px == left || !open(px - 1, py))) pending.push_back({px, py});
    }
  }
}

void ImageCanvas::SetPixel(int x, int y, ColorRef color) {
  if (Visible(x, y)) reinterpret_cast<QRgb*>(Image().scanLine(y))[x] = RgbOf(color);
}

QFont ImageCanvas::QtFont() const {
  QFont font(MapFontFamily(Shown(state_.font.name)));
  font.setPixelSize(std::clamp(state_.font.height, 1, kLargestFontPixels));
  font.setBold(state_.font.bold);
  font.setItalic(state_.font.italic);
  return font;
}

int ImageCanvas::TextHeight(const std::string&) { return QFontMetrics(QtFont()).height(); }

int ImageCanvas::TextWidth(const std::string& text) { return QFontMetrics(QtFont()).horizontalAdvance(Shown(text)); }

void ImageCanvas::TextOut(int x, int y, const std::string& text) {
  const QFont font = QtFont();
  const QFontMetrics metrics(font);
  const QString shown = Shown(text);
  const int width = metrics.horizontalAdvance(shown), height = metrics.height();
  // Only text that reaches the surface is drawn; far-away coordinates never reach Qt.
  if (static_cast<long long>(x) + width > 0 && static_cast<long long>(y) + height > 0 && x < kWidth && y < kHeight) {
    QPainter painter(&Image());
    if (state_.brushStyle == BrushStyle::Solid) painter.fillRect(QRect(x, y, width, height), ColorOf(state_.brushColor));
    painter.setFont(font);
    painter.setPen(ColorOf(state_.font.color));
    painter.drawText(QPoint(x, y + metrics.ascent()), shown);
  }
  // The pen position wraps around as the toolkit's 32-bit arithmetic does.
  state_.penPos = {static_cast<int>(static_cast<uint32_t>(x) + static_cast<uint32_t>(width)), y};
}

void ImageCanvas::Draw(int x, int y, const Picture& picture) {
  const QImage& source = picture.Image();
  if (source.isNull()) return;
  const long long left = std::max(0LL, static_cast<long long>(x)), top = std::max(0LL, static_cast<long long>(y));
  const long long right = std::min<long long>(kWidth, static_cast<long long>(x) + source.width());
  const long long bottom = std::min<long long>(kHeight, static_cast<long long>(y) + source.height());
  if (right <= left || bottom <= top) return;
  const QRect part(static_cast<int>(left - x), static_cast<int>(top - y), static_cast<int>(right - left),
                   static_cast<int>(bottom - top));
  QPainter painter(&Image());
  painter.drawImage(QPoint(static_cast<int>(left), static_cast<int>(top)), source, part);
}

}  // namespace tavi
