// tavi: the workbench window (a minimal window until the full shell is in place).
#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>

#include "host/codepage.h"
#include "host/project_file.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList parts = QApplication::arguments();
  parts.removeFirst();
  const QString path = parts.join(QLatin1Char(' '));
  QPlainTextEdit editor;
  editor.setWindowTitle(QStringLiteral("New.ta"));
  if (!path.isEmpty()) {
    if (const auto project = tavi::ReadProjectFile(tavi::Utf8ToCp1251(path.toStdString()))) {
      QStringList lines;
      for (const std::string& line : project->lines) lines << QString::fromStdString(tavi::Cp1251ToUtf8(line));
      editor.setPlainText(lines.join(QLatin1Char('\n')));
      editor.setWindowTitle(path.section(QLatin1Char('/'), -1));
    }
  }
  editor.resize(800, 600);
  editor.show();
  return QApplication::exec();
}
