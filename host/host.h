// What the language needs of the window toolkit. Two implementations: the Qt workbench
// window and the recording host of tavi-run. Every call is synchronous and made on the one
// interface thread; dialogs are modal and keep the window alive while they are open.
#pragma once

#include <optional>
#include <string>

#include "host/canvas.h"
#include "host/line_printer.h"
#include "host/program_text.h"

namespace tavi {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct LocalTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int weekday = 1;  // Monday 1 … Sunday 7

  double SecondsOfDay() const { return hour * 3600.0 + minute * 60.0 + second + millisecond * 0.001; }
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct FileDialogRequest {
  std::string filter;            // "Тексты TXT|*.txt|Все файлы|*.*"
  std::string defaultExtension;  // without the dot
};

// What SET asks of the window, one value per effect, in the order SET applies them. Each
// acts at once and lasts beyond the run (the pointer only until the next run starts:
// ShowResultView resets it). Bounds are those of the window's design (host/window_layout.h).
enum class WindowSetting {
  ShowPlayer,        // PLAYER: show the player panel Player (441, 4; 197 x 25) with its buttons
  Minimize,          // MIN: minimise the application; the client size stays
  Maximize,          // MAX: window state maximised; the resize rules then lay out the views
  FullScreen,        // FULL: border none; PnPict at 0, 0; the window's bounds the whole primary
                     //   screen; Pict fills Scr; then the resize rules, even if the size stayed
  StayOnTop,         // TOP: the window stays on top of other windows
  DialogFrame,       // DIALOG: dialog frame; the user cannot resize (SetClientSize still can)
  NoFrame,           // NOFRAME: border none; PnPict := 0, 0 and the client size measured after
                     //   that; BtVars, BtProg hidden; BtHelp up and hidden; BtSplit hidden
  ProfessionalView,  // PROF: BtVars, BtProg hidden; BtHelp up and hidden; PnPict top := BtNew's
                     //   top, width := client width - PnPict left - 4, height := client height
                     //   - PnPict top - 4; BtSplit hidden (the caller turns tracing off)
  PictureFills,      // NOSCROLL: Pict aligned to fill Scr's client area: no scroll bars
  PictureScrolls,    // SCROLL: Pict not aligned, 1024 x 2048 at Scr's origin; Scr scrolls over
                     //   it (below the 768 rows of the bitmap the area stays empty)
  PointerHourglass,  // WAIT: the pointer over Pict
  PointerArrow,      // CURSOR
  PointerCross,      // CROSS
  PointerHidden,     // HIDE: no pointer over Pict
  ShowHelpList,      // HELP: MmHelp shown, in front, focused; BtHelp down (no width changes)
  ShowPictureOnly,   // PICT: MmHelp and MmProg hidden; BtHelp and BtProg up; BtDoc down
  ShowProgram,       // PROG: PnPict at 5, 36; MmProg shown, in front; BtProg down (so the trace
                     //   display follows, ProgDown); then the resize rules
};

class Host {
 public:
  virtual ~Host() = default;

  // --- Dialogs (texts are Windows-1251). Title is the window caption; callers pass it.
  // A message box with the given buttons; returns the button pressed.
  virtual Answer MessageBox(const std::string& title, const std::string& text, Buttons buttons) = 0;
  // The one-line input box (at most 255 characters, starts empty); nullopt on Cancel.
  virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt) = 0;
  // The open dialog for data files; the chosen full path, or nullopt on Cancel.
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;

  // --- The message pump. ProcessMessages handles every waiting event and returns at once;
  // key, mouse and button handlers of the window run inside it.
  virtual void ProcessMessages() = 0;
  // Waits up to `milliseconds` for an event and handles what arrived (the trace and pause waits).
  virtual void WaitMessages(int milliseconds) = 0;
  // Called now and then by an untraced run, so that Start/Stop and F9 can end any loop.
  virtual void BackgroundPump() {}
  // Whether the end-of-line wait of one second is sat out (nobody watches a headless run).
  virtual bool SitsOutTraceDelay() const { return true; }
  // Told before line `index` (from 0) executes, in every run, traced or not (breakpoints
  // and single steps of the window press Pause here).
  virtual void BeforeLine(int /*index*/) {}

