#pragma once
// The calculation book as a QTextDocument (Qt GUI, no widgets): the one document behind the
// PDF, the ODF text, print and preview.
#include "project/book.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <string>

namespace daimo::gui {

// Drawn (PDF and print) writes each sign as the standard character it stands for (², ⁻³, Φ …)
// and only the ½ power as a raised run, so the PDF's text is what it shows; Mapped writes
// standard characters and raised or lowered runs (ODF).
enum class BookSigns { Drawn, Mapped };

// A4 upright: the PDF's page and the printer's.
QPageLayout bookPageLayout();

// Registers the program's resources when nobody has yet (daimo-cli).
void ensureBookResources();

// Loads the symbol font unless the application has it (daimo-cli, outside the start-up).
void prepareBookFonts();

// The book laid out for device when one is given (its pages: printBookPages).
std::unique_ptr<QTextDocument> bookDocument(const project::Book& book, BookSigns signs,
                                            QPagedPaintDevice* device = nullptr);

// Paints the book's pages on device (a PDF writer, a printer, the preview's), each headed with
// 工程名称 and 构件 and numbered "第 N 页 共 M 页".
void printBookPages(const project::Book& book, QPagedPaintDevice& device);

// The book as ODF text at path; the error text on failure.
// The ODF text package of the book, whole.
std::string odtDocument(const project::Book& book);
std::optional<std::string> writeOdt(const project::Book& book, const std::string& path);

} // namespace daimo::gui
