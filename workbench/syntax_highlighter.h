// Colours of the program text: statement keywords, built-in functions and named values,
// string literals, numbers, comments ("//" outside strings and REM lines) and line labels.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <unordered_set>
#include <string>

namespace tavi {

class ProgramHighlighter : public QSyntaxHighlighter {
 public:
  explicit ProgramHighlighter(QTextDocument* document);

  // The kind of each character of a line, as the colours are chosen (for tests too).
  enum class Kind : char { Plain, Keyword, Function, String, Number, Comment, Label };
  static std::vector<Kind> Classify(const QString& line);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QTextCharFormat formats_[7];
};

}  // namespace tavi
