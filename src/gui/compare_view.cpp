#include "gui/compare_view.h"

#include "project/document.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace daimo::gui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

const char* const title = "两版对比";

QString fieldName(const project::ComparedField& f) {
    QString name = f.label.empty() ? qs(f.name) : qs(f.label) + "（" + qs(f.name) + "）";
    if (!f.unit.empty()) name += " " + qs(f.unit);
    return name;
}

// What a run said besides the table: its messages and the inputs it does not have.
QString runNotes(const project::Comparison& c) {
    QStringList notes;
    for (const auto& [edition, run] :
         {std::pair{"2002版", &c.run2002}, {"现行规范", &c.runCurrent}}) {
        for (const Message& m : run->messages)
            notes << QString::fromUtf8(edition) + "提示：" + qs(m.text);
        for (const std::string& s : run->skipped)
            notes << QString::fromUtf8(edition) + "无此输入：" + qs(s);
    }
    return notes.join("\n");
}

} // namespace

CompareDialog::CompareDialog(project::Comparison comparison, project::BookHeader header,
                             QWidget* parent)
    : QDialog(parent), comparison_(std::move(comparison)), header_(std::move(header)) {
    setObjectName("editionCompare");
    setWindowTitle(qs(comparison_.caption) + " — " + QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(qs(comparison_.caption) +
                       "：同一组输入分别按2002版规范与现行规范计算（比值 = 现行规范 / 2002版）",
                   this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    if (!comparison_.comparable) {
        auto* notice = new QLabel(qs(comparison_.notice), this);
        notice->setObjectName("compareNotice");
        notice->setWordWrap(true);
        layout->addWidget(notice);
    } else {
        auto* table = new QTableWidget(static_cast<int>(comparison_.fields.size()), 5, this);
        table->setObjectName("compareTable");
        table->setHorizontalHeaderLabels({"项目", "2002版", "现行规范", "比值", "变化原因"});
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setWordWrap(true);
        int row = 0;
        for (const project::ComparedField& f : comparison_.fields) {
            QString why;
            for (const std::string& c : f.changes) why += (why.isEmpty() ? "" : "\n") + qs(c);
            const QString ratio = f.ratio ? QString::number(*f.ratio, 'f', 3) : QStringLiteral("—");
            const QString cells[] = {
                fieldName(f), f.text2002.empty() ? QStringLiteral("—") : qs(f.text2002),
                f.textCurrent.empty() ? QStringLiteral("—") : qs(f.textCurrent), ratio,
                f.differs ? why : "相同" + (why.isEmpty() ? "" : "\n" + why)};
            for (int col = 0; col < 5; ++col) {
                auto* item = new QTableWidgetItem(cells[col]);
                if (col >= 1 && col <= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // A result the editions give differently stands out.
                if (f.differs) {
                    QFont bold = item->font();
                    bold.setBold(col >= 1 && col <= 3);
                    item->setFont(bold);
                    item->setBackground(QColor(255, 250, 205));
                }
                table->setItem(row, col, item);
            }
            ++row;
        }
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        for (int col = 1; col <= 3; ++col)
            table->horizontalHeader()->setSectionResizeMode(col, QHeaderView::ResizeToContents);
        table->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
        // Rows as tall as their wrapped reasons at the widths the columns finally take.
        connect(table->horizontalHeader(), &QHeaderView::sectionResized, table,
                [table] { table->resizeRowsToContents(); });
        QTimer::singleShot(0, table, [table] { table->resizeRowsToContents(); });
        layout->addWidget(table, 1);
        QString notes = runNotes(comparison_);
        if (comparison_.fields.empty())
            notes.prepend("本页没有结果栏，两版的结果见导出的对比计算书。\n");
        for (const std::string& change : comparison_.pageChanges)
            notes += (notes.isEmpty() ? "" : "\n") + QString("两版差别：") + qs(change);
        if (!notes.isEmpty()) {
            auto* said = new QLabel(notes, this);
            said->setObjectName("compareNotes");
            said->setWordWrap(true);
            layout->addWidget(said);
        }
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("关闭", QDialogButtonBox::RejectRole);
    QPushButton* exportButton = buttons->addButton("导出对比计算书…", QDialogButtonBox::ActionRole);
    exportButton->setObjectName("compareExport");
    connect(exportButton, &QPushButton::clicked, this, &CompareDialog::exportDialog);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Most of the main window, within the screen: the table wants width for its reasons.
    QSize size(1400, 860);
    if (parent)
        size = size.boundedTo(parent->window()->size() * 0.95);
    else if (const QScreen* s = screen())
        size = size.boundedTo(s->availableSize());
    resize(size.expandedTo(QSize(480, 320)));
}

std::optional<std::string> CompareDialog::exportTo(const QString& path) const {
    return project::exportBook(project::comparisonBook(comparison_, header_), path.toStdString());
}

void CompareDialog::exportDialog() {
    const QStringList filters = {"PDF 文件 (*.pdf)", "ODF 文本 (*.odt)", "网页 (*.html *.htm)",
                                 "文本文件 (*.txt)"};
    const char* const suffixes[] = {"pdf", "odt", "html", "txt"};
    QString chosen = filters.front();
    QString path = QFileDialog::getSaveFileName(this, "导出两版对比",
                                                qs(comparison_.caption) + "-两版对比.pdf",
                                                filters.join(";;"), &chosen);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".") + suffixes[std::max<qsizetype>(0, filters.indexOf(chosen))];
    if (const auto error = exportTo(path)) {
        QMessageBox box(
            QMessageBox::Critical, "导出两版对比",
            QStringLiteral("无法导出“%1”：\n%2").arg(QFileInfo(path).fileName(), qs(*error)),
            QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

CompareDialog* openEditionComparison(QWidget* parent, const Page* page,
                                     const project::BookHeader& header) {
    if (!page) {
        QMessageBox box(QMessageBox::Information, title, "请先打开要对比的计算页面。",
                        QMessageBox::Ok, parent);
        box.exec();
        return nullptr;
    }
    auto result = project::compareInputs(page->name(), project::captureInputs(*page));
    if (auto* error = std::get_if<std::string>(&result)) {
        QMessageBox box(QMessageBox::Critical, title, qs(*error), QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return nullptr;
    }
    auto* dialog =
        new CompareDialog(std::get<project::Comparison>(std::move(result)), header, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace daimo::gui
