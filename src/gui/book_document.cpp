#include "gui/book_document.h"

#include "gui/fonts.h"
#include "project/document.h"
#include "project/standard_signs.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <mutex>

static void registerBookResources() {
    // Outside any namespace: the macro declares the resource initialiser.
    Q_INIT_RESOURCE(daimo_resources);
}

namespace daimo::gui {

QPageLayout bookPageLayout() {
    // The document's print adds 2 cm all round (and the page numbers below); a printer that
    // cannot print to the edge widens these.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

namespace {

constexpr int titlePoints = 16;
constexpr int headerPoints = 10;
constexpr int reportPoints = 9;
constexpr qreal minimumReportPoints = 6.5;
constexpr int drawingWidth = 420; // widest drawing in the book, in document pixels
// The text width of the book's page in document pixels (1/96 inch): QTextDocument::print
// sets 2 cm margins of its own inside the page's (none, see bookPageLayout).
const int textWidth =
    int((bookPageLayout().paintRect(QPageLayout::Inch).width() - 2 * 2 / 2.54) * 96);
constexpr int drawingOversample = 3; // image pixels per document pixel, for print

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QString drawingPath(const std::string& resource) {
    return QStringLiteral(":/drawings/") + q(resource);
}

// The book's faces: the program's CJK faces with the symbol font behind them; in an ODF file
// (read in Word or WPS, where those are seldom installed) the fixed-pitch 新宋体 first, so the
// report's columns stay in line.
QFont bookFont(bool mono, int points, BookSigns signs = BookSigns::Drawn) {
    QStringList families;
    if (signs == BookSigns::Mapped) families << (mono ? "NSimSun" : "SimHei");
    families << (mono ? "Noto Sans Mono CJK SC" : "Noto Sans CJK SC") << symbolFamily;
    QFont font(families.front());
    font.setFamilies(families);
    if (mono) font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(points);
    return font;
}

void setBookFont(QTextCharFormat& format, const QFont& font) {
    format.setFont(font);
    // Qt 6.4's ODF writer names the face from the single-family property only.
    format.setProperty(QTextFormat::OldFontFamily, font.families().value(0));
}

// Inserts text at the cursor in format; mapped, each sign becomes its run.
void insertText(QTextCursor& cursor, const std::string& text, const QTextCharFormat& format,
                BookSigns signs) {
    if (signs == BookSigns::Drawn) {
        cursor.insertText(q(text), format);
        return;
    }
    for (const project::Run& run : project::richRuns(text)) {
        QTextCharFormat f = format;
        if (run.script == project::Script::Super)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (run.script == project::Script::Sub)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        cursor.insertText(q(run.text), f);
    }
}

// The drawing as an image resource of doc; its name, or empty when it cannot be drawn.
QString addDrawing(QTextDocument& doc, const std::string& resource, int widest, QSize& shown) {
    QSvgRenderer renderer;
    const QString path = drawingPath(resource);
    if (!QFile::exists(path) || !renderer.load(path)) return {};
    QSize natural = renderer.defaultSize();
    if (natural.isEmpty()) return {};
    if (natural.width() > widest)
        natural = QSize(widest, natural.height() * widest / natural.width());
    QImage image(natural * drawingOversample, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    const QString name = QStringLiteral("drawing:") + q(resource);
    doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    shown = natural;
    return name;
}

qreal reportPointSize(const std::vector<std::string>& lines, BookSigns signs) {
    static const QRegularExpression trailingSpace(QStringLiteral("\\s+$"));
    // The widest line measured at the report's size (the screen's pixels), scaled to fit.
    const QFontMetricsF metrics(bookFont(true, reportPoints));
    qreal widest = 0;
    for (const std::string& line : lines) {
        const std::string shown = signs == BookSigns::Drawn ? line : project::plainSigns(line);
        // Trailing spaces hang past the margin; they make no line wider.
        const qreal advance = metrics.horizontalAdvance(q(shown).remove(trailingSpace));
        widest = std::max(widest, advance);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96;
    if (widest <= 0) return reportPoints;
    const qreal fits = reportPoints * (textWidth / 96.0) / (widest / dpi);
    return std::clamp(std::floor(fits * 2) / 2, minimumReportPoints, qreal(reportPoints));
}

// daimo-cli: a PDF or ODF book needs fonts, so a GUI application, on no screen, for the time
// of the writing; null when the program has its own.
std::unique_ptr<QGuiApplication> applicationForWriting() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static int argc = 1;
    static char name[] = "daimo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

void ensureBookResources() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        if (!QFile::exists(symbolFontResource)) registerBookResources();
    });
}

void prepareBookFonts() {
    ensureBookResources();
    // Checked each time: an application made for one writing takes its fonts along.
    if (!QFontDatabase::families().contains(symbolFamily))
        QFontDatabase::addApplicationFont(symbolFontResource);
}

std::unique_ptr<QTextDocument> bookDocument(const project::Book& book, BookSigns signs) {
    prepareBookFonts();
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(bookFont(true, headerPoints, signs));
    doc->setDocumentMargin(0);
    QTextCursor cursor(doc.get());

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(8);
    QTextCharFormat title;
    setBookFont(title, bookFont(false, titlePoints, signs));
    title.setFontWeight(QFont::Bold);
    cursor.setBlockFormat(centred);
    insertText(cursor, book.caption, title, signs);

    const auto fields = project::headerFields(book);
    QTextTableFormat tableFormat;
    tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tableFormat.setBorder(0.5);
    tableFormat.setCellPadding(3);
    tableFormat.setCellSpacing(0);
    // Fixed widths (the ODF writer cannot write percentages), which it writes as points.
    const qreal width = signs == BookSigns::Mapped ? textWidth * 0.75 : textWidth;
    tableFormat.setWidth(QTextLength(QTextLength::FixedLength, width));
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, width * 0.18),
                                           QTextLength(QTextLength::FixedLength, width * 0.82)});
    QTextTable* table = cursor.insertTable(int(fields.size()), 2, tableFormat);
    // The header in the report's face too: the proportional CJK face shapes digits beside
    // Latin letters into glyphs the PDF's text map cannot name ("WQ1" would read as "WQ").
    QTextCharFormat plain;
    setBookFont(plain, bookFont(true, headerPoints, signs));
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    for (int r = 0; r < int(fields.size()); ++r) {
        QTextCursor label = table->cellAt(r, 0).firstCursorPosition();
        insertText(label, fields[std::size_t(r)].first, bold, signs);
        QTextCursor value = table->cellAt(r, 1).firstCursorPosition();
        insertText(value, fields[std::size_t(r)].second, plain, signs);
    }
    cursor.movePosition(QTextCursor::End);

    // The drawings side by side in one line, each at most its share of the text width.
    std::vector<std::pair<QString, QSize>> drawings;
    for (const std::string& resource : book.drawings) {
        QSize shown;
        const int share = textWidth / std::max<int>(1, int(book.drawings.size())) - 24;
        const QString name = addDrawing(*doc, resource, std::min(share, drawingWidth), shown);
        if (!name.isEmpty()) drawings.emplace_back(name, shown);
    }
    if (!drawings.empty()) {
        QTextBlockFormat block = centred;
        block.setTopMargin(8);
        cursor.insertBlock(block);
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            if (i) cursor.insertText(QStringLiteral("  "));
            QTextImageFormat image;
            image.setName(drawings[i].first);
            image.setWidth(drawings[i].second.width());
            image.setHeight(drawings[i].second.height());
            cursor.insertImage(image);
        }
    }

    // The report at the size that fits its widest line on the page (the lines keep their
    // columns); a still wider line wraps rather than being cut off.
    QTextBlockFormat reportBlock;
    QTextCharFormat report;
    setBookFont(report, bookFont(true, reportPoints, signs));
    report.setFontPointSize(reportPointSize(book.lines, signs));
    QTextBlockFormat first = reportBlock;
    first.setTopMargin(10);
    for (std::size_t i = 0; i < book.lines.size(); ++i) {
        cursor.insertBlock(i == 0 ? first : reportBlock, report);
        insertText(cursor, book.lines[i], report, signs);
    }
    return doc;
}

} // namespace daimo::gui

