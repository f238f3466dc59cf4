// The language's report texts, in one table. They are observable behaviour: tests compare
// them byte for byte. Written here in UTF-8 and held in the code page.
#pragma once

#include <string>

#include "host/codepage.h"

namespace tavi::msg {

inline std::string Cp(const char* utf8) { return Utf8ToCp1251(utf8); }

// Reports and their position.
inline const std::string kAtLine = Cp("в строке:");
inline const std::string kInterrupted = Cp("Выполнение прервано");

// Values, variables and expressions.
inline const std::string kNotANumber = Cp("Это не число:");
inline const std::string kNoVariable = Cp("Нет переменной:");
inline const std::string kExtraBracket = Cp("Лишняя \")\" в выражении:");
inline const std::string kUnclosedSubscript = Cp("Не закрыта \"]\" в выражении:");
inline const std::string kBadFormula = Cp("Неверна формула:");
inline const std::string kDivisionByZero = Cp("На ноль делить нельзя:");
inline const std::string kTooComplex = Cp("Слишком сложное выражение:");
inline const std::string kArraySizeNotNumber = Cp("Размер массива не число:");

// Assignment, input and run control.
inline const std::string kBadName = Cp("Неверно имя:");
inline const std::string kBadInputName = Cp("Недопустимое имя переменной:");
inline const std::string kExtraAfterRun = Cp("После RUN лишние символы:");
inline const std::string kNoReturn = Cp("Не было возврата из GOSUB");

// Texts of the variable table and dialogs.
inline const std::string kDataFileFilter = Cp("Тексты TXT|*.txt|Все файлы|*.*");

}  // namespace tavi::msg

namespace tavi::msg {
// A floating-point failure outside "^" (LN of 0, a result beyond the extended range).
inline const std::string kCalculationFailed = Cp("Ошибка вычисления:");
}  // namespace tavi::msg

namespace tavi::msg {
// Built-in functions: a missing colon in the argument.
inline const std::string kNoColonLeft = Cp("Нет : в LEFT!");
inline const std::string kNoColonRight = Cp("Нет : в RIGHT!");
inline const std::string kNoColonMid = Cp("Нет : в MID!");
inline const std::string kNoColonMax = Cp("Нет : в MAX!");
inline const std::string kNoColonMin = Cp("Нет : в MIN!");
inline const std::string kNoColonXpset = Cp("Нет : в XPSET !");
inline const std::string kNoColonYpset = Cp("Нет : в YPSET !");
inline const std::string kNoColonBeforeInto = Cp("Нет : перед INTO!");
inline const std::string kNoColonInto = Cp("Нет : в INTO!");
}  // namespace tavi::msg

namespace tavi::msg {
// Questions of the window.
inline const std::string kCloseUnsaved = Cp("Проект изменен, завершить не сохраняя?");
}  // namespace tavi::msg

namespace tavi::msg {
// Data files and the printer.
inline const std::string kOpenToUnknown = Cp("OPEN TO ???");
inline const std::string kWriteWithoutOpen = Cp("WRITE без OPEN ... TO WRITE/APPEND");
inline const std::string kReadWithoutOpen = Cp("READ без OPEN");
inline const std::string kCloseWithoutOpen = Cp("CLOSE без OPEN");
// An input or output failure on a file that did open; the file name follows.
inline const std::string kDataFileWriteFailed = Cp("Ошибка записи в файл:");
inline const std::string kDataFileReadFailed = Cp("Ошибка чтения из файла:");
inline const std::string kDataFileCloseFailed = Cp("Ошибка при закрытии файла:");
inline const std::string kPrintFailed = Cp("Ошибка печати");
// The toolkit's message when there is no printer (the Print command).
inline const std::string kNoDefaultPrinter = Cp("There is no default printer currently selected");
// Sound and video.
inline const std::string kCannotPlay = Cp("Не проигрывается файл:");
// LOAD, SAVE, INCLUDE: a project file that cannot be read or written; the file name follows.
inline const std::string kProgramReadFailed = Cp("Не удается прочитать файл программы:");
inline const std::string kProgramWriteFailed = Cp("Не удается записать файл программы:");
}  // namespace tavi::msg

namespace tavi::msg {
// Drawing and pictures.
inline const std::string kNeedArcDirection = Cp("Нужно направление дуги.");
inline const std::string kNoPictureFile = Cp("Нет файла рисунка:");
}  // namespace tavi::msg

namespace tavi::msg {
// Conditionals, jumps, loops and subroutines.
inline const std::string kIfGotoNoLine = Cp("IF ... GOTO - Нет номера строки:");
inline const std::string kGotoNoLine = Cp("GOTO - Нет номера строки:");
inline const std::string kExtraAfterThen = Cp("После THEN лишние символы");
inline const std::string kIfWithoutEnd = Cp("IF <> END");
inline const std::string kNotLogicalIf = Cp("Не логическое значение в опер.IF:");
inline const std::string kExtraAfterElse = Cp("Лишние символы после ELSE!");
inline const std::string kColonInFor = Cp("Недопустимо \":\" в опер.FOR");
inline const std::string kNoToInFor = Cp("Нет \"TO\" в опер.FOR");
inline const std::string kStepZero = Cp("STEP=0 ?");
inline const std::string kNoEndInFor = Cp("Нет числа в опер.FOR");
inline const std::string kForWithoutNext = Cp("FOR <> NEXT");
inline const std::string kNextWithoutFor = Cp("NEXT без FOR");
inline const std::string kWhileWithoutWend = Cp("WHILE <> WEND");
inline const std::string kNotLogicalWhile = Cp("Не логическое значение в опер.WHILE:");
inline const std::string kRepeatWithoutUntil = Cp("REPEAT <> UNTIL");
inline const std::string kNotLogicalUntil = Cp("Не логическое значение в опер.UNTIL:");
inline const std::string kTooManyGosub = Cp("Много GOSUB");
inline const std::string kGosubNoSub = Cp("GOSUB - Нет SUB ");
inline const std::string kReturnWithoutGosub = Cp("RETURN без GOSUB");
}  // namespace tavi::msg

namespace tavi::msg {
// The workbench window: project commands, start-up, printing, the result view.
inline const std::string kNewProjectName = "New.ta";
inline const std::string kPleaseWait = Cp("Подождите ...");
inline const std::string kClearProject = Cp("Очистить проект?");
inline const std::string kOpenAnother = Cp("Проект изменен, открыть другой?");
inline const std::string kPrintJobTitle = Cp("ТАВИ");
// The toolkit's messages for a project file that cannot be read or written; the path follows.
inline const std::string kCannotOpenFile = Cp("Cannot open file ");
inline const std::string kCannotCreateFile = Cp("Cannot create file ");
inline const std::string kCannotSavePicture = Cp("Не удалось сохранить рисунок:");
inline const std::string kWhatToFind = Cp("Что искать?");
}  // namespace tavi::msg

namespace tavi::msg {
// SET: words that are not options; the remaining operand follows.
inline const std::string kBadSetParameter = Cp("Неверен параметр SET:");
}  // namespace tavi::msg
