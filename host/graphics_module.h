// The graphics module (libtavi_graphics): the bitmap of the drawing surface, picture files and
// PNG output, with Qt Gui and Qt SVG behind them. The workbench links it; tavi-run opens it
// only when a run first draws, measures text, loads a picture or writes its PNG, so that a run
// which does none of these starts and ends without Qt Gui. Nothing here names a Qt Gui type.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tavi {

class CanvasState;
class ImageCanvas;
class Picture;

class GraphicsModule {
 public:
  virtual ~GraphicsModule() = default;
  // A new bitmap surface (host/image_canvas.h), white, with the default state.
  virtual std::unique_ptr<CanvasState> NewSurface() = 0;
  // The same surface as the bitmap it is.
  virtual ImageCanvas& ImageOf(CanvasState& surface) = 0;
  // A picture file for IMAGE (host/picture.h); nullptr when it cannot be read.
  virtual std::shared_ptr<const Picture> LoadPicture(const std::filesystem::path& path) = 0;
  // Saves the surface's bitmap as PNG into `path` (UTF-8); false when it cannot be written.
  virtual bool SavePng(ImageCanvas& surface, const std::string& path) = 0;
};

// The module, opened on the first call: the copy the process already holds (the workbench and
// the tests link it), else the file beside the executable, else the one the build made. When
// none opens, the process writes why on standard error and ends with kGraphicsModuleMissing:
// a run cannot go on without its surface.
GraphicsModule& Graphics();
inline constexpr int kGraphicsModuleMissing = 4;

}  // namespace tavi

// The module's one entry, looked up by this name. `makeApplication`: the process has no Qt
// application of its own (tavi-run), and the module makes the QGuiApplication that fonts,
// the palette and the screen need.
extern "C" tavi::GraphicsModule* tavi_GraphicsModule(bool makeApplication);
inline constexpr const char* kGraphicsModuleSymbol = "tavi_GraphicsModule";
