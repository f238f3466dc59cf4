// TForm1 as the Host of the language: dialogs, the message pumps and the controls a run
// reads and writes.
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <ctime>

#include "host/codepage.h"
#include "workbench/form1.h"
#include "workbench/picture_view.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"
#include "workbench/variable_grid.h"

namespace tavi {
namespace {

// A traced run pumps at the start of every line; the window handles its events at most this
// often, so that a run of short lines is not slowed by the pump (a key still reaches
// KeyBuffer within this time).
constexpr qint64 kPumpIntervalMs = 2;
constexpr qint64 kVarsRefreshMs = 100;
constexpr qint64 kPictUpdateMs = 15;

// Milliseconds of the clock that decides whether a pump is due. A traced run asks at every
// line, so the clock must cost next to nothing: the coarse monotonic clock (a few
// nanoseconds, ticking every few milliseconds) instead of the precise one, which costs
// several times more than a short line's bookkeeping on some machines.
qint64 PumpClockMs() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#else
  return QDateTime::currentMSecsSinceEpoch();
#endif
}

QString Shown(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

// A message box shows a carriage return alone as a line break.
QString BoxText(const std::string& text) {
  QString shown = Shown(text);
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace

// "Тексты TXT|*.txt|Все файлы|*.*" as the name filters of a Qt file dialog.
QString FileDialogFilter(const std::string& filter) {
  const QStringList parts = Shown(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
    QString patterns = parts[k + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
    filters << parts[k] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters.join(QLatin1String(";;"));
}

Answer TForm1::MessageBox(const std::string& title, const std::string& text, Buttons buttons) {
  BeforePump(true);
  QMessageBox box(this);
  box.setWindowTitle(Shown(title));
  box.setText(BoxText(text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::NoIcon);
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  switch (buttons) {
    case Buttons::Ok:
      ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
      box.setEscapeButton(ok);
      break;
    case Buttons::OkCancel:
      ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
      cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
      box.setEscapeButton(cancel);
      break;
    case Buttons::YesNo:
      yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
      no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
      box.setEscapeButton(no);
      break;
  }
  box.setDefaultButton(ok != nullptr ? ok : yes);
  box.exec();
  const QAbstractButton* pressed = box.clickedButton();
  if (buttons == Buttons::YesNo) return pressed == yes ? Answer::Yes : Answer::No;
  if (buttons == Buttons::OkCancel) return pressed == ok ? Answer::Ok : Answer::Cancel;
  return Answer::Ok;
}

std::optional<std::string> TForm1::AskText(const std::string& title, const std::string& prompt,
                                           const std::string& proposed) {
  BeforePump(true);
  QInputDialog dialog(this);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(Shown(title));
  dialog.setLabelText(Shown(prompt));
  dialog.setTextValue(Shown(proposed));
  dialog.setOkButtonText(QStringLiteral("ОК"));
  dialog.setCancelButtonText(QStringLiteral("Отмена"));
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(255);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::string text = Utf8ToCp1251(dialog.textValue().toStdString());
  if (text.size() > 255) text.resize(255);
  return text;
}

std::optional<std::string> TForm1::InputBox(const std::string& title, const std::string& prompt) {
  return AskText(title, prompt, std::string());
}

std::optional<std::string> TForm1::OpenFileDialog(const FileDialogRequest& request) {
  BeforePump(true);
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(FileDialogFilter(request.filter));
  dialog.setDefaultSuffix(Shown(request.defaultExtension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Utf8ToCp1251(dialog.selectedFiles().first().toStdString());
}

// --- Message pumps ----------------------------------------------------------------------

void TForm1::BeforePump(bool always) {
  const qint64 now = pumpClock_.elapsed();
  if (shownLineNumber_ >= 0) {
    LbNom->setText(QString::number(shownLineNumber_));
    shownLineNumber_ = -1;
  }
  SyncEditorFromProgram();
  if (!Vars->isHidden() && (always || now - lastVarsRefresh_ >= kVarsRefreshMs)) RefreshVars();
  if (!PnPict->isHidden() && (always || now - lastPictUpdate_ >= kPictUpdateMs)) {
    lastPictUpdate_ = now;
    Pict->update();
  }
}

void TForm1::Pump() {
  lastPump_ = PumpClockMs();
  BeforePump(false);
  QApplication::processEvents(QEventLoop::AllEvents);
}

void TForm1::ProcessMessages() {
  if (PumpClockMs() - lastPump_ < kPumpIntervalMs) return;
  Pump();
}

void TForm1::BackgroundPump() { Pump(); }

void TForm1::WaitMessages(int milliseconds) {
  BeforePump(true);
  lastPump_ = PumpClockMs();
  if (milliseconds <= 0) {
    QApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// --- System services ----------------------------------------------------------------------

LocalTime TForm1::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec(),
          date.dayOfWeek()};
}

char TForm1::DecimalSeparator() const {
  return QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.';
}

void TForm1::AlertSound() { QApplication::beep(); }

// --- Controls -----------------------------------------------------------------------------

bool TForm1::RunDown() const { return BtRun->Down(); }
void TForm1::SetRunDown(bool down) { BtRun->SetDown(down); }
bool TForm1::PauseDown() const { return BtPause->Down(); }
void TForm1::SetPauseDown(bool down) { BtPause->SetDown(down); }
bool TForm1::ProgDown() const { return BtProg->Down(); }

void TForm1::ShowLineNumber(int number) { shownLineNumber_ = number; }

std::string TForm1::Caption() const { return Utf8ToCp1251(windowTitle().toStdString()); }

void TForm1::SetCaption(const std::string& caption) { setWindowTitle(Shown(caption)); }

void TForm1::SetEditorReadOnly(bool readOnly) {
  MmProg->setReadOnly(readOnly);
  QPalette colours = MmProg->palette();
  colours.setColor(QPalette::Base, palette().color(readOnly ? QPalette::Button : QPalette::Base));
  MmProg->setPalette(colours);
}

void TForm1::ShowResultView() {
  PnPict->show();
  BtGrid->setEnabled(true);
  BtGrid->SetDown(false);
  nFind->setEnabled(false);
  nFindDn->setEnabled(false);
  MmProg->hide();
  PnPict->raise();
  if (!Vars->isHidden()) Vars->raise();
  activateWindow();
  PnPict->setFocus();
  Scr->horizontalScrollBar()->setValue(0);
  Scr->verticalScrollBar()->setValue(0);
  Pict->unsetCursor();
  BtDoc->SetDown(true);
}

void TForm1::ShowEditorAfterError() {
  SetEditorReadOnly(false);
  SyncEditorFromProgram();
  MmProg->show();
  MmProg->raise();
  MmProg->setFocus();
  BtProg->SetDown(true);
}

void TForm1::SelectLine(int index) {
  SyncEditorFromProgram();
  const QTextBlock block = MmProg->document()->findBlockByNumber(index);
  if (index < 0 || !block.isValid() || MmProg->document()->isEmpty()) return;
  QTextCursor cursor(block);
  // The first line is marked by its first character; a later one by the caret at its start.
  if (index == 0 && block.length() > 1) cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  MmProg->setTextCursor(cursor);
  MmProg->ensureCursorVisible();
  if (Running()) MmProg->SetExecutingLine(index);
}

void TForm1::HelpAdd(const std::string& item) { MmHelp->addItem(Shown(item)); }

void TForm1::HelpClear() { MmHelp->clear(); }

Size TForm1::PictureSize() const { return {PnPict->width(), PnPict->height()}; }

}  // namespace tavi
