// TForm1: the project commands New, Open and Save, loading a project file, printing, and
// saving the result view's picture.
#include <QApplication>
#include <QFileDialog>

#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "host/codepage.h"
#include "host/printing.h"
#include "host/project_file.h"
#include "workbench/form1.h"
#include "workbench/print_job.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"

namespace tavi {
namespace {

QString Shown(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

// This is kept in Windows-1251 because FileDialogFilter converts through Shown; entries come in
// name and pattern pairs.
const std::string kProjectFilter = Utf8ToCp1251("Проекты (TA)|*.ta|Тексты (TXT)|*.txt|Все файлы|*.*");

}  // namespace

// On failure this only shows the message and returns false, leaving the program and flags
// untouched. On success it replaces the program lines and keeps the file's line-end and UTF-8
// flags for the next save. It clears the undo stack so undo cannot bring back the old project's
// text. Variables, path and Modified are left to the callers.
bool TForm1::LoadProject(const std::string& path) {
  const std::optional<ProjectText> project = ReadProjectFile(path);
  if (!project) {
    InfoBox(*session_, msg::kCannotOpenFile + path);
    return false;
  }
  endsWithBreak_ = project->endsWithBreak;
  utf8Project_ = project->utf8;
  ++session_->projectGeneration;  // the end of a run in progress must not cut this text
  session_->program.Assign(project->lines);
  SyncEditorFromProgram();
  MmProg->document()->clearUndoRedoStacks();
  return true;
}

void TForm1::BtNewClick() {
  BtNew->SetDown(true);
  // Only a modified project asks; answering no releases the button and changes nothing.
  if (session_->modified && !AskYesNo(*session_, msg::kClearProject)) {
    BtNew->SetDown(false);
    return;
  }
  SetRunDown(false);
  endsWithBreak_ = false;
  utf8Project_ = false;
  ++session_->projectGeneration;
  session_->program.Assign({});
  SyncEditorFromProgram();
  MmProg->document()->clearUndoRedoStacks();
  session_->vars.Truncate();
  RefreshVars();
  session_->modified = false;
  session_->projectPath = msg::kNewProjectName;
  BtProgClick();
  BtNew->SetDown(false);
}

void TForm1::BtOpenClick() {
  if (BtProg->isHidden()) return;  // SET PROF hides the toolbar's view buttons
  SetRunDown(false);
  BtOpen->SetDown(true);
  // This lets the pressed button show as down before the modal dialog blocks.
  QApplication::processEvents();
  const std::optional<std::string> path = ProjectFileDialog(false, session_->projectPath);
  // The question comes only after a file is chosen, and only for a modified project; declining
  // keeps the current project.
  if (path && (!session_->modified || AskYesNo(*session_, msg::kOpenAnother))) {
    if (!LoadProject(*path)) return;  // the message is shown; BtOpen stays down
    session_->vars.Truncate();
    RefreshVars();
    session_->projectPath = *path;
    session_->modified = false;
    BtProgClick();
  }
  BtOpen->SetDown(false);
}

void TForm1::BtSaveClick() {
  BtSave->SetDown(true);
  // The current path is proposed. It is stored before writing, so a failed write still leaves the
  // new path as the project's path.
  const std::optional<std::string> path = ProjectFileDialog(true, session_->projectPath);
  if (path) {
    session_->projectPath = *path;
    if (!BtProg->isHidden()) BtProgClick();
    SyncEditorFromProgram();
    // The flags from the loaded file are written back, so a saved project keeps its line ending
    // and encoding.
    const ProjectText text{session_->program.Lines(), endsWithBreak_, utf8Project_};
    if (!WriteProjectFile(*path, text)) {
      InfoBox(*session_, msg::kCannotCreateFile + *path);
      return;  // Modified stays; BtSave stays down
    }
    session_->modified = false;
  }
  BtSave->SetDown(false);
}

std::optional<std::string> TForm1::ProjectFileDialog(bool save, const std::string& proposed) {
  BeforePump(true);
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Saving over an existing file replaces it without asking.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(FileDialogFilter(kProjectFilter));
  dialog.setDefaultSuffix(QStringLiteral("ta"));
  // Only a save preselects the proposed name; an open starts with no selection.
  if (save) dialog.selectFile(Shown(proposed));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Utf8ToCp1251(dialog.selectedFiles().first().toStdString());
}

void TForm1::BtPrintClick() {
  BtPrint->SetDown(true);
  std::unique_ptr<QPrinter> printer = OpenPrinter(msg::kPrintJobTitle);
  if (!printer) {
    InfoBox(*session_, msg::kNoDefaultPrinter);
    return;  // BtPrint stays down
  }
  bool printed = false;
  // At most one list is printed: help first, then program, then variables as one "name = value"
  // line per row. With Help and Prog both down, the help list is printed. With none of the three
  // down, the picture is printed.
  if (BtHelp->Down() || BtProg->Down() || BtVars->Down()) {
    QStringList entries;
    if (BtHelp->Down()) {
      for (int k = 0; k < MmHelp->count(); ++k) entries << MmHelp->item(k)->text();
    } else if (BtProg->Down()) {
      for (const std::string& line : session_->program.Lines()) entries << Shown(line);
    } else {
      const VariableTable& vars = session_->vars;
      for (size_t row = 0; row < vars.RowCount(); ++row) entries << Shown(vars.Name(row) + " = " + vars.Value(row));
    }
    printed = PrintTextLines(*printer, entries, PrintFont());
  } else {
    printed = PrintPicture(*printer, canvas_.Image());
  }
  // A failed print leaves BtPrint down after the message.
  if (!printed) {
    InfoBox(*session_, msg::kPrintFailed);
    return;
  }
  BtPrint->SetDown(false);
}

std::optional<std::string> TForm1::PictureFileDialog() {
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("Рисунки PNG (*.png)"));
  dialog.setDefaultSuffix(QStringLiteral("png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Utf8ToCp1251(dialog.selectedFiles().first().toStdString());
}

void TForm1::SavePicture() {
  const std::optional<std::string> path = PictureFileDialog();
  if (!path) return;
  // The image is always written as PNG, whatever suffix the chosen name has.
  if (!canvas_.Image().save(Shown(*path), "PNG")) InfoBox(*session_, msg::kCannotSavePicture + *path);
}

}  // namespace tavi
