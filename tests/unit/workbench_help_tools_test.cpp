// The help lookup and the editor tools in the real window: F1, Ctrl+F1 and BtFind on the
// word at the editor's caret, and the popup menu's tools on the text the editor shows.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTextBlock>

#include "tests/unit/workbench_support.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"

namespace tavi {
namespace {

using testing::ProgramLines;
using testing::ScriptedForm;

struct StartedForm {
  StartedForm() {
    form.resize(760, 520);
    form.show();
    form.FormActivate();
  }
  ScriptedForm form;
};

void Key(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(form.windowHandle(), key, modifiers);
  QApplication::processEvents();
}

// Puts `text` into the editor as the user would have it, with the caret where the text has
// "|" (the "|" itself is removed).
void TypeIn(TForm1& form, const std::string& text) {
  QString shown = QString::fromStdString(text);
  const qsizetype caret = shown.indexOf(QLatin1Char('|'));
  if (caret >= 0) shown.remove(caret, 1);
  form.MmProg->setPlainText(shown);
  QTextCursor cursor(form.MmProg->document());
  cursor.setPosition(static_cast<int>(qMax<qsizetype>(caret, 0)));
  form.MmProg->setTextCursor(cursor);
  form.MmProg->setFocus();
  QApplication::processEvents();
}

std::string Selected(const TForm1& form) {
  const QListWidgetItem* item = form.MmHelp->currentItem();
  return item != nullptr && item->isSelected() ? item->text().toStdString() : "(none)";
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) text += (k > 0 ? "\n" : "") + lines[k];
  return text;
}

const char* const kTitle = "      Язык ТАВИ 5.05";  // item 0: where a lookup ends without a match

TEST(WorkbenchHelpLookup, F1OpensTheHelpAtTheWordOfTheCaret) {
  TAVI_NEED_WIDGETS();
  struct Case {
    const char* text;  // the editor's text, "|" the caret
    const char* item;  // the help item selected
  };
  const Case cases[] = {
      {"PRINT| X", "PRINT выражение - вывод на экран"},
      {"// Рисунок домика\n  cir|cle 10 TO 50:50", "CIRCLE r TO x:y - окружность, где"},
      {"A = \"Ёжик\" : SET| BIG", "  XPSET(x:y) - x, первая часть пары"},
      {"X = 1\nSUB| Draw", "GOSUB имя [аргумент] - вызов подпрограммы"},
      {"IF X > 1\nEND|", " ENDIF - конец условия"},
      {"OPEN \"f.txt\" TO READ\nREAD| A$", "READ переменная - прочитать строку"},
      {"PRINTER|", kTitle},
      {"X = ABS(|X)", kTitle},
      {"X = 1 +| 2", "+ Переменные не нужно описывать:"},  // the character before the caret counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StartedForm started;
    TForm1& form = started.form;
    TypeIn(form, c.text);
    Key(form, Qt::Key_F1);
    EXPECT_FALSE(form.MmHelp->isHidden());
    EXPECT_TRUE(form.BtHelp->Down());
    EXPECT_EQ(Selected(form), c.item);
    EXPECT_EQ(form.focusWidget(), form.MmHelp);
    EXPECT_LE(form.MmProg->x() + form.MmProg->width(), form.MmHelp->x());
    // F1 again, now with the focus in the help, closes the panel.
    Key(form, Qt::Key_F1);
    EXPECT_TRUE(form.MmHelp->isHidden());
    EXPECT_FALSE(form.BtHelp->Down());
    EXPECT_EQ(form.focusWidget(), form.MmProg);
  }
}

TEST(WorkbenchHelpLookup, CtrlF1AndBtFindLookFurtherDown) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  TypeIn(form, "CLS\nPRINT| \"Привет\"");
  Key(form, Qt::Key_F1);
  const int first = form.MmHelp->currentRow();
  ASSERT_EQ(Selected(form), "PRINT выражение - вывод на экран");

  Key(form, Qt::Key_F1, Qt::ControlModifier);
  EXPECT_EQ(Selected(form), "  слово PRINT  можно опустить.");
  EXPECT_FALSE(form.MmHelp->isHidden());

  // BtFind goes on down the list, each time to an item holding the word, and past the last
  // one to item 0; from there the next search starts at item 1 again.
  int row = form.MmHelp->currentRow();
  for (int presses = 0; presses < form.MmHelp->count() && row != 0; ++presses) {
    form.BtFind->click();
    const int next = form.MmHelp->currentRow();
    if (next != 0) {
      EXPECT_GT(next, row);
      EXPECT_NE(Selected(form).find("PRINT"), std::string::npos) << Selected(form);
    }
    row = next;
  }
  EXPECT_EQ(Selected(form), kTitle);
  form.BtFind->click();
  EXPECT_EQ(form.MmHelp->currentRow(), first);

