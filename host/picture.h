// A picture file loaded for IMAGE: a Windows bitmap, an icon or a metafile, held as an image
// that is transparent where the picture leaves the surface as it was (an icon's mask, the
// background of a metafile).
#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

namespace tavi {

class Picture {
 public:
  // Reads `path` by its extension (any case): "bmp", "ico", "wmf" or "emf". Nothing when the
  // file is missing or unreadable or the extension is another one.
  static std::optional<Picture> Load(const std::filesystem::path& path);

  explicit Picture(QImage image) : image_(std::move(image)) {}
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

}  // namespace tavi
