#include "gui/book.h"

#include "gui/report_edit.h"
#include "project/book_document.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace daimo::gui {

namespace {

const char* const exportTitle = "导出计算书";

void setUpPrinter(QPrinter& printer, const project::Book& book) {
    // A4 as the PDF; the whole sheet, so the document's own 2 cm margins count from its edge
    // (a printer's unprintable border is inside them).
    printer.setFullPage(true);
    printer.setPageSize(bookPageLayout().pageSize());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(book.caption));
    printer.setCreator(QString::fromStdString(book.program));
}

} // namespace

QString defaultBookName(const Page& page, const project::BookHeader& header) {
    QString name = QString::fromStdString(page.caption());
    const QString member = QString::fromStdString(header.member).trimmed();
    if (!member.isEmpty()) name = member + QStringLiteral("-") + name;
    // Characters no file name may hold on the systems the book goes to.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(unsafe, QStringLiteral("_"));
    return name + QStringLiteral(".pdf");
}

QString exportBookDialog(QWidget* parent, const Page& page, const project::BookHeader& header) {
    const struct {
        const char* filter;
        const char* suffix;
    } formats[] = {{"PDF 文件 (*.pdf)", "pdf"},
                   {"ODF 文本 (*.odt)", "odt"},
                   {"网页 (*.html *.htm)", "html"},
                   {"文本文件 (*.txt)", "txt"},
                   {"所有文件 (*)", "pdf"}}; // the format by the extension typed, else PDF
    QStringList filters;
    for (const auto& f : formats) filters << QString::fromUtf8(f.filter);
    QString chosen = filters.front();
    QString path =
        QFileDialog::getSaveFileName(parent, QString::fromUtf8(exportTitle),
                                     defaultBookName(page, header), filters.join(";;"), &chosen);
    if (path.isEmpty()) return {};
    if (QFileInfo(path).suffix().isEmpty()) {
        // The format is the extension's: a bare name takes the chosen filter's.
        for (const auto& f : formats)
            if (chosen == QString::fromUtf8(f.filter)) path += QStringLiteral(".") + f.suffix;
    }
    if (const auto error = project::exportBook(page, header, path.toStdString())) {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(exportTitle),
                        QStringLiteral("无法导出计算书“%1”：\n%2")
                            .arg(QFileInfo(path).fileName(), QString::fromStdString(*error)),
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return {};
    }
    // A note that goes by itself: the work goes on.
    auto* done = new QMessageBox(QMessageBox::Information, QString::fromUtf8(exportTitle),
                                 QStringLiteral("计算书已导出：") + QDir::toNativeSeparators(path),
                                 QMessageBox::Ok, parent);
    done->setObjectName("bookExported");
    done->setModal(false);
    done->setAttribute(Qt::WA_DeleteOnClose);
    done->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    done->show();
    QTimer::singleShot(4000, done, &QWidget::close);
    return path;
}

void printBook(QWidget* parent, const Page& page, const project::BookHeader& header) {
    const project::Book book = project::makeBook(page, header);
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, book);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印计算书"));
    if (dialog.exec() != QDialog::Accepted) return;
    printBookPages(book, printer);
}

void previewBook(QWidget* parent, const Page& page, const project::BookHeader& header) {
    const project::Book book = project::makeBook(page, header);
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, book);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName("bookPreview");
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    dialog.resize(860, 960); // a page at a readable scale
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&book](QPrinter* p) { printBookPages(book, *p); });
    dialog.exec();
}

void copyBook(const Page& page, const project::BookHeader& header) {
    const project::Book book = project::makeBook(page, header);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(project::bookText(book)));
    data->setHtml(QString::fromStdString(project::bookHtml(book)));
    QApplication::clipboard()->setMimeData(data);
}

bool editBookHeader(QWidget* parent, project::BookHeader& header) {
    QDialog dialog(parent);
    dialog.setObjectName("bookHeader");
    dialog.setWindowTitle(QStringLiteral("计算书页眉"));
    auto* form = new QFormLayout;
    const struct {
        const char* name;
        const char* label;
        std::string* field;
    } fields[] = {{"project", "工程名称：", &header.project},
                  {"member", "构件：", &header.member},
                  {"designer", "设计：", &header.designer},
                  {"checker", "校对：", &header.checker},
                  {"date", "日期：", &header.date}};
    std::vector<QLineEdit*> edits;
    for (const auto& f : fields) {
        auto* edit = new QLineEdit(QString::fromStdString(*f.field), &dialog);
        edit->setObjectName(f.name);
        edit->setMinimumWidth(280);
        form->addRow(QString::fromUtf8(f.label), edit);
        edits.push_back(edit);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    for (std::size_t i = 0; i < edits.size(); ++i)
        *fields[i].field = edits[i]->text().toStdString();
    return true;
}

} // namespace daimo::gui
