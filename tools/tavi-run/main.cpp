// tavi-run: runs a ТАВИ program without a window.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "tools/tavi-run/runner.h"

// Qt's own warnings (missing runtime directory, fonts) are not part of the transcript.
static void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::cerr << message.toStdString() << std::endl;
    std::abort();
  }
}

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietMessages);
  // Text is drawn on an image; no display is needed. The Gui application is made by the
  // graphics module when a run first draws (host/graphics_module.h): a run that never draws
  // does not load Qt Gui at all.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::vector<std::string> args(argv + 1, argv + argc);
  const int status = tavi::RunTaviRun(args, std::cout, std::cerr);
  // The run has closed its files and the transcript is written: the process ends here, without
  // the toolkit's teardown, which would read the whole font configuration only to free it.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}
