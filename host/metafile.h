// Windows metafiles (wmf, emf) played into an image of their own size, transparent where
// they draw nothing.
#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

namespace tavi {

// Nothing when the file cannot be read or played.
std::optional<QImage> RenderMetafile(const std::filesystem::path& path, bool enhanced);

}  // namespace tavi
