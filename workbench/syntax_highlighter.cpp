// ProgramHighlighter: a small scanner over one line, with the keywords taken from the
// dispatch table and the built-in functions, so the colours follow the language.
#include "workbench/syntax_highlighter.h"

#include "expressions/functions.h"
#include "interpreter/dispatch_table.h"

namespace tavi {
namespace {

using Kind = ProgramHighlighter::Kind;

// Built once, on the first call: the fixed words plus every keyword of the dispatch table.
const std::unordered_set<std::string>& Keywords() {
  static const std::unordered_set<std::string> words = [] {
    std::unordered_set<std::string> set = {"PRINT", "LET", "HELP", "HEAD", "THEN", "TO", "STEP", "ON", "SUB",
                                            "ELSE", "END", "ENDIF", "WRITE", "APPEND", "READ", "PRINTER", "PRED",
                                            "AND", "OR"};
    for (const DispatchRow& row : DispatchTable()) {
      std::string word(row.keyword);
      while (!word.empty() && word.back() == ' ') word.pop_back();
      set.insert(word);
    }
    return set;
  }();
  return words;
}

const std::unordered_set<std::string>& FunctionNames() {
  // Built once, like Keywords, from the fixed named values and every name in kFunctions.
  static const std::unordered_set<std::string> words = [] {
    std::unordered_set<std::string> set = {"INKEY", "CLICK", "MOUSEX", "MOUSEY", "TRUE", "FALSE", "PI",
                                            "TIME", "DATE", "SCRL", "SCRH", "SCRY", "EOF", "ISF", "VER",
                                            "DAY", "MONTH", "YEAR", "WEEK", "MOMENT", "DMY", "ARG"};
    for (const BuiltinFunction& function : kFunctions) set.insert(std::string(function.name));
    return set;
  }();
  return words;
}

// '$' counts as part of a word, so a name such as A$ is looked up as a whole.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

}  // namespace

std::vector<Kind> ProgramHighlighter::Classify(const QString& line) {
  // One kind per UTF-16 unit of the line, Plain unless marked.
  std::vector<Kind> kinds(static_cast<size_t>(line.size()), Kind::Plain);
  const auto mark = [&](qsizetype from, qsizetype to, Kind kind) {
    // Clamped to the line's end, so callers may pass an end past it.
    for (qsizetype k = from; k < to && k < line.size(); ++k) kinds[static_cast<size_t>(k)] = kind;
  };
  qsizetype i = 0;
  // A leading line number (the label GOTO jumps to) up to its blank.
  const qsizetype blank = line.indexOf(u' ');
  // A label needs the first blank at position 1 to 7 with only digits before it: "100 PRINT" gives
  // a label over 0 to 3, while "1A B" gives none, and so does a line with no blank.
  if (blank > 0 && blank < 8) {
    qsizetype digits = 0;
    while (digits < blank && line[digits].isDigit()) ++digits;
    if (digits == blank) {
      mark(0, blank, Kind::Label);
      i = blank;
    }
  }
  while (i < line.size() && line[i] == u' ') ++i;
  // Only three letters are compared, case ignored, so "rem" and "REMARK" also make the rest of the
  // line a comment.
  if (line.mid(i, 3).compare(QLatin1String("REM"), Qt::CaseInsensitive) == 0) {
    mark(i, line.size(), Kind::Comment);
    return kinds;
  }
  // Set after SUB, so the next word is coloured as a label; it lasts only to the end of this line.
  bool subName = false;
  while (i < line.size()) {
    const QChar c = line[i];
    if (c == u'"') {
      qsizetype end = line.indexOf(u'"', i + 1);
      // A string with no closing quote runs to the end of the line.
      end = end < 0 ? line.size() : end + 1;
      mark(i, end, Kind::String);
      i = end;
    } else if (c == u'/' && i + 1 < line.size() && line[i + 1] == u'/') {
      mark(i, line.size(), Kind::Comment);
      break;
    } else if (c.isDigit()) {
      qsizetype end = i;
      while (end < line.size() && (line[end].isDigit() || line[end] == u'.' || line[end] == u',')) ++end;
      // A comma between digits is a decimal mark only when a digit follows it.
      while (end > i + 1 && (line[end - 1] == u'.' || line[end - 1] == u',')) --end;
      mark(i, end, Kind::Number);
      i = end;
    } else if (IsWordChar(c)) {
      qsizetype end = i;
      while (end < line.size() && IsWordChar(line[end])) ++end;
      // Upper-cased, so keywords and functions match in any case.
      const std::string word = line.mid(i, end - i).toUpper().toStdString();
      if (subName) {
        mark(i, end, Kind::Label);
        subName = false;
      } else if (Keywords().count(word)) {
        mark(i, end, Kind::Keyword);
        subName = word == "SUB";
      } else if (FunctionNames().count(word)) {
        mark(i, end, Kind::Function);
      }
      i = end;
    } else {
      // Blanks, operators and other punctuation stay Plain.
      ++i;
    }
  }
  return kinds;
}

// formats_ is indexed by Kind; Plain keeps the default format.
ProgramHighlighter::ProgramHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  formats_[static_cast<int>(Kind::Keyword)].setForeground(QColor(0, 0, 160));
  formats_[static_cast<int>(Kind::Function)].setForeground(QColor(120, 0, 140));
  formats_[static_cast<int>(Kind::String)].setForeground(QColor(160, 60, 0));
  formats_[static_cast<int>(Kind::Number)].setForeground(QColor(0, 120, 120));
  formats_[static_cast<int>(Kind::Comment)].setForeground(QColor(0, 128, 0));
  formats_[static_cast<int>(Kind::Comment)].setFontItalic(true);
  formats_[static_cast<int>(Kind::Label)].setForeground(QColor(150, 150, 150));
}

void ProgramHighlighter::highlightBlock(const QString& text) {
  const std::vector<Kind> kinds = Classify(text);
  qsizetype start = 0;
  // Writes one format per run of equal kinds; k runs one past the end to close the last run: K K P
  // S gives (0, 2) Keyword and (3, 1) String, and the Plain run is skipped.
  for (qsizetype k = 1; k <= static_cast<qsizetype>(kinds.size()); ++k) {
    if (k < static_cast<qsizetype>(kinds.size()) && kinds[static_cast<size_t>(k)] == kinds[static_cast<size_t>(start)])
      continue;
    const Kind kind = kinds[static_cast<size_t>(start)];
    if (kind != Kind::Plain) setFormat(static_cast<int>(start), static_cast<int>(k - start), formats_[static_cast<int>(kind)]);
    start = k;
  }
}

}  // namespace tavi
