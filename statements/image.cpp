// IMAGE: a picture file drawn onto the surface at a point. The last picture loaded is kept
// (Sprt), so a failed load draws the previous one again.
#include <memory>

#include "expressions/diagnostics.h"
#include "expressions/evaluator.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "host/codepage.h"
#include "host/graphics_module.h"
#include "interpreter/statements.h"
#include "statements/file_names.h"
#include "statements/graphics/operands.h"

namespace tavi {

void Image(Run& run, std::string& text) {
  Session& s = run.session;
  CanvasPoint at;
  std::string operand = text;
  if (const ToSplit split = SplitTo(operand); split.position > 0) {
    at = ReadPoint(s, split.second);
    operand = split.first;
  }
  const std::string file = WithDefaultExtension(Trim(Evaluate(s, operand)), ".bmp");

  std::shared_ptr<const Picture> picture;
  if (run.host.MayOpen(FullPath(file))) picture = Graphics().LoadPicture(FilePath(file));
  const bool loaded = picture != nullptr;
  if (loaded) s.picture = std::move(picture);
  else ErrorReport(s, msg::kNoPictureFile + file);

  if (s.picture) run.host.Surface().Draw(at.x, at.y, *s.picture);
  run.host.PictureDrawn(file, at.x, at.y, loaded);
  run.host.ProcessMessages();
}

}  // namespace tavi
