// tavi: the workbench. Creates the one window and runs the message loop until it closes.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "workbench/form1.h"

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
  Form1.show();
  return QApplication::exec();
}
