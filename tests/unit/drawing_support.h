// In-process runs of small programs on the headless host, for the drawing, text and picture
// tests: the surface is read back pixel by pixel and the canvas state directly.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "host/codepage.h"
#include "host/image_canvas.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"

namespace tavi::test {

// Fonts and the palette need a Gui application; one (with widgets, so every test can use
// it) is made on first need and kept for the whole test binary.
inline void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tavi_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

class DrawingRun {
 public:
  DrawingRun() : host('.', {}), session(host) {
    EnsureGuiApplication();
    host.NameWindow("test.ta");
  }

  // Runs the program (UTF-8 lines) as a fresh run.
  void Run(const std::vector<std::string>& lines) {
    std::vector<std::string> program;
    for (const std::string& line : lines) program.push_back(Utf8ToCp1251(line));
    session.program.Assign(program);
    host.SetRunDown(true);
    RunProgram(session);
  }

  ImageCanvas& Canvas() { return host.Image(); }
  QImage Picture() { return host.Image().Image().copy(); }
  // The colour of one pixel as 0xRRGGBB.
  QRgb At(int x, int y) { return host.Image().Image().pixel(x, y) & 0xFFFFFFu; }

  // Message texts shown so far (UTF-8), an error report without its "\rв строке:N" part.
  std::vector<std::string> Reports() const {
    std::vector<std::string> texts;
    for (const HeadlessHost::PlainLine& line : host.PlainLines()) {
      if (!line.message) continue;
      std::string text = Cp1251ToUtf8(line.text);
      if (const size_t at = text.find("\r"); at != std::string::npos) text.resize(at);
      texts.push_back(text);
    }
    return texts;
  }

  HeadlessHost host;
  Session session;
};

}  // namespace tavi::test