namespace daimo::project {

std::optional<std::string> renderDocument(const Book& book, DocumentFormat format,
                                          std::string& bytes) {
    const std::unique_ptr<QGuiApplication> own = gui::applicationForWriting();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::string("PDF和ODT文件需要图形界面程序");
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (format == DocumentFormat::Odt) {
        const auto doc = gui::bookDocument(book, gui::BookSigns::Mapped);
        QTextDocumentWriter writer(&buffer, "odf");
        // A package ends with its central directory; a cut one does not open.
        if (!writer.write(doc.get()) || !data.startsWith("PK\x03\x04") ||
            data.lastIndexOf("PK\x05\x06") < std::max<qsizetype>(0, data.size() - 65557))
            return std::string("生成ODF文件时出错");
    } else {
        const auto doc = gui::bookDocument(book, gui::BookSigns::Drawn);
        {
            QPdfWriter writer(&buffer);
            writer.setPageLayout(gui::bookPageLayout());
            writer.setResolution(300);
            writer.setTitle(QString::fromStdString(book.caption));
            writer.setCreator(QString::fromStdString(book.program));
            doc->print(&writer);
        }
        // QPdfWriter says nothing on failure: the PDF must run from its header to its end mark.
        if (!data.startsWith("%PDF-") || data.lastIndexOf("%%EOF") < data.size() - 1024)
            return std::string("生成PDF文件时出错");
    }
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return std::nullopt;
}

std::string drawingSvg(const std::string& resource) {
    gui::ensureBookResources();
    QFile file(gui::drawingPath(resource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

} // namespace daimo::project
