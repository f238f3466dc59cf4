// TForm1: the one window of the workbench. It is the Host the language runs against: a run
// is entered from a click or the start timer and keeps the window alive through the message
// pumps the run loop calls. Its controls carry the names the rest of the system uses
// (BtRun, MmProg, Vars, PnPict …); its handlers are named after control and event.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "host/host.h"
#include "host/image_canvas.h"
#include "host/window_layout.h"
#include "interpreter/keyboard_mouse.h"

namespace tavi {

class TSpeedButton;
class ProgramEditor;
class ProgramHighlighter;
class VariableGrid;
class PictureView;
class MediaPlayer;
class BeepPlayer;

// "Тексты TXT|*.txt|Все файлы|*.*" (the code page) as the name filters of a Qt file dialog.
QString FileDialogFilter(const std::string& filter);

class TForm1 : public QWidget, public Host, public ShellCommands {
 public:
  // `arguments`: the command line without the program's name (FormActivate joins them).
  explicit TForm1(QStringList arguments, QWidget* parent = nullptr);
  ~TForm1() override;

  Session& GetSession() { return *session_; }

  // --- Host
  Answer MessageBox(const std::string& title, const std::string& text, Buttons buttons) override;
  std::optional<std::string> InputBox(const std::string& title, const std::string& prompt) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  void ProcessMessages() override;
  void WaitMessages(int milliseconds) override;
  void BackgroundPump() override;
  void BeforeLine(int index) override;
  LocalTime Now() const override;
  char DecimalSeparator() const override;
  void AlertSound() override;
  bool RunDown() const override;
  void SetRunDown(bool down) override;
  bool PauseDown() const override;
  void SetPauseDown(bool down) override;
  bool ProgDown() const override;
  void ShowLineNumber(int number) override;
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void SetEditorReadOnly(bool readOnly) override;
  void ShowResultView() override;
  void ShowEditorAfterError() override;
  void SelectLine(int index) override;
  void HelpAdd(const std::string& item) override;
  void HelpClear() override;
  Size PictureSize() const override;
  void CloseWindow() override;
  Canvas& Surface() override { return canvas_; }
  void Beep(int code) override;
  bool PlayMedium(const std::string& file) override;
  bool MediumPlaying() override;
  void CloseMedium() override;
  // SET (workbench/form1_settings.cpp).
  void Arrange(WindowSetting setting) override;
  void SetClientSize(Size client) override;
  Size ScreenSize() const override;

  // --- ShellCommands (the key and mouse handlers' view of the window)
  bool EditorVisible() const override;
  bool HelpVisible() const override;
  bool GridDown() const override;
  void BtHelpClick() override;
  void HelpLookup(bool findNext) override;
  void NFindClick() override;
  void BtSaveClick() override;
  void BtOpenClick() override;
  void BtProgClick() override;
  void BtDocClick() override;
  void BtVarsClick() override;
  void BtPrintClick() override;
  void BtRunClick() override;
  void StepOneLine() override;
  void SetLineLabel(const std::string& caption) override;
  void SurfaceChanged() override;

  // --- Handlers of the window (Parts of the shell)
  void FormActivate();
  void FormResize();
  void TmBegTimer();
  void BtNewClick();
  void BtFindClick();
  void BtGridClick();
  void BtMenuClick();
  void BtSplitMouseDown(int x, int y);
  void BtSplitMouseMove(int x);
  void nExitClick();
  void nFindDnClick();
  void NRenumClick();
  void NoRenumClick();
  void NstairClick();
  void NoStairClick();
  void SavePicture();
  // Loads a project file into the editor; false (after the toolkit's message) when it
  // cannot be read. Does not touch Modified or the project path.
  bool LoadProject(const std::string& path);
  // The editor shows the program's current lines (normally done at the next pump).
  void SyncEditorFromProgram();
  // The Vars grid shows the table's current rows (normally done at pumps while shown).
  void RefreshVars();

