// The workbench window in tests: a widget application made on first need, and a window
// whose dialogs are answered by the test.
#pragma once

#include <QApplication>
#include <QTest>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/codepage.h"
#include "workbench/form1.h"

namespace tavi::testing {

// The one widget application of the test binary, made on first need. nullptr when another
// test already made an application without widgets (the caller skips then).
inline QApplication* EnsureWidgetApplication() {
  if (QCoreApplication::instance() != nullptr) return qobject_cast<QApplication*>(QCoreApplication::instance());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tavi_tests";
  static char* argv[] = {name, nullptr};
  return new QApplication(argc, argv);
}

#define TAVI_NEED_WIDGETS()                                                          \
  if (::tavi::testing::EnsureWidgetApplication() == nullptr) GTEST_SKIP() << "no widget application"

// The window with its boxes, input boxes and file dialogs answered from lists (UTF-8 texts).
class ScriptedForm : public TForm1 {
 public:
  explicit ScriptedForm(QStringList arguments = {}) : TForm1(std::move(arguments)) {}

  std::deque<bool> answers;                        // Yes (true) or No for each question
  std::vector<std::string> boxes;                  // the text of every box shown
  std::deque<std::optional<std::string>> files;    // the path each file dialog returns
  std::vector<std::pair<bool, std::string>> dialogs;  // (save, proposed path) of each dialog
  std::deque<std::optional<std::string>> texts;    // what each input box returns (UTF-8)
  std::vector<std::pair<std::string, std::string>> asked;  // (prompt, proposed text) of each box

  Answer MessageBox(const std::string&, const std::string& text, Buttons buttons) override {
    boxes.push_back(Cp1251ToUtf8(text));
    if (buttons != Buttons::YesNo) return Answer::Ok;
    bool yes = false;
    if (!answers.empty()) {
      yes = answers.front();
      answers.pop_front();
    }
    return yes ? Answer::Yes : Answer::No;
  }

 protected:
  std::optional<std::string> ProjectFileDialog(bool save, const std::string& proposed) override {
    dialogs.emplace_back(save, Cp1251ToUtf8(proposed));
    if (files.empty()) return std::nullopt;
    std::optional<std::string> file = files.front();
    files.pop_front();
    if (file) return Utf8ToCp1251(*file);
    return std::nullopt;
  }

  std::optional<std::string> AskText(const std::string&, const std::string& prompt,
                                     const std::string& proposed) override {
    asked.emplace_back(Cp1251ToUtf8(prompt), Cp1251ToUtf8(proposed));
    if (texts.empty()) return std::nullopt;
    std::optional<std::string> text = texts.front();
    texts.pop_front();
    if (text) return Utf8ToCp1251(*text);
    return std::nullopt;
  }
};

// The program's lines in UTF-8.
inline std::vector<std::string> ProgramLines(TForm1& form) {
  std::vector<std::string> lines;
  for (const std::string& line : form.GetSession().program.Lines()) lines.push_back(Cp1251ToUtf8(line));
  return lines;
}

inline void SetProgram(TForm1& form, const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8Lines) lines.push_back(Utf8ToCp1251(line));
  form.GetSession().program.Assign(lines);
  form.SyncEditorFromProgram();
}

}  // namespace tavi::testing
