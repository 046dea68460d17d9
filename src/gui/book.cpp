#include "gui/book.h"

namespace daimo::gui {

void exportBookDialog(QWidget*, const Page&, const project::BookHeader&) {}
void printBook(QWidget*, const Page&, const project::BookHeader&) {}
void previewBook(QWidget*, const Page&, const project::BookHeader&) {}
void copyBook(const Page&) {}
bool editBookHeader(QWidget*, project::BookHeader&) {
    return false;
}

} // namespace daimo::gui
