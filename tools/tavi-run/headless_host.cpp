// HeadlessHost: dialogs answered from --answers, events for the transcript.
#include "tools/tavi-run/headless_host.h"

#include <QDateTime>
#include <filesystem>
#include <fstream>

#include "host/codepage.h"
#include "tools/tavi-run/json_writer.h"

namespace tavi {
namespace {

// An answer line equal to exactly this text, case included, stands for pressing Escape in any
// dialog.
const std::string kEscape = "<Esc>";

// Only ASCII A–Z are lowered, by adding 32 ('Y', 89, becomes 'y', 121). Every other byte,
// code-page letters included, is kept as it is.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

// The line matches if it equals the Latin word ignoring ASCII case, or if its UTF-8 form equals
// the Russian word either exactly or after the same ASCII-only lowering.
bool IsAnswer(const std::string& line, std::string_view latin, std::string_view russianUtf8) {
  const std::string lower = Lower(line);
  return lower == latin || Cp1251ToUtf8(line) == russianUtf8 ||
         Lower(Cp1251ToUtf8(line)) == Lower(std::string(russianUtf8));
}

const char* ButtonsName(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return "ok";
    case Buttons::OkCancel: return "okcancel";
    case Buttons::YesNo: return "yesno";
  }
  return "ok";
}

const char* AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Ok: return "ok";
    case Answer::Cancel: return "cancel";
    case Answer::Yes: return "yes";
    case Answer::No: return "no";
  }
  return "ok";
}

}  // namespace

HeadlessHost::HeadlessHost(char decimalSeparator, std::vector<std::string> answers)
    : separator_(decimalSeparator), answers_(answers.begin(), answers.end()) {}

std::optional<std::string> HeadlessHost::NextAnswer() {
  if (answers_.empty()) return std::nullopt;
  std::string line = std::move(answers_.front());
  answers_.pop_front();
  return line;
}

// Only two-button boxes consume an answer line. Yes/No gives Yes only for a "yes" or "да" line; a
// missing line, <Esc> or anything else gives No. OK/Cancel gives Cancel only for <Esc>, "cancel"
// or "отмена", so no line left means OK. A plain OK box reads nothing.
Answer HeadlessHost::MessageBox(const std::string& title, const std::string& text, Buttons buttons) {
  Answer answer = Answer::Ok;
  if (buttons == Buttons::YesNo) {
    const std::optional<std::string> line = NextAnswer();
    answer = line && *line != kEscape && IsAnswer(*line, "yes", "да") ? Answer::Yes : Answer::No;
  } else if (buttons == Buttons::OkCancel) {
    const std::optional<std::string> line = NextAnswer();
    const bool cancel = line && (*line == kEscape || IsAnswer(*line, "cancel", "отмена"));
    answer = cancel ? Answer::Cancel : Answer::Ok;
  }
  Record(JsonObject()
             .Text("type", "message")
             .Text("buttons", ButtonsName(buttons))
             .Text("title", title)
             .Text("text", text)
             .Text("answer", AnswerName(answer))
             .Str());
  plain_.push_back({true, text});
  return answer;
}

std::optional<std::string> HeadlessHost::InputBox(const std::string& title, const std::string& prompt) {
  std::optional<std::string> line = NextAnswer();
  // Both <Esc> and an empty answer list cancel the box and return nullopt.
  if (line && *line == kEscape) line.reset();
  // Longer answers are cut to their first 255 bytes, so a 300-byte line keeps 255.
  if (line && line->size() > 255) line->resize(255);
  JsonObject event;
  event.Text("type", "input").Text("title", title).Text("prompt", prompt);
  if (line) event.Text("answer", *line);
  else event.Null("answer");
  Record(event.Str());
  return line;
}

std::optional<std::string> HeadlessHost::OpenFileDialog(const FileDialogRequest&) {
  std::optional<std::string> line = NextAnswer();
  if (line && *line == kEscape) line.reset();
  // The answer is made absolute before it is recorded, so the transcript shows the full path the
  // run would get.
  if (line) line = PathText(std::filesystem::absolute(FilePath(*line)));
  JsonObject event;
  event.Text("type", "open_dialog");
  if (line) event.Text("answer", *line);
  else event.Null("answer");
  // This is recorded before the sandbox check, so a refused file shows as an open_dialog answer
  // followed by the denied event that MayOpen adds.
  Record(event.Str());
  // A file outside the sandbox cannot be chosen: the dialog ends as if cancelled.
  if (line && !MayOpen(*line)) line.reset();
  return line;
}

