// Metafiles through SVG: a Windows metafile is converted by libwmf, an enhanced metafile by
// libemf2svg, and Qt SVG plays the result into a transparent image of the picture's size.
#include "host/metafile.h"

#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/svg.h>
}
#include <emf2svg.h>

namespace tavi {
namespace {

// A metafile is sized for a screen of this many pixels per inch.
constexpr double kScreenPixelsPerInch = 96;
// Larger pictures are refused rather than allocated.
constexpr long long kLargestSide = 16384;

std::optional<QByteArray> ReadFile(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray data = file.readAll();
  if (data.isEmpty()) return std::nullopt;
  return data;
}

std::optional<QImage> PlaySvg(const QByteArray& svg, QSize size) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return std::nullopt;
  if (size.isEmpty()) size = renderer.defaultSize();
  if (size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide) return std::nullopt;
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// libwmf owns everything it allocates; the API is destroyed on every way out.
class WmfApi {
 public:
  WmfApi() {
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api_, flags, &options) != wmf_E_None) api_ = nullptr;
  }
  ~WmfApi() {
    if (api_) wmf_api_destroy(api_);
  }
  WmfApi(const WmfApi&) = delete;
  WmfApi& operator=(const WmfApi&) = delete;
  wmfAPI* get() const { return api_; }

 private:
  wmfAPI* api_ = nullptr;
};

// The frame of a placeable metafile's header, in the points libwmf measures in; false for
// a metafile without that header (its drawing's own extent is used then).
bool PlaceableFrame(const QByteArray& data, wmfD_Rect& frame) {
  if (data.size() < 22) return false;
  const auto word = [&](int offset) {
    return static_cast<uint16_t>(static_cast<uint8_t>(data[offset]) | static_cast<uint8_t>(data[offset + 1]) << 8);
  };
  if (word(0) != 0xCDD7 || word(2) != 0x9AC6 || word(14) == 0) return false;
  const double pointsPerUnit = 72.0 / word(14);
  const auto coordinate = [&](int offset) { return static_cast<int16_t>(word(offset)) * pointsPerUnit; };
  frame.TL.x = static_cast<float>(coordinate(6));
  frame.TL.y = static_cast<float>(coordinate(8));
  frame.BR.x = static_cast<float>(coordinate(10));
  frame.BR.y = static_cast<float>(coordinate(12));
  return frame.BR.x > frame.TL.x && frame.BR.y > frame.TL.y;
}

std::optional<QImage> PlayWmf(QByteArray data) {
  WmfApi api;
  if (!api.get()) return std::nullopt;
  if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(data.data()), data.size()) != wmf_E_None)
    return std::nullopt;
  wmfD_Rect bounds;
  if (wmf_scan(api.get(), 0, &bounds) != wmf_E_None) return std::nullopt;
  unsigned int width = 0, height = 0;
  if (wmf_display_size(api.get(), &width, &height, kScreenPixelsPerInch, kScreenPixelsPerInch) != wmf_E_None)
    return std::nullopt;
  // The player fits the given extent into the picture: the header's frame keeps
  // undrawn margins where the metafile's author put them.
  PlaceableFrame(data, bounds);
  wmf_svg_t* svg = WMF_SVG_GetData(api.get());
  svg->out = wmf_stream_create(api.get(), nullptr);
  svg->Description = const_cast<char*>("tavi");
  svg->bbox = bounds;
  svg->width = width;
  svg->height = height;
  const wmf_error_t played = wmf_play(api.get(), 0, &bounds);
  char* text = nullptr;
  unsigned long length = 0;
  wmf_stream_destroy(api.get(), svg->out, &text, &length);
  if (played != wmf_E_None || !text) return std::nullopt;
  const QByteArray document(text, static_cast<qsizetype>(length));
  return PlaySvg(document, QSize(static_cast<int>(width), static_cast<int>(height)));
}

// The picture's size from the header's frame (hundredths of a millimetre).
QSize EmfSize(const QByteArray& data) {
  if (data.size() < 40) return {};
  // Byte by byte: the compiler then sees no read of the empty array's single byte.
  const auto field = [&](int offset) {
    uint32_t bits = 0;
    for (int k = 3; k >= 0; --k) bits = bits << 8 | static_cast<uint8_t>(data.at(offset + k));
    return static_cast<long long>(static_cast<int32_t>(bits));
  };
  const long long frameWidth = field(32) - field(24), frameHeight = field(36) - field(28);
  const auto pixels = [](long long hundredths) {
    return static_cast<int>((hundredths * kScreenPixelsPerInch + 1270) / 2540);
  };
  if (frameWidth <= 0 || frameHeight <= 0 || frameWidth > 100'000'000 || frameHeight > 100'000'000) return {};
  return {pixels(frameWidth), pixels(frameHeight)};
}

std::optional<QImage> PlayEmf(QByteArray data) {
  const QSize size = EmfSize(data);
  if (size.isEmpty()) return std::nullopt;
  generatorOptions options;
  std::memset(&options, 0, sizeof options);
  options.nameSpace = const_cast<char*>("svg");
  options.svgDelimiter = true;
  options.imgWidth = size.width();
  options.imgHeight = size.height();
  char* text = nullptr;
  size_t length = 0;
  const int converted = emf2svg(data.data(), static_cast<size_t>(data.size()), &text, &length, &options);
  std::optional<QImage> image;
  if (converted && text) image = PlaySvg(QByteArray(text, static_cast<qsizetype>(length)), size);
  std::free(text);
  return image;
}

}  // namespace

std::optional<QImage> RenderMetafile(const std::filesystem::path& path, bool enhanced) {
  std::optional<QByteArray> data = ReadFile(path);
  if (!data) return std::nullopt;
  return enhanced ? PlayEmf(std::move(*data)) : PlayWmf(std::move(*data));
}

}  // namespace tavi
