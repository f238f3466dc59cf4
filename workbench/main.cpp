// tavi: the workbench. Creates the one window and runs the message loop until it closes.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWindow>
#include <cstdio>
#include <ctime>

#include "workbench/form1.h"

namespace {

// TAVI_STARTUP_PROBE=1 (bench/startup): when the window is first on the screen and painted,
// prints the monotonic clock in nanoseconds and ends the workbench, so that the bench can
// tell how long the window took to come up from the moment it started the process.
class StartupProbe : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
      qApp->removeEventFilter(this);
      // Queued: the expose paints the window first.
      QMetaObject::invokeMethod(this, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("window shown at %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      }, Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The toolkit's own texts (file dialogs, the editor's context menu) in Russian.
  QTranslator toolkitTexts;
  if (toolkitTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&toolkitTexts);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  tavi::TForm1 Form1(arguments);
  StartupProbe probe;
  if (qEnvironmentVariableIntValue("TAVI_STARTUP_PROBE") == 1) app.installEventFilter(&probe);
  Form1.show();
  return QApplication::exec();
}
