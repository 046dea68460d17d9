#pragma once
// The calculation book in the Qt layer: export, print, preview, copy and the header dialog.
#include "app/page.h"
#include "project/book.h"

#include <QString>

class QWidget;

namespace daimo::gui {

// Asks for a file (PDF, ODT, HTML, text), named after the member and the page, and writes the
// page's book; a short note says it was written, a message box why not. The path written.
QString exportBookDialog(QWidget* parent, const Page& page, const project::BookHeader& header);

// The file name the export offers: the member (构件) and the page's caption.
QString defaultBookName(const Page& page, const project::BookHeader& header);

// The print dialog, then the book on the chosen printer (the same document as the PDF).
void printBook(QWidget* parent, const Page& page, const project::BookHeader& header);

// The print preview of the book.
void previewBook(QWidget* parent, const Page& page, const project::BookHeader& header);

// The book on the clipboard, its header block first: plain text with standard characters and
// HTML with superscripts.
void copyBook(const Page& page, const project::BookHeader& header);

// The 计算书页眉 dialog on header; true when the user accepted it (header then holds the new
// fields), false when cancelled (header unchanged).
bool editBookHeader(QWidget* parent, project::BookHeader& header);

} // namespace daimo::gui
