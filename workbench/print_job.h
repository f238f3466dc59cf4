// The Print command's pages: text entries one per line, or the drawing surface as a picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QPrinter>
#include <QStringList>

namespace tavi {

// Prints each entry as one line, two blanks and its text, from the top left of the printable
// area down; a line wider than the page goes on in the next line, a full page starts a new
// one, a tab advances to the next multiple of eight character widths. False on a failure.
bool PrintTextLines(QPrinter& printer, const QStringList& entries, const QFont& font);

// Prints the picture with its top-left corner at (10, 10) of the printer's device pixels,
// one device pixel per picture pixel.
bool PrintPicture(QPrinter& printer, const QImage& picture);

// The printer font of the Print command: the editor's font, 12 points.
QFont PrintFont();

}  // namespace tavi
