#include "gui/report_edit.h"

#include "project/book.h"

#include <QMimeData>
#include <QTextCursor>

namespace daimo::gui {

QMimeData* reportMimeData(const QString& text) {
    QString t = text;
    t.replace(QChar::ParagraphSeparator, QChar('\n'));
    t.replace(QChar::LineSeparator, QChar('\n'));
    std::vector<std::string> lines;
    for (const QString& line : t.split('\n')) {
        QString l = line;
        if (l.endsWith('\r')) l.chop(1);
        lines.push_back(l.toStdString());
    }
    auto* mime = new QMimeData;
    // Lines end with LF on the clipboard (Qt writes CR LF where the platform wants it), and
    // none follows the last line copied.
    QString plain = QString::fromStdString(project::linesText(lines));
    plain.replace("\r\n", "\n");
    plain.chop(1);
    mime->setText(plain);
    mime->setHtml(QString::fromStdString("<html><head><meta charset=\"utf-8\"></head><body>" +
                                         project::linesHtml(lines) + "</body></html>"));
    return mime;
}

QMimeData* ReportEdit::createMimeDataFromSelection() const {
    return reportMimeData(textCursor().selectedText());
}

} // namespace daimo::gui
