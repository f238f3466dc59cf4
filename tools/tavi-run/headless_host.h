// The headless window of tavi-run: answers dialogs from a list, records what a person
// would have seen as transcript events, and draws on an image nobody looks at (made only
// when a run draws: tools/tavi-run/headless_canvas.h).
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/window_layout.h"
#include "tools/tavi-run/headless_canvas.h"

namespace tavi {

class HeadlessHost : public Host {
 public:
  // Window design client size and the layout rules give the result panel this size.
  static constexpr Size kPictureSize{434, 286};
  // The screen the headless window stands on (SET HALF, FULL, MAX). The window has no frame:
  // its client area is its whole size, so maximised or full screen it is the screen.
  static constexpr Size kScreenSize{1024, 768};

  HeadlessHost(char decimalSeparator, std::vector<std::string> answers);

  Answer MessageBox(const std::string& title, const std::string& text, Buttons buttons) override;
  std::optional<std::string> InputBox(const std::string& title, const std::string& prompt) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;

  void ProcessMessages() override {
    CheckDeadline();
    if (pumpHook) pumpHook();
  }
  void WaitMessages(int) override { CheckDeadline(); }
  void BackgroundPump() override { CheckDeadline(); }
  bool SitsOutTraceDelay() const override { return false; }

  LocalTime Now() const override;
  char DecimalSeparator() const override { return separator_; }
  // With a sandbox: true only for paths inside it (after `..` and symbolic links);
  // a refusal is recorded as a "denied" event.
  bool MayOpen(const std::string& path) override;

  bool RunDown() const override { return run_; }
  void SetRunDown(bool down) override { run_ = down; }
  bool PauseDown() const override { return false; }
  void SetPauseDown(bool) override {}
  bool ProgDown() const override { return progDown_; }
  void ShowLineNumber(int) override {}
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  void SetEditorReadOnly(bool) override {}
  void ShowResultView() override { progDown_ = false; }
  void ShowEditorAfterError() override {}
  void SelectLine(int) override {}
  void HelpAdd(const std::string& item) override;
  void HelpClear() override;
  Size PictureSize() const override { return {layout_.pict.width, layout_.pict.height}; }
  void CloseWindow() override;

  Canvas& Surface() override { return canvas_; }
  void TextPrinted(int x, int y, const std::string& text) override;
  void PictureDrawn(const std::string& file, int x, int y, bool loaded) override;
  // OPEN PRINTER, BEEP and PLAY are recorded as events; no device is opened.
  std::unique_ptr<LinePrinter> OpenLinePrinter() override;
  void Beep(int code) override;
  bool PlayMedium(const std::string& file) override;
  // SET: each effect is recorded as a "window" event; the work area follows the layout rules.
  void Arrange(WindowSetting setting) override;
  void SetClientSize(Size client) override;
  Size ScreenSize() const override { return kScreenSize; }
  const WorkAreaLayout& Layout() const { return layout_; }

  // The closing handler of the window (EXIT); true when it agreed to close.
  std::function<bool()> closeHandler;
  // Called at every ProcessMessages (--keys delivers one key or click there).
  std::function<void()> pumpHook;
  bool Closed() const { return closed_; }

  // Caption without an event (loading the project names the window).
  void NameWindow(const std::string& caption) { caption_ = caption; }
  // The surface with its bitmap as the run left it (a reset still owed is painted first);
  // this opens the graphics module when nothing has drawn yet.
  ImageCanvas& Image() { return canvas_.Image(); }
  const std::vector<std::string>& Events() const { return events_; }

  // --sandbox: every file the program touches must lie inside `directory` (which exists).
  void SetSandbox(const std::filesystem::path& directory);
  // --timeout: at this moment the next pump releases the run flag, as Start/Stop would.
  void SetDeadline(std::chrono::steady_clock::time_point deadline) { deadline_ = deadline; }
  bool TimedOut() const { return timedOut_; }
  // The plain transcript: printed texts (to standard output) and message boxes (to
  // standard error), in order, in the code page.
  struct PlainLine {
    bool message;
    std::string text;
  };
  const std::vector<PlainLine>& PlainLines() const { return plain_; }
  void Record(std::string eventJson) { events_.push_back(std::move(eventJson)); }

 private:
  // The next answer line; nullopt when none is left.
  std::optional<std::string> NextAnswer();
  void CheckDeadline();
  // The window's design laid out once by the resize rules, as it first shows.
  static WorkAreaLayout DesignLayout();
  // Pict's size (what CLS and the start of a run clear) after the layout changed.
  void SizePictureControl();

  char separator_;
  std::deque<std::string> answers_;
  std::vector<std::string> events_;
  std::vector<PlainLine> plain_;
  HeadlessCanvas canvas_;
  std::string caption_;
  bool run_ = false;
  bool closed_ = false;
  WorkAreaLayout layout_ = DesignLayout();
  bool progDown_ = false;  // BtProg: only SET PROG presses it in a headless run
  bool pictFills_ = false; // Pict aligned to fill its scroll box (SET NOSCROLL, FULL)
  std::filesystem::path sandbox_;  // empty: no sandbox
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  bool timedOut_ = false;
};

}  // namespace tavi
