// MmProg: the program editor. A plain text editor with a line-number gutter in which a
// click sets or clears a breakpoint, a mark for the executing line of a traced run, and
// hooks for the editor's own key and mouse handlers.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <vector>

namespace tavi {

class ProgramEditor : public QPlainTextEdit {
 public:
  explicit ProgramEditor(QWidget* parent);

  // Indices (from 0) of the lines that carry a breakpoint, ascending.
  std::vector<int> Breakpoints() const;
  void ToggleBreakpoint(int line);
  // Marks line `line` as executing (a full-width band); -1 removes the mark.
  void SetExecutingLine(int line);
  int ExecutingLine() const { return executingLine_; }

  int GutterWidth() const;
  void PaintGutter(QPaintEvent* event);

  // The editor's handlers. KeyDown returns true when it consumed the key.
  std::function<bool(QKeyEvent*)> onKeyDown;
  std::function<void()> onKeyUp;
  std::function<void()> onMouseUp;
  std::function<void()> onBreakpointsChanged;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  void UpdateExtraSelections();

  QWidget* gutter_;
  int executingLine_ = -1;
};

}  // namespace tavi
