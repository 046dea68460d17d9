#pragma once
// The formats of the calculation book that need the Qt layer (PDF, ODF), behind a plain
// interface: the program and daimo-cli link the Qt writer (project/book_document.cpp), a build
// without Qt links document_none.cpp, which says these formats are not available.
#include "project/book.h"

#include <optional>
#include <string>

namespace daimo::project {

enum class DocumentFormat { Pdf, Odt };

// The book's file in memory, checked whole (a PDF from its header to its end-of-file mark, an
// ODF package to its central directory); the error text on failure. The caller writes the
// bytes (replaceFile), so that a failing disk is seen by one writer that checks every step.
std::optional<std::string> renderDocument(const Book& book, DocumentFormat format,
                                          std::string& bytes);

// Writes a book built elsewhere (exportBook of a page builds the page's): format by extension,
// whole or not at all; the error text when it could not.
std::optional<std::string> exportBook(const Book& book, const std::string& path);

// The SVG text of a drawing resource, empty when there is none.
std::string drawingSvg(const std::string& resource);

} // namespace daimo::project
