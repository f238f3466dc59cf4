// The graphics module's entry: bitmap surfaces, pictures and PNG output through Qt Gui.
#include "host/graphics_module.h"

#include <QGuiApplication>
#include <QString>

#include "host/image_canvas.h"
#include "host/picture.h"

namespace tavi {
namespace {

class QtGraphics : public GraphicsModule {
 public:
  std::unique_ptr<CanvasState> NewSurface() override { return std::make_unique<ImageCanvas>(); }

  ImageCanvas& ImageOf(CanvasState& surface) override { return static_cast<ImageCanvas&>(surface); }

  std::shared_ptr<const Picture> LoadPicture(const std::filesystem::path& path) override {
    std::optional<Picture> picture = Picture::Load(path);
    if (!picture) return nullptr;
    return std::make_shared<const Picture>(std::move(*picture));
  }

  bool SavePng(ImageCanvas& surface, const std::string& path) override {
    return surface.Image().save(QString::fromStdString(path), "PNG");
  }
};

}  // namespace
}  // namespace tavi

extern "C" tavi::GraphicsModule* tavi_GraphicsModule(bool makeApplication) {
  if (makeApplication && QCoreApplication::instance() == nullptr) {
    // Made once and kept until the process ends, which tavi-run does without tearing it down.
    static int argc = 1;
    static char name[] = "tavi-run";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
  }
  static tavi::QtGraphics graphics;
  return &graphics;
}
