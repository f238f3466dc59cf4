// Reads the language reference from the workbench's resources.
#include "workbench/help/help_reference.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <stdexcept>
#include <string_view>

#include "host/codepage.h"

// The resource lives in a static library: nothing would pull its object file into the
// program unless something refers to it, so the loader registers it by name.
static void RegisterHelpResource() { Q_INIT_RESOURCE(help_reference); }

namespace tavi {

std::vector<std::string> HelpReferenceItems() {
  static const bool registered = (RegisterHelpResource(), true);
  (void)registered;

  QFile file(QStringLiteral(":/help/reference.txt"));
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("the help reference is missing from the resources");
  const QByteArray bytes = file.readAll();
  const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));

  // One item per line; every line, the last included, ends with a line feed. A carriage
  // return before it (a checkout that converted line ends) is not part of the item.
  std::vector<std::string> items;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    items.push_back(Utf8ToCp1251(line));
    start = end + 1;
  }
  return items;
}

}  // namespace tavi
