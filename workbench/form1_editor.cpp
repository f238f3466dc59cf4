// TForm1: the editor MmProg and the program it shows, the editor tools of the menu, the
// editor's own key and mouse handlers and the help lookup.
//
// The program (Session::program) is the text a run reads. The editor mirrors it: the
// user's edits go into the program at once, and the program's changes (a running program
// editing itself, the menu tools, New and Open) reach the editor at the next message pump.
// A project's text that ends with a line break shows an empty last line in the editor; that
// line is not a program line.
#include <QTextBlock>

#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "host/codepage.h"
#include "workbench/editor_tools/caret_keys.h"
#include "workbench/editor_tools/editor_text.h"
#include "workbench/editor_tools/indentation.h"
#include "workbench/editor_tools/line_numbers.h"
#include "workbench/editor_tools/search.h"
#include "workbench/form1.h"
#include "workbench/help/help_lookup.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"

namespace tavi {
namespace {

QString Shown(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
std::string Held(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

// The document's text with "\n" between blocks (non-breaking spaces kept).
QString DocumentText(const QTextDocument& document) {
  QString text = document.toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

}  // namespace

void TForm1::ProgramChanged() {
  session_->modified = true;  // MmProgChange: every change of the text
  if (updatingProgram_) return;
  editorDirty_ = true;
  if (!Running()) QTimer::singleShot(0, this, [this] { SyncEditorFromProgram(); });
}

QString TForm1::ProgramAsEditorText() const {
  const std::vector<std::string>& lines = session_->program.Lines();
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) text += '\n';
    text += lines[k];
  }
  if (endsWithBreak_ && !lines.empty()) text += '\n';
  return Shown(text);
}

void TForm1::SyncEditorFromProgram() {
  if (!editorDirty_) return;
  editorDirty_ = false;
  QTextDocument* document = MmProg->document();
  const QString wanted = ProgramAsEditorText();
  const QString current = DocumentText(*document);
  if (wanted != current) {
    // Only the part that differs is replaced, so the caret, the scroll position and the
    // breakpoints of the lines around it stay.
    const qsizetype limit = qMin(wanted.size(), current.size());
    qsizetype prefix = 0;
    while (prefix < limit && wanted[prefix] == current[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < limit - prefix && wanted[wanted.size() - 1 - suffix] == current[current.size() - 1 - suffix])
      ++suffix;
    syncingEditor_ = true;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(prefix));
    cursor.setPosition(static_cast<int>(current.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(wanted.mid(prefix, wanted.size() - suffix - prefix));
    cursor.endEditBlock();
    syncingEditor_ = false;
  }
  editorBlocks_ = document->blockCount();
  UpdateBreakpointFlags();
}

void TForm1::MmProgChange(int position, int /*removed*/, int added) {
  if (syncingEditor_) return;
  QTextDocument* document = MmProg->document();
  const int blocks = document->blockCount();
  if (blocks == editorBlocks_ && !editorDirty_) {
    // The usual case: typing inside lines. Only the touched lines are compared.
    const QTextBlock first = document->findBlock(position);
    const QTextBlock last = document->findBlock(position + added);
    if (first.isValid() && last.isValid() && last.blockNumber() < blocks - 1 &&
        static_cast<size_t>(last.blockNumber()) < session_->program.Count()) {
      for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const size_t line = static_cast<size_t>(block.blockNumber());
        std::string text = Held(block.text());
        if (session_->program.Line(line) != text) {
          updatingProgram_ = true;
          session_->program.SetLine(line, std::move(text));
          updatingProgram_ = false;
        }
        if (block == last) break;
      }
      return;
    }
  }
  RebuildProgramFromEditor();
}

void TForm1::RebuildProgramFromEditor() {
  QTextDocument* document = MmProg->document();
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(document->blockCount()));
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) lines.push_back(Held(block.text()));
  // An empty last line after a line break is the break itself, not a line.
  endsWithBreak_ = lines.size() > 1 && lines.back().empty();
  if (endsWithBreak_ || (lines.size() == 1 && lines[0].empty())) lines.pop_back();
  editorBlocks_ = document->blockCount();
  editorDirty_ = false;
  if (lines != session_->program.Lines()) {
    updatingProgram_ = true;
    session_->program.Assign(std::move(lines));
    updatingProgram_ = false;
  }
  UpdateBreakpointFlags();
}

void TForm1::ReplaceProgram(std::vector<std::string> lines) {
  session_->program.Assign(std::move(lines));
  SyncEditorFromProgram();
}

// --- Positions in the whole text (CR LF between lines) --------------------------------------

int TForm1::CaretLine() const { return MmProg->textCursor().blockNumber(); }

int TForm1::CaretPosition() const {
  const QTextCursor cursor = MmProg->textCursor();
  const QTextBlock block = MmProg->document()->findBlock(cursor.selectionStart());
  return LineStartPosition(session_->program.Lines(), block.blockNumber()) + cursor.selectionStart() - block.position();
}

int TForm1::SelectionLength() const {
  const QTextCursor cursor = MmProg->textCursor();
  const QTextBlock block = MmProg->document()->findBlock(cursor.selectionEnd());
  const int end = LineStartPosition(session_->program.Lines(), block.blockNumber()) + cursor.selectionEnd() - block.position();
  return end - CaretPosition();
}

void TForm1::SelectInEditor(int start, int length) {
  SyncEditorFromProgram();
  const std::vector<std::string>& lines = session_->program.Lines();
  const auto documentPosition = [&](int position) {
    const int line = LineOfPosition(lines, position);
    const QTextBlock block = MmProg->document()->findBlockByNumber(line);
    if (!block.isValid()) return MmProg->document()->characterCount() - 1;
    return block.position() + qMin(position - LineStartPosition(lines, line), block.length() - 1);
  };
  QTextCursor cursor(MmProg->document());
  cursor.setPosition(documentPosition(start));
  cursor.setPosition(documentPosition(start + length), QTextCursor::KeepAnchor);
  MmProg->setTextCursor(cursor);
  MmProg->ensureCursorVisible();
  MmProg->setFocus();
}

// --- Editor tools (menu) ---------------------------------------------------------------------

void TForm1::NFindClick() {
  const std::optional<std::string> text = AskText(Caption(), msg::kWhatToFind, searchText_);
  if (!text) return;
  searchText_ = *text;
  SyncEditorFromProgram();
  const SearchOutcome outcome = FindInText(EditorText(session_->program.Lines()), searchText_);
  if (outcome.action == SearchOutcome::Action::Select) SelectInEditor(outcome.selection.start, outcome.selection.length);
  else InfoBox(*session_, outcome.message);
}

void TForm1::nFindDnClick() {
  SyncEditorFromProgram();
  const SearchOutcome outcome = FindNextInText(EditorText(session_->program.Lines()), searchText_, CaretPosition());
  switch (outcome.action) {
    case SearchOutcome::Action::AskForText: NFindClick(); break;
    case SearchOutcome::Action::Select: SelectInEditor(outcome.selection.start, outcome.selection.length); break;
    case SearchOutcome::Action::Report: InfoBox(*session_, outcome.message); break;
  }
}

void TForm1::NRenumClick() { ReplaceProgram(NumberLines(session_->program.Lines())); }

void TForm1::NoRenumClick() { ReplaceProgram(RemoveLineNumbers(session_->program.Lines())); }

void TForm1::NstairClick() {
  IndentOutcome outcome = IndentBlocks(session_->program.Lines());
  ReplaceProgram(std::move(outcome.lines));
  if (!outcome.message.empty()) InfoBox(*session_, outcome.message);
}

void TForm1::NoStairClick() { ReplaceProgram(RemoveIndentation(session_->program.Lines())); }

// --- The editor's handlers -------------------------------------------------------------------

bool TForm1::MmProgKeyDown(QKeyEvent* event) {
  if (event->key() != Qt::Key_Right || event->modifiers() != Qt::NoModifier) return false;
  SyncEditorFromProgram();
  const std::optional<LineEndSpace> change =
      RightArrowAtLineEnd(session_->program.Lines(), CaretLine(), CaretPosition());
  if (!change) return false;
  session_->program.SetLine(static_cast<size_t>(change->line), change->newText);
  SyncEditorFromProgram();
  SelectInEditor(change->caret, 0);
  return true;
}

void TForm1::MmProgKeyUp() { SetLineLabel(LineLabelAfterKey(CaretLine())); }

void TForm1::MmProgMouseUp() {
  BeforePump(true);  // the label shows the executing line's number first
  SetLineLabel(LineLabelAfterMouse(Held(LbNom->text()), CaretLine(), RunDown()));
}

// --- Help --------------------------------------------------------------------------------------

std::vector<std::string> TForm1::HelpItems() const {
  std::vector<std::string> items;
  items.reserve(static_cast<size_t>(MmHelp->count()));
  for (int k = 0; k < MmHelp->count(); ++k) items.push_back(Held(MmHelp->item(k)->text()));
  return items;
}

void TForm1::HelpLookup(bool findNext) {
  SyncEditorFromProgram();
  const int found = tavi::HelpLookup(HelpItems(), EditorText(session_->program.Lines()), CaretPosition(),
                                     SelectionLength(), MmHelp->currentRow(), findNext);
  if (found < 0) {
    MmHelp->clearSelection();
    return;
  }
  MmHelp->setCurrentRow(found);
  MmHelp->scrollToItem(MmHelp->item(found));
}

}  // namespace tavi
