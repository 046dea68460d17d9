#include "project/book_document.h"

#include "gui/fonts.h"
#include "project/document.h"
#include "project/standard_signs.h"

#include <QAbstractTextDocumentLayout>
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
#include <QPen>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextCursor>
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
constexpr int reportPoints = 9;   // never smaller: long lines wrap instead
constexpr int runningPoints = 8;  // the running header and the page number
constexpr int hangingChars = 6;   // a wrapped line goes on this far in
constexpr int drawingWidth = 420; // widest drawing in the book, in document pixels
// The page's margins in mm: the running header stands in the top one, the number in the foot.
constexpr qreal sideMargin = 20, topMargin = 25, bottomMargin = 22;
constexpr qreal runningHeaderAt = 12, pageNumberFromFoot = 11;
// The text width in document pixels (1/96 inch).
const int textWidth = int((210 - 2 * sideMargin) / 25.4 * 96);
constexpr int drawingOversample = 3; // image pixels per document pixel, for print

qreal mmToPixels(qreal mm) {
    return mm / 25.4 * 96;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QString drawingPath(const std::string& resource) {
    return QStringLiteral(":/drawings/") + q(resource);
}

// The book's faces. PDF and print: 文泉驿 first, whose characters each have a glyph of their own
// (Noto CJK shares 工, 土, 日 … with the Kangxi radicals, and a PDF's text would then name the
// radical); DejaVu for the superscript signs it lacks; Noto CJK and the symbol font behind. An
// ODF file (read in Word or WPS, where those are seldom installed) names 新宋体 and 黑体 first.
QFont bookFont(bool mono, int points, BookSigns signs = BookSigns::Drawn) {
    QStringList families;
    if (signs == BookSigns::Mapped) families << (mono ? "NSimSun" : "SimHei");
    if (mono)
        families << "WenQuanYi Micro Hei Mono"
                 << "DejaVu Sans Mono"
                 << "Noto Sans Mono CJK SC";
    else
        families << "WenQuanYi Micro Hei"
                 << "DejaVu Sans"
                 << "Noto Sans CJK SC";
    families << symbolFamily;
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

// Inserts text at the cursor in format, each sign as its character or its raised run.
void insertText(QTextCursor& cursor, const std::string& text, const QTextCharFormat& format,
                BookSigns signs) {
    const auto runs =
        signs == BookSigns::Drawn ? project::printRuns(text) : project::richRuns(text);
    for (const project::Run& run : runs) {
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

std::unique_ptr<QTextDocument> bookDocument(const project::Book& book, BookSigns signs,
                                            QPagedPaintDevice* device) {
    prepareBookFonts();
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(bookFont(true, headerPoints, signs));
    doc->setDocumentMargin(0);
    // A formula longer than the line goes on at a break, or anywhere when it has none.
    QTextOption wrapping = doc->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(wrapping);
    if (device) {
        // Laid out in the device's units, its pages the page size; lengths given in document
        // pixels (margins, widths, pictures) are scaled to it.
        doc->documentLayout()->setPaintDevice(device);
        doc->setPageSize(QSizeF(device->width(), device->height()));
        QTextFrameFormat root = doc->rootFrame()->frameFormat();
        root.setLeftMargin(mmToPixels(sideMargin));
        root.setRightMargin(mmToPixels(sideMargin));
        root.setTopMargin(mmToPixels(topMargin));
        root.setBottomMargin(mmToPixels(bottomMargin));
        doc->rootFrame()->setFrameFormat(root);
    }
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

    // The report at 9 pt; a line wider than the page goes on below, indented under its start.
    QTextCharFormat report;
    setBookFont(report, bookFont(true, reportPoints, signs));
    const qreal hang = QFontMetricsF(bookFont(true, reportPoints, signs))
                           .horizontalAdvance(QString(hangingChars, QLatin1Char('0')));
    QTextBlockFormat reportBlock;
    reportBlock.setLeftMargin(hang);
    reportBlock.setTextIndent(-hang);
    QTextBlockFormat first = reportBlock;
    first.setTopMargin(10);
    for (std::size_t i = 0; i < book.lines.size(); ++i) {
        cursor.insertBlock(i == 0 ? first : reportBlock, report);
        insertText(cursor, book.lines[i], report, signs);
    }
    return doc;
}

void printBookPages(const project::Book& book, QPagedPaintDevice& device) {
    const auto doc = bookDocument(book, BookSigns::Drawn, &device);
    QPainter painter(&device);
    if (!painter.isActive()) return;
    const qreal width = device.width(), height = device.height();
    const qreal perMm = device.logicalDpiY() / 25.4;
    const QFont running = bookFont(false, runningPoints);
    const QString left = QStringLiteral("工程名称：") +
                         q(project::plainSigns(book.header.project)) +
                         QStringLiteral("    构件：") + q(project::plainSigns(book.header.member));
    const QString right = q(project::plainSigns(book.caption));
    const int pages = doc->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i) device.newPage();
        painter.save();
        painter.translate(0, -i * height);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * height, width, height);
        painter.setClipRect(context.clip);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();

        // Every page says whose it is and which of how many.
        painter.setFont(running);
        painter.setPen(Qt::black);
        const QRectF band(sideMargin * perMm, (runningHeaderAt - 5) * perMm,
                          width - 2 * sideMargin * perMm, 5 * perMm);
        painter.drawText(band, Qt::AlignLeft | Qt::AlignBottom, left);
        painter.drawText(band, Qt::AlignRight | Qt::AlignBottom, right);
        painter.setPen(QPen(Qt::black, 0.2 * perMm));
        painter.drawLine(band.bottomLeft() + QPointF(0, 1 * perMm),
                         band.bottomRight() + QPointF(0, 1 * perMm));
        const QRectF foot(0, height - pageNumberFromFoot * perMm, width, 5 * perMm);
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("第 %1 页 共 %2 页").arg(i + 1).arg(pages));
    }
}

} // namespace daimo::gui

namespace daimo::project {

std::optional<std::string> renderDocument(const Book& book, DocumentFormat format,
                                          std::string& bytes) {
    const std::unique_ptr<QGuiApplication> own = gui::applicationForWriting();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::string("PDF和ODT文件需要图形界面程序");
    if (format == DocumentFormat::Odt) {
        bytes = gui::odtDocument(book);
        // A package ends with its central directory; a cut one does not open.
        const std::size_t end = bytes.rfind("PK\x05\x06");
        if (bytes.compare(0, 4, "PK\x03\x04") != 0 || end == std::string::npos ||
            end + 65557 < bytes.size())
            return std::string("生成ODF文件时出错");
        return std::nullopt;
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(gui::bookPageLayout());
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(book.caption));
        writer.setCreator(QString::fromStdString(book.program));
        gui::printBookPages(book, writer);
    }
    // QPdfWriter says nothing on failure: the PDF must run from its header to its end mark.
    if (!data.startsWith("%PDF-") || data.lastIndexOf("%%EOF") < data.size() - 1024)
        return std::string("生成PDF文件时出错");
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
