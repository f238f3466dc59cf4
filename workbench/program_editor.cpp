// ProgramEditor: gutter with line numbers and breakpoints, the executing-line band.
#include "workbench/program_editor.h"

#include <QPainter>
#include <QTextBlock>

namespace tavi {
namespace {

// A breakpoint travels with its line while lines are inserted above it.
class BreakpointData : public QTextBlockUserData {};

// A breakpoint is the presence of BreakpointData as the block's user data; the cast rejects any
// other user data kind.
bool HasBreakpoint(const QTextBlock& block) { return dynamic_cast<BreakpointData*>(block.userData()) != nullptr; }

class Gutter : public QWidget {
 public:
  explicit Gutter(ProgramEditor* editor) : QWidget(editor), editor_(editor) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Щелчок по номеру строки ставит или снимает точку останова"));
  }
  // Only the width matters to the editor; the gutter's height comes from resizeEvent.
  QSize sizeHint() const override { return {editor_->GutterWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintGutter(event); }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // Only y is used: the point at x 0 and the click's height finds the line beside it, since the
    // gutter and the viewport share a top edge.
    const QTextCursor cursor = editor_->cursorForPosition(QPoint(0, static_cast<int>(event->position().y())));
    editor_->ToggleBreakpoint(cursor.blockNumber());
  }

 private:
  ProgramEditor* editor_;
};

const QColor kExecutingColor(255, 226, 120);
const QColor kBreakpointColor(200, 30, 30);

}  // namespace

ProgramEditor::ProgramEditor(QWidget* parent) : QPlainTextEdit(parent), gutter_(new Gutter(this)) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
  // A new digit in the line count widens the gutter, so the viewport margin is worked out again.
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
  // Keeps the gutter in step with the text: it scrolls with it and repaints the same vertical
  // strip.
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) { UpdateGutter(rect, dy); });
  // Sets the margin once before any block count change arrives.
  UpdateGutterWidth();
}

int ProgramEditor::GutterWidth() const {
  int digits = 2;
  // Two digits up to 99 lines, then one more per tenfold: 1234 lines passes 1234 and 123, giving 4
  // digits.
  for (int count = qMax(1, blockCount()); count >= 100; count /= 10) ++digits;
  // 14 pixels of room plus the digits, measured by the widest usual digit.
  return 14 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

// The left viewport margin leaves the room the gutter widget covers.
void ProgramEditor::UpdateGutterWidth() { setViewportMargins(GutterWidth(), 0, 0, 0); }

void ProgramEditor::UpdateGutter(const QRect& rect, int dy) {
  // A scroll moves the gutter's pixels by dy; otherwise only the strip at the height of the
  // repainted rectangle is redrawn.
  if (dy != 0) gutter_->scroll(0, dy);
  else gutter_->update(0, rect.y(), gutter_->width(), rect.height());
}

void ProgramEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  // The gutter sits over the left margin, from the top to the bottom of the contents area.
  gutter_->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

void ProgramEditor::PaintGutter(QPaintEvent* event) {
  QPainter painter(gutter_);
  painter.fillRect(event->rect(), QColor(232, 232, 232));
  QTextBlock block = firstVisibleBlock();
  // top is the first visible line's top in viewport coordinates, which match the gutter's.
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  const int lineHeight = fontMetrics().height();
  painter.setFont(font());
  // Stops once the lines pass below the rectangle to repaint.
  while (block.isValid() && top <= event->rect().bottom()) {
    const int height = qRound(blockBoundingRect(block).height());
    // Lines above the rectangle, or hidden, are not drawn, yet their height still moves top down.
    if (block.isVisible() && top + height >= event->rect().top()) {
      const int number = block.blockNumber();
      if (HasBreakpoint(block)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBreakpointColor);
        const int size = qMin(lineHeight, 12) - 2;
        painter.drawEllipse(3, top + (lineHeight - size) / 2, size, size);
      }
      // The executing line's number is black, the others grey.
      painter.setPen(number == executingLine_ ? Qt::black : QColor(120, 120, 120));
      painter.drawText(0, top, gutter_->width() - 4, lineHeight, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(number + 1));
    }
    block = block.next();
    top += height;
  }
}

std::vector<int> ProgramEditor::Breakpoints() const {
  std::vector<int> lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    if (HasBreakpoint(block)) lines.push_back(block.blockNumber());
  return lines;
}

void ProgramEditor::ToggleBreakpoint(int line) {
  QTextBlock block = document()->findBlockByNumber(line);
  // A line number beyond the text changes nothing and calls no handler.
  if (!block.isValid()) return;
  // Replacing the block's user data with nullptr clears the mark, and the block deletes the data
  // it held.
  block.setUserData(HasBreakpoint(block) ? nullptr : new BreakpointData);
  gutter_->update();
  if (onBreakpointsChanged) onBreakpointsChanged();
}

void ProgramEditor::SetExecutingLine(int line) {
  // An unchanged line skips the repaint.
  if (line == executingLine_) return;
  executingLine_ = line;
  UpdateExtraSelections();
  gutter_->update();
}

void ProgramEditor::UpdateExtraSelections() {
  QList<QTextEdit::ExtraSelection> selections;
  // -1 finds no valid block, and both tests below leave the selection list empty, which removes
  // the band.
  const QTextBlock block = document()->findBlockByNumber(executingLine_);
  if (executingLine_ >= 0 && block.isValid()) {
    QTextEdit::ExtraSelection band;
    band.format.setBackground(kExecutingColor);
    // Full width colours the whole line across the view, not only its characters.
    band.format.setProperty(QTextFormat::FullWidthSelection, true);
    band.cursor = QTextCursor(block);
    selections.append(band);
  }
  // Replaces every extra selection the editor had, so the old band goes away.
  setExtraSelections(selections);
}

void ProgramEditor::keyPressEvent(QKeyEvent* event) {
  // A key the handler consumes never reaches the editor, so it neither types nor moves the cursor.
  if (onKeyDown && onKeyDown(event)) return;
  QPlainTextEdit::keyPressEvent(event);
}

void ProgramEditor::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  // Releases from auto-repeat are skipped, so onKeyUp runs once, when the key really comes up.
  if (onKeyUp && !event->isAutoRepeat()) onKeyUp();
}

void ProgramEditor::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // Runs after the editor has handled the release, so the cursor and selection already reflect the
  // click.
  if (onMouseUp) onMouseUp();
}

}  // namespace tavi
