// SET: the running program arranges the window (size, frame, views, scrolling, pointer,
// player panel) and switches tracing off.
#include <string_view>

#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "interpreter/statements.h"

namespace tavi {
namespace {

using OptionAction = void (*)(Run& run);

struct SetOption {
  std::string_view word;
  OptionAction action;
};

template <WindowSetting setting>
void Arrange(Run& run) {
  run.host.Arrange(setting);
}

template <int width, int height>
void ClientSize(Run& run) {
  run.host.SetClientSize({width, height});
}

// The options in the order they apply, whatever their order on the line. NOSCROLL comes
// before SCROLL, so that its removal keeps it from also being taken for SCROLL.
constexpr SetOption kSetOptions[] = {
    {"PLAYER", Arrange<WindowSetting::ShowPlayer>},
    {"SPEED", [](Run& run) { run.session.tracing = false; }},
    {"MIN", Arrange<WindowSetting::Minimize>},
    {"MID", ClientSize<190, 150>},
    {"BIG", ClientSize<640, 480>},
    {"HALF",
     [](Run& run) {
       const Size screen = run.host.ScreenSize();
       run.host.SetClientSize({screen.width / 2, screen.height / 2});
     }},
    {"MAX", Arrange<WindowSetting::Maximize>},
    {"FULL", Arrange<WindowSetting::FullScreen>},
    {"TOP", Arrange<WindowSetting::StayOnTop>},
    {"DIALOG", Arrange<WindowSetting::DialogFrame>},
    {"NOFRAME", Arrange<WindowSetting::NoFrame>},
    {"PROF",
     [](Run& run) {
       run.host.Arrange(WindowSetting::ProfessionalView);
       run.session.tracing = false;
     }},
    {"NOSCROLL", Arrange<WindowSetting::PictureFills>},
    {"SCROLL", Arrange<WindowSetting::PictureScrolls>},
    {"WAIT", Arrange<WindowSetting::PointerHourglass>},
    {"CURSOR", Arrange<WindowSetting::PointerArrow>},
    {"CROSS", Arrange<WindowSetting::PointerCross>},
    {"HIDE", Arrange<WindowSetting::PointerHidden>},
    {"HELP", Arrange<WindowSetting::ShowHelpList>},
    {"PICT", Arrange<WindowSetting::ShowPictureOnly>},
    {"PROG", Arrange<WindowSetting::ShowProgram>},
};

}  // namespace

// The operand is a list of words, never evaluated. Each option is looked for as a plain
// substring of what is left (quotes mean nothing here); its first occurrence is cut out and
// its action taken. What remains is reported, but only while the run is traced: SPEED and
// PROF, which end tracing, thereby also silence this check for their own line.
void Set(Run& run, std::string& text) {
  std::string rest = text;
  for (const SetOption& option : kSetOptions) {
    const size_t at = rest.find(option.word);
    if (at == std::string::npos) continue;
    rest.erase(at, option.word.size());
    option.action(run);
  }
  if (run.session.tracing && !Trim(rest).empty()) ErrorReport(run.session, msg::kBadSetParameter + rest);
}

}  // namespace tavi
