#pragma once
// The calculation book as a QTextDocument (Qt GUI, no widgets): the one document behind the
// PDF, the ODF text, print and preview.
#include "project/book.h"

#include <QPageLayout>
#include <QTextDocument>

#include <memory>

namespace daimo::gui {

// Drawn keeps the private-use signs for the program's symbol font (PDF and print, the font
// embedded or at hand); Mapped writes standard characters and raised or lowered runs (ODF,
// read where the symbol font is not installed).
enum class BookSigns { Drawn, Mapped };

// A4 upright: the PDF's page and the printer's.
QPageLayout bookPageLayout();

// Registers the program's resources when nobody has yet (daimo-cli).
void ensureBookResources();

// Loads the symbol font unless the application has it (daimo-cli, outside the start-up).
void prepareBookFonts();

std::unique_ptr<QTextDocument> bookDocument(const project::Book& book, BookSigns signs);

} // namespace daimo::gui
