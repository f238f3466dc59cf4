// Picture files by extension: bitmaps, icons, PNG, JPEG and GIF (the first frame) through Qt's
// image readers, metafiles through host/metafile.h.
#include "host/picture.h"

#include <QImageReader>
#include <QString>
#include <system_error>

#include "host/metafile.h"

namespace tavi {
namespace {

// Lowers only the ASCII letters A–Z, so "Photo.JPG" gives ".jpg" and other bytes stay as they are.
// A path without an extension gives an empty string, which matches no branch in Load.
std::string LowerExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension;
}

std::optional<QImage> ReadImage(const std::filesystem::path& path, const char* format) {
  QImageReader reader(QString::fromStdString(path.string()), format);
  // The decoder is picked from the format the caller names, not from the file's content, so the
  // extension chosen in Load decides how the bytes are read.
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  // A null image means the reader failed, and the caller gets nothing.
  if (image.isNull()) return std::nullopt;
  return image;
}

}  // namespace

std::optional<Picture> Picture::Load(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload reports a missing path as false instead of throwing. A missing path or
  // a directory ends here with nothing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::string extension = LowerExtension(path);
  std::optional<QImage> image;
  // An extension that matches no branch leaves `image` empty, so the check below returns nothing.
  if (extension == ".bmp") image = ReadImage(path, "bmp");
  else if (extension == ".ico") image = ReadImage(path, "ico");
  else if (extension == ".png") image = ReadImage(path, "png");
  else if (extension == ".jpg" || extension == ".jpeg") image = ReadImage(path, "jpeg");
  else if (extension == ".gif") image = ReadImage(path, "gif");
  else if (extension == ".wmf" || extension == ".emf") image = RenderMetafile(path, extension == ".emf");
  if (!image) return std::nullopt;
  // Every decoded or played picture is converted to premultiplied ARGB32, whatever format its
  // reader produced.
  return Picture(image->convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace tavi