  // With the panel hidden, BtFind moves the hidden list's selection; opening the panel
  // looks up from the first item again.
  Key(form, Qt::Key_Escape);
  ASSERT_TRUE(form.MmHelp->isHidden());
  form.BtFind->click();
  EXPECT_EQ(Selected(form), "  слово PRINT  можно опустить.");
  EXPECT_TRUE(form.MmHelp->isHidden());
  form.BtHelp->click();
  EXPECT_EQ(form.MmHelp->currentRow(), first);
}

// The menu's tools change what the editor shows and the program alike, mark the project
// modified, and report through a box.
TEST(WorkbenchEditorTools, MenuToolsRewriteTheEditorText) {
  TAVI_NEED_WIDGETS();
  struct Case {
    QAction* TForm1::*item;
    const char* before;
    const char* after;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {&TForm1::Nstair, "for i = 1 to 3\nif i > 1\nprint \"Ура\"\nelse\nend\nnext i\nprint i",
       "for i = 1 to 3\n   if i > 1\n      print \"Ура\"\n      else\n   end\nnext i\nprint i", {}},
      {&TForm1::Nstair, "  FOR I = 1 TO 3\n PRINT I\nWEND\n   X = 1",
       "FOR I = 1 TO 3\n   PRINT I\nWEND\n   X = 1", {"Не найден NEXT для FOR в строке:3"}},
      {&TForm1::Nstair, "SUB Draw\nRETURN\nRETURN", "SUB Draw\nRETURN\nRETURN",
       {"Лишний завершающий оператор в строке:3"}},
      {&TForm1::Nstair, "10 IF X > 1 GOTO 10\nPRINT X", "10 IF X > 1 GOTO 10\n   PRINT X", {"Не закрыт оператор:IF "}},
      {&TForm1::NRenum, "5 10 GOTO 5\n   PRINT Y\n\nEND", "1 10 GOTO 5\n2   PRINT Y\n3 \n4 END", {}},
      {&TForm1::NoRenum, "1 PRINT X\n   NEXT I\nA = 1\n12", "PRINT X\n  NEXT I\nA = 1\n12", {}},
      {&TForm1::NoStair, "   PRINT X\n\tA = 1\n      NEXT I\n", "PRINT X\n\tA = 1\nNEXT I\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    StartedForm started;
    ScriptedForm& form = started.form;
    TypeIn(form, c.before);
    form.GetSession().modified = false;
    (form.*c.item)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form.MmProg->toPlainText().toStdString(), c.after);
    std::string program = Joined(ProgramLines(form));
    if (!program.empty() && std::string(c.after).back() == '\n') program += '\n';
    EXPECT_EQ(program, c.after) << "the program is what the editor shows";
    EXPECT_EQ(form.boxes, c.boxes);
    EXPECT_TRUE(form.GetSession().modified);
  }
}

// "Найти" and "Искать далее" select in the editor, ignoring case also for Cyrillic letters;
// Ctrl+F asks as "Найти" does.
TEST(WorkbenchEditorTools, FindAndFindNextSelectInTheEditor) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  ScriptedForm& form = started.form;
  TypeIn(form, "print \"привет\"\nA = 1\nPRINT \"ПРИВЕТ\" : B = 2");
  const auto selection = [&form] {
    const QTextCursor cursor = form.MmProg->textCursor();
    return std::to_string(cursor.block().blockNumber()) + ":" +
           std::to_string(cursor.selectionStart() - cursor.block().position()) + ":" +
           cursor.selectedText().toStdString();
  };

  form.texts = {"Привет"};
  form.nFind->trigger();
  EXPECT_EQ(selection(), "0:7:привет");
  EXPECT_EQ(form.focusWidget(), form.MmProg);
  ASSERT_EQ(form.asked.size(), 1u);
  EXPECT_EQ(form.asked[0], (std::pair<std::string, std::string>{"Что искать?", ""}));

  form.nFindDn->trigger();
  EXPECT_EQ(selection(), "2:7:ПРИВЕТ");
  form.nFindDn->trigger();
  EXPECT_EQ(form.boxes, std::vector<std::string>{"Не найдено:Привет"});
  EXPECT_EQ(selection(), "2:7:ПРИВЕТ") << "the selection stays";

  // Ctrl+F in the program view proposes the last text; a cancelled box changes nothing.
  form.texts = {std::nullopt};
  Key(form, Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(form.asked.size(), 2u);
  EXPECT_EQ(form.asked[1].second, "Привет");
  EXPECT_EQ(selection(), "2:7:ПРИВЕТ");
  form.texts = {"b = 2"};
  Key(form, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(selection(), "2:17:B = 2");
  form.texts = {""};
  form.nFind->trigger();
  EXPECT_EQ(form.boxes.back(), "Не найдено:");
  EXPECT_EQ(ProgramLines(form), (std::vector<std::string>{"print \"привет\"", "A = 1", "PRINT \"ПРИВЕТ\" : B = 2"}));
}

}  // namespace
}  // namespace tavi
