#pragma once
// The report box: a plain-text edit whose copy carries standard characters (text/plain) and
// real superscripts (text/html) in place of the program's private-use signs.
#include <QPlainTextEdit>

class QMimeData;

namespace daimo::gui {

class ReportEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

// text/plain and text/html of report lines (private-use signs mapped).
QMimeData* reportMimeData(const QString& text);

} // namespace daimo::gui
