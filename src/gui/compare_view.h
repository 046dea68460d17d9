#pragma once
// 规范版本 → 两版对比: the shown page's inputs run under the 2002 and the current codes, every
// result side by side with its ratio and the clauses that make it differ.
#include "project/book.h"
#include "project/edition_compare.h"

#include <QDialog>

class QTableWidget;

namespace daimo::gui {

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    CompareDialog(project::Comparison comparison, project::BookHeader header,
                  QWidget* parent = nullptr);
    const project::Comparison& comparison() const { return comparison_; }
    // Writes the comparison's book (format by extension); the error text when it could not.
    std::optional<std::string> exportTo(const QString& path) const;

private:
    void exportDialog();

    project::Comparison comparison_;
    project::BookHeader header_;
};

// Opens the comparison of page (its inputs as they are) over parent, non-modal; says so when
// no page is shown. The dialog, or null.
CompareDialog* openEditionComparison(QWidget* parent, const Page* page,
                                     const project::BookHeader& header);

} // namespace daimo::gui