void HeadlessHost::SetSandbox(const std::filesystem::path& directory) {
  // The sandbox is kept absolute and resolved so that MayOpen can compare path components. A
  // trailing separator leaves an empty last component ("/tmp/box/" ends in ""), which no resolved
  // file path would match, so it is dropped.
  sandbox_ = std::filesystem::weakly_canonical(std::filesystem::absolute(directory));
  if (sandbox_.filename().empty()) sandbox_ = sandbox_.parent_path();  // "dir/" is "dir"
}

// With no sandbox, every path is allowed and nothing is recorded. Because the error_code overloads
// are used, a path that cannot be resolved is refused instead of throwing.
bool HeadlessHost::MayOpen(const std::string& path) {
  if (sandbox_.empty()) return true;
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(fs::absolute(FilePath(path), error), error);
  // The resolved path must begin with every component of the sandbox; a name that is still
  // a symbolic link after resolving points nowhere yet, and writing it would create its target.
  bool inside = !error && !resolved.empty();
  if (inside) {
    // For example, with the sandbox /tmp/box, /tmp/box/a.txt passes. /tmp/box2/a.txt fails because
    // "box2" differs from "box", and /tmp runs out of components before the sandbox does.
    auto at = resolved.begin();
    for (auto part = sandbox_.begin(); inside && part != sandbox_.end(); ++part, ++at)
      inside = at != resolved.end() && *at == *part;
    inside = inside && !fs::is_symlink(fs::symlink_status(resolved, error));
  }
  if (!inside) Record(JsonObject().Text("type", "denied").Text("file", path).Str());
  return inside;
}

// This acts only while a deadline is set and the run flag is up. It then clears the flag and marks
// the timeout, so later pumps return at once.
void HeadlessHost::CheckDeadline() {
  if (!deadline_ || !run_ || std::chrono::steady_clock::now() < *deadline_) return;
  timedOut_ = true;
  run_ = false;
}

// Local wall-clock time from Qt; dayOfWeek counts Monday as 1 through Sunday as 7.
LocalTime HeadlessHost::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec(),
          date.dayOfWeek()};
}

void HeadlessHost::SetCaption(const std::string& caption) {
  caption_ = caption;
  Record(JsonObject().Text("type", "caption").Text("text", caption).Str());
}

void HeadlessHost::HelpAdd(const std::string& item) {
  Record(JsonObject().Text("type", "help").Text("text", item).Str());
}

void HeadlessHost::HelpClear() { Record(JsonObject().Text("type", "help_clear").Str()); }

// Without a handler the window simply closes; a handler that returns false keeps it open and
// Closed() false.
void HeadlessHost::CloseWindow() {
  if (!closeHandler || closeHandler()) closed_ = true;
}

void HeadlessHost::TextPrinted(int x, int y, const std::string& text) {
  Record(JsonObject().Text("type", "print").Integer("x", x).Integer("y", y).Text("text", text).Str());
  plain_.push_back({false, text});
}

namespace {

// One "printer" event per printed line.
class RecordingPrinter : public LinePrinter {
 public:
  explicit RecordingPrinter(HeadlessHost& host) : host_(host) {}
  // Every line is recorded and reported as printed, so the program never sees a printer failure.
  // The printer holds a reference to the host and must not outlive it.
  bool PrintLine(const std::string& line) override {
    host_.Record(JsonObject().Text("type", "printer").Text("text", line).Str());
    return true;
  }
  bool EndJob() override { return true; }

 private:
  HeadlessHost& host_;
};

}  // namespace

std::unique_ptr<LinePrinter> HeadlessHost::OpenLinePrinter() { return std::make_unique<RecordingPrinter>(*this); }

void HeadlessHost::Beep(int code) { Record(JsonObject().Text("type", "beep").Integer("code", code).Str()); }

// A medium "opens" when it is a readable file.
bool HeadlessHost::PlayMedium(const std::string& file) {
  // Both a regular-file test and an actual open must succeed, so a directory or an unreadable file
  // gives ok false. The error_code overload keeps a failed test from throwing.
  std::error_code error;
  const bool ok = std::filesystem::is_regular_file(FilePath(file), error) &&
                  std::ifstream(FilePath(file), std::ios::binary).good();
  Record(JsonObject().Text("type", "play").Text("file", file).Boolean("ok", ok).Str());
  return ok;
}