  // --- System services.
  virtual LocalTime Now() const = 0;
  virtual char DecimalSeparator() const = 0;
  virtual void AlertSound() {}
  // Asked before a program opens, saves, loads, includes or reads any file (full path in the
  // code page). False makes the statement fail as if the file could not be opened.
  virtual bool MayOpen(const std::string& /*path*/) { return true; }

  // --- The window's controls as the interpreter reads and writes them.
  virtual bool RunDown() const = 0;            // BtRun: the run flag
  virtual void SetRunDown(bool down) = 0;      // raises no click
  virtual bool PauseDown() const = 0;          // BtPause
  virtual void SetPauseDown(bool down) = 0;
  virtual bool ProgDown() const = 0;           // BtProg: the program view is shown
  virtual void ShowLineNumber(int number) = 0; // LbNom
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetEditorReadOnly(bool readOnly) = 0;  // grey when read-only
  // Start of a run: the result view in front (PnPict shown, BtGrid enabled and up, nFind and
  // nFindDn disabled, MmProg hidden, BtDoc down), scroll positions 0, the arrow pointer.
  virtual void ShowResultView() = 0;
  // After an error report while tracing: the editor writable, shown, focused, BtProg down.
  virtual void ShowEditorAfterError() = 0;
  // Marks program line `index` (from 0) in the editor, as the window's text selection does.
  virtual void SelectLine(int index) = 0;
  virtual void HelpAdd(const std::string& item) = 0;   // MmHelp
  virtual void HelpClear() = 0;
  virtual Size PictureSize() const = 0;                // PnPict: SCRL, SCRH
  // EXIT: asks the window to close (its closing handler may ask about saving).
  virtual void CloseWindow() = 0;

  // --- Output.
  virtual Canvas& Surface() = 0;  // the drawing surface Pict
  // Told after each printing step, with the top-left corner the text was drawn at.
  virtual void TextPrinted(int /*x*/, int /*y*/, const std::string& /*text*/) {}
  // Told after each IMAGE with the file name tried, the point and whether it loaded (when it
  // did not, the previous picture, if any, was drawn there).
  virtual void PictureDrawn(const std::string& /*file*/, int /*x*/, int /*y*/, bool /*loaded*/) {}

  // --- Printer, sound and video (OPEN PRINTER, BEEP, PLAY).
  // A new print job of text lines; nullptr when there is no printer. By default the system
  // printer (host/line_printer.h).
  virtual std::unique_ptr<LinePrinter> OpenLinePrinter() { return OpenSystemLinePrinter(); }
  // The alert sound of BEEP for `code` (-1 the plain beep; 0, 16, 32, 48 and 64 the default,
  // error, question, warning and information sounds; any other code the default sound).
  // Does not wait for the sound.
  virtual void Beep(int /*code*/) { AlertSound(); }
  // PLAY: opens the medium `file` (code page, relative to the working folder), closing the
  // one open before, and starts playing without waiting for the end; a video shows over the
  // result view. False when the medium cannot be opened.
  virtual bool PlayMedium(const std::string& /*file*/) { return false; }
  // Whether the open medium is playing now (not paused, stopped or at its end).
  virtual bool MediumPlaying() { return false; }
  // Closes the open medium, if any.
  virtual void CloseMedium() {}

  // --- SET: the window as a running program arranges it (the defaults do nothing).
  // One effect of SET, as WindowSetting describes it; after it PictureSize tells the new size.
  virtual void Arrange(WindowSetting /*setting*/) {}
  // MID, BIG, HALF: the client area becomes `client`; when that changed the size, the resize
  // rules lay out the views before the call returns (so SCRL and SCRH see them).
  virtual void SetClientSize(Size /*client*/) {}
  // The primary screen's size in pixels (HALF, FULL).
  virtual Size ScreenSize() const { return {1024, 768}; }
};

}  // namespace tavi
