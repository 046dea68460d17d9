#pragma once
// The formats of the calculation book that need the Qt layer (PDF, ODF), behind a plain
// interface: the program and daimo-cli link the Qt writer (project/book_document.cpp), a build
// without Qt links document_none.cpp, which says these formats are not available.
#include "project/book.h"

#include <optional>
#include <string>

namespace daimo::project {

enum class DocumentFormat { Pdf, Odt };

// Writes book to path (the caller renames it into place); the error text on failure.
std::optional<std::string> writeDocument(const Book& book, DocumentFormat format,
                                         const std::string& path);

// The SVG text of a drawing resource, empty when there is none.
std::string drawingSvg(const std::string& resource);

} // namespace daimo::project