void HeadlessHost::PictureDrawn(const std::string& file, int x, int y, bool loaded) {
  Record(JsonObject().Text("type", "image").Text("file", file).Integer("x", x).Integer("y", y).Boolean("ok", loaded).Str());
}

}  // namespace tavi

namespace tavi {
namespace {

// These are the names used in window events; a setting not listed gives an empty name.
const char* SettingName(WindowSetting setting) {
  switch (setting) {
    case WindowSetting::ShowPlayer: return "show_player";
    case WindowSetting::Minimize: return "minimize";
    case WindowSetting::Maximize: return "maximize";
    case WindowSetting::FullScreen: return "full_screen";
    case WindowSetting::StayOnTop: return "stay_on_top";
    case WindowSetting::DialogFrame: return "dialog_frame";
    case WindowSetting::NoFrame: return "no_frame";
    case WindowSetting::ProfessionalView: return "professional_view";
    case WindowSetting::PictureFills: return "picture_fills";
    case WindowSetting::PictureScrolls: return "picture_scrolls";
    case WindowSetting::PointerHourglass: return "pointer_hourglass";
    case WindowSetting::PointerArrow: return "pointer_arrow";
    case WindowSetting::PointerCross: return "pointer_cross";
    case WindowSetting::PointerHidden: return "pointer_hidden";
    case WindowSetting::ShowHelpList: return "show_help_list";
    case WindowSetting::ShowPictureOnly: return "show_picture_only";
    case WindowSetting::ShowProgram: return "show_program";
  }
  return "";
}

}  // namespace

// Starts from a default layout and applies the resize rules once; this is the layout layout_ holds
// before any SET.
WorkAreaLayout HeadlessHost::DesignLayout() {
  WorkAreaLayout layout;
  ResizeWorkArea(layout);
  return layout;
}

// The frameless headless window: a border change keeps the client size; maximised and full
// screen it is the screen. Buttons, frame, pointer and player leave the layout alone.
void HeadlessHost::Arrange(WindowSetting setting) {
  // The event is recorded for every setting, including those that fall to the default branch and
  // leave the layout alone.
  Record(JsonObject().Text("type", "window").Text("setting", SettingName(setting)).Str());
  switch (setting) {
    case WindowSetting::Maximize: ChangeClientSize(layout_, kScreenSize); break;
    case WindowSetting::FullScreen:
      // Full screen also makes Pict fill its panel, so Pict's size follows the screen-sized
      // layout.
      LayOutFullScreen(layout_, kScreenSize);
      pictFills_ = true;
      break;
    case WindowSetting::NoFrame: FillClientWithPanel(layout_); break;
    case WindowSetting::ProfessionalView: SpreadPanelOverToolbar(layout_); break;
    case WindowSetting::PictureFills: pictFills_ = true; break;
    case WindowSetting::PictureScrolls:
      pictFills_ = false;
      // Scrolling gives Pict a fixed 1024 by 2048 size. With pictFills_ now false, the
      // SizePictureControl call below leaves that size alone.
      canvas_.SetControlSize(1024, 2048);
      break;
    case WindowSetting::ShowHelpList: layout_.helpVisible = true; break;
    case WindowSetting::ShowPictureOnly:
      layout_.helpVisible = false;
      progDown_ = false;
      break;
    case WindowSetting::ShowProgram:
      PlacePanelBelowToolbar(layout_);
      progDown_ = true;
      break;
    default: break;
  }
  // This runs after every setting but only changes the control while Pict fills its panel.
  SizePictureControl();
}

void HeadlessHost::SetClientSize(Size client) {
  Record(JsonObject()
             .Text("type", "window")
             .Text("setting", "client_size")
             .Integer("width", client.width)
             .Integer("height", client.height)
             .Str());
  // The event carries the requested size; the layout rules then decide the panel and Pict sizes.
  ChangeClientSize(layout_, client);
  SizePictureControl();
}

// Aligned to its scroll box, which fills the panel without a border or scroll bars, Pict has
// the panel's size; otherwise it keeps its own.
void HeadlessHost::SizePictureControl() {
  if (pictFills_) canvas_.SetControlSize(layout_.pict.width, layout_.pict.height);
}

}  // namespace tavi
