// Metafiles: not yet readable.
#include "host/metafile.h"

namespace tavi {

std::optional<QImage> RenderMetafile(const std::filesystem::path&, bool) { return std::nullopt; }

}  // namespace tavi