  // Controls, named as the rest of the system names them.
  TSpeedButton* BtMenu = nullptr;
  TSpeedButton* BtNew = nullptr;
  TSpeedButton* BtOpen = nullptr;
  TSpeedButton* BtSave = nullptr;
  TSpeedButton* BtPrint = nullptr;
  TSpeedButton* BtRun = nullptr;
  TSpeedButton* BtPause = nullptr;
  TSpeedButton* BtProg = nullptr;
  TSpeedButton* BtDoc = nullptr;
  TSpeedButton* BtVars = nullptr;
  TSpeedButton* BtHelp = nullptr;
  TSpeedButton* BtFind = nullptr;
  TSpeedButton* BtGrid = nullptr;
  TSpeedButton* BtSplit = nullptr;
  QLabel* LbNom = nullptr;
  ProgramEditor* MmProg = nullptr;
  QListWidget* MmHelp = nullptr;
  VariableGrid* Vars = nullptr;
  QFrame* PnPict = nullptr;
  QScrollArea* Scr = nullptr;
  PictureView* Pict = nullptr;
  QMenu* Menu = nullptr;
  QAction* nFind = nullptr;
  QAction* nFindDn = nullptr;
  QAction* NRenum = nullptr;
  QAction* NoRenum = nullptr;
  QAction* Nstair = nullptr;
  QAction* NoStair = nullptr;
  QAction* nExit = nullptr;
  QTimer* TmBeg = nullptr;
  QWidget* Player = nullptr;  // the player panel (SET PLAYER), made on first need

 protected:
  // Dialogs the project commands use; tests answer them by overriding.
  // The open or save dialog for a project; nullopt on Cancel. `proposed` is the project path.
  virtual std::optional<std::string> ProjectFileDialog(bool save, const std::string& proposed);
  // The input box of "Найти" with a proposed text; nullopt on Cancel.
  virtual std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                             const std::string& proposed);
  // The file the result view's picture is saved in; nullopt on Cancel.
  virtual std::optional<std::string> PictureFileDialog();

  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateToolbar();
  void CreateWorkArea();
  void CreateMenu();
  void ConnectHandlers();
  void FormCreate();

  // A run inside the window, from BtRunClick or the start timer.
  void RunInWindow();
  // The message pump's own chores: the line label, the editor, the grid, the picture.
  void BeforePump(bool always);
  void Pump();

  // Editor and program.
  void MmProgChange(int position, int removed, int added);
  void RebuildProgramFromEditor();
  QString ProgramAsEditorText() const;
  void ProgramChanged();
  void UpdateBreakpointFlags();
  bool MmProgKeyDown(QKeyEvent* event);
  void MmProgKeyUp();
  void MmProgMouseUp();
  int CaretLine() const;
  // Positions in the editor's whole text with CR LF between lines.
  int CaretPosition() const;
  int SelectionLength() const;
  void SelectInEditor(int start, int length);
  std::vector<std::string> HelpItems() const;
  void ReplaceProgram(std::vector<std::string> lines);

  // Keys and mouse.
  void HandleKeyPress(QKeyEvent* event);
  void PictMouseDown(MouseButton button, int x, int y);
  void PictMouseMove(HeldButtons held, int x, int y);

  std::string FileNamePart(const std::string& path) const;

  // SET's placements and frames (workbench/form1_settings.cpp).
  WorkAreaLayout CurrentLayout() const;
  void ApplyLayout(const WorkAreaLayout& layout);
  void SetBorder(Qt::WindowFlags border);  // no flags: sizeable
  void HideViewButtons();                   // NOFRAME and PROF
  void SetPictureScrolls(bool scrolls);     // SCROLL, or NOSCROLL and FULL
  void LayOutNow(QSize client);            // the resize rules for a size just asked for
  bool Running() const { return runDepth_ > 0; }

  QStringList arguments_;
  ImageCanvas canvas_;
  std::unique_ptr<Session> session_;
  ProgramHighlighter* highlighter_ = nullptr;
  bool activated_ = false;

  // Editor ↔ program.
  bool syncingEditor_ = false;    // the editor is being changed to match the program
  bool updatingProgram_ = false;  // the program is being changed to match the editor
  bool editorDirty_ = false;      // the program changed since the editor last showed it
  bool endsWithBreak_ = false;    // the editor's text ends with a line break
  bool utf8Project_ = false;      // the project file was UTF-8 and is saved back as such
  int editorBlocks_ = 1;
  std::string searchText_;        // SearchText of "Найти"

  // Runs.
  int runDepth_ = 0;
  int shownLineNumber_ = -1;      // the number ShowLineNumber asked for, not yet shown
  bool stepPending_ = false;      // F7: pause again before the next line
  std::vector<char> breakpointFlags_;
  bool anyBreakpoint_ = false;
  QElapsedTimer pumpClock_;
  qint64 lastPump_ = -1000;
  qint64 lastVarsRefresh_ = -1000;
  qint64 lastPictUpdate_ = -1000;
  QTimer* fadeTimer_ = nullptr;

  // Sound and video, made on first use (workbench/form1_media.cpp).
  MediaPlayer& Media();
  void ShowPlayerPanel();
  std::unique_ptr<MediaPlayer> media_;
  std::unique_ptr<BeepPlayer> beeps_;
  QWidget* video_ = nullptr;
};

}  // namespace tavi
