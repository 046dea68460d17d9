// The calculation book in the Qt layer: PDF and ODF files read back with the tools a reader
// has (pdftotext, pdffonts, unzip), copy from a report box and 复制计算书, and the header dialog.
#include "support.h"

#include "app/driver.h"
#include "app/menu.h"
#include "app/signs.h"
#include "gui/book.h"
#include "project/standard_signs.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>

using namespace daimo;

namespace {

const project::BookHeader header{"某住宅楼地下室", "外墙WQ1", "张工", "李工", "2026-12-26"};

// Standard output of a tool; empty (and a warning) when it could not run.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode()) {
        qWarning() << program << args << p.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Runs of spaces as one, so a line matches however a tool spaced it; compatibility forms as
// their characters: Qt's PDF names some CJK glyphs by the Kangxi radical they share (工 as ⼯).
QString simplified(const QString& s) {
    return s.normalized(QString::NormalizationForm_KC).simplified();
}

// DAIMO_KEEP_BOOK=DIR keeps the written books there, to look at.
void keep(const QString& path) {
    const QString dir = qEnvironmentVariable("DAIMO_KEEP_BOOK");
    if (!dir.isEmpty()) QFile::copy(path, QDir(dir).filePath(QFileInfo(path).fileName()));
}

std::unique_ptr<Page> calculatedForm1() {
    auto page = createPage("Form1");
    runAction(*page, "Command1");
    return page;
}

// The report lines of Form1 that carry a sign: kN/m³ of the soil, the bar sign, mm².
std::vector<std::string> signedLines(const Page& page) {
    std::vector<std::string> lines;
    for (const std::string& line : project::makeBook(page, header).lines)
        if (line.find(sup3) != std::string::npos || line.find(bar) != std::string::npos ||
            line.find(sup2) != std::string::npos)
            lines.push_back(line);
    return lines;
}

} // namespace

class BookTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ModalWatch> watch;
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        initGuiTests();
        QVERIFY(dir.isValid());
    }
    void init() { watch = std::make_unique<ModalWatch>(); }
    void cleanup() {
        QVERIFY2(watch->unexpected().isEmpty(), qPrintable(watch->unexpected().join("; ")));
        QCOMPARE(watch->pending(), 0);
        watch.reset();
    }

    void pdfHoldsHeaderReportAndEmbeddedFonts() {
        const auto page = calculatedForm1();
        const QString path = dir.filePath("form1.pdf");
        const auto error = project::exportBook(*page, header, path.toStdString());
        QVERIFY2(!error, error ? error->c_str() : "");

        keep(path);
        const QString text = simplified(run("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}));
        QVERIFY(!text.isEmpty());
        for (const std::string& field :
             {header.project, header.member, header.designer, header.checker, header.date})
            QVERIFY2(text.contains(simplified(q(field))), field.c_str());
        QVERIFY(text.contains(simplified(q(page->caption()))));
        // The PDF draws the signs with the embedded symbol font; its text keeps their code
        // points, as the program's report does.
        const auto lines = signedLines(*page);
        QVERIFY(lines.size() >= 3);
        for (const std::string& line : lines)
            QVERIFY2(text.contains(simplified(q(line))), line.c_str());

        // name type encoding emb sub uni object ID: every font embedded.
        const QStringList fonts = run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        bool cjk = false, symbols = false;
        for (const QString& f : fonts) {
            const QStringList cols = f.split(' ', Qt::SkipEmptyParts);
            QVERIFY(cols.size() >= 5);
            QVERIFY2(cols.contains("yes"), qPrintable(f));
            cjk |= f.contains("NotoSans");
            symbols |= f.contains("DaimoSymbols");
        }
        QVERIFY2(cjk && symbols, qPrintable(fonts.join('\n')));
    }

    void odtHoldsHeaderAndMappedReport() {
        const auto page = calculatedForm1();
        const QString path = dir.filePath("form1.odt");
        const auto error = project::exportBook(*page, header, path.toStdString());
        QVERIFY2(!error, error ? error->c_str() : "");
        keep(path);
        const QString content = run("unzip", {"-p", path, "content.xml"});
        QVERIFY(content.contains(q(header.project)));
        QVERIFY(content.contains(q(header.checker)));
        // ODF: the bar's stand-in in the text, superscripts as raised runs, no private use.
        QVERIFY(content.contains("实配钢筋为：Φ"));
        QVERIFY(content.contains("style:text-position=\"super"));
        for (const project::SignMapping& m : project::signTable())
            QVERIFY(!content.contains(QChar(char16_t(m.code))));
        // The drawings go along as pictures.
        QVERIFY(run("unzip", {"-l", path}).contains("Pictures/"));
    }

    void reportBoxCopiesStandardTextAndSuperscripts() {
        gui::MainWindow window;
        QVERIFY(showActive(window));
        window.showPage("Form1");
        gui::PageWindow* pw = window.pageWindow("Form1");
        QVERIFY(pw);
        auto* calc = pw->findChild<QWidget*>("Command1");
        QTest::mouseClick(calc, Qt::LeftButton);
        auto* report = pw->findChild<QPlainTextEdit*>("Text20");
        QVERIFY(report && report->toPlainText().contains(QChar(0xE011)));
        QApplication::clipboard()->clear();
        report->setFocus();
        report->selectAll();
        QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime && mime->hasText() && mime->hasHtml());
        QVERIFY(mime->text().contains("kN/m³"));
        QVERIFY(!mime->text().contains(QChar(0xE011)));
        QVERIFY(mime->html().contains("kN/m<sup>3</sup>"));
        // The copy is the report as shown, line for line.
        const auto lines = project::makeBook(pw->page(), {}).lines;
        QCOMPARE(mime->text().split('\n').first(), q(project::plainSigns(lines.front())));
    }

    // A long report takes the keys once typing pauses; the book takes them at once.
    void theBookHasWhatWasJustTypedIntoALongReport() {
        gui::MainWindow window;
        QVERIFY(showActive(window));
        window.showPage("Form1");
        gui::PageWindow* pw = window.pageWindow("Form1");
        QVERIFY(pw);
        auto* report = pw->findChild<QPlainTextEdit*>("Text20");
        report->setPlainText((QString(50, 'x') + '\n').repeated(2000));
        report->setFocus();
        report->moveCursor(QTextCursor::End);
        QTest::keyClicks(report, "typed");
        QApplication::clipboard()->clear();
        window.findChild<QAction*>("fileCopy")->trigger();
        QVERIFY(QApplication::clipboard()->text().contains("typed"));
    }

    void copyBookPutsBothFormats() {
        const auto page = calculatedForm1();
        QApplication::clipboard()->clear();
        gui::copyBook(*page);
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime && mime->hasText() && mime->hasHtml());
        const auto lines = signedLines(*page);
        for (const std::string& line : lines) {
            QVERIFY(mime->text().contains(q(project::plainSigns(line))));
            QVERIFY(mime->html().contains(q(project::htmlSigns(line))));
        }
    }

    void printAndPreviewOpenTheirDialogs() {
        const auto page = calculatedForm1();
        // Each dialog shows modally and is closed by the watch; nothing is printed.
        watch->expect(1);
        gui::printBook(nullptr, *page, header);
        watch->expect(1, [] {
            const QString dir = qEnvironmentVariable("DAIMO_KEEP_BOOK");
            if (!dir.isEmpty())
                QApplication::activeModalWidget()->grab().save(QDir(dir).filePath("preview.png"));
            return QString();
        });
        gui::previewBook(nullptr, *page, header);
        QCOMPARE(watch->seen().size(), 2);
        QCOMPARE(watch->seen()[1].title, QStringLiteral("打印预览"));
    }

    void headerDialogEditsOrLeavesTheFields() {
        for (const bool accept : {true, false}) {
            project::BookHeader h = header;
            QTimer::singleShot(0, [accept] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog && dialog->objectName() == "bookHeader");
                dialog->findChild<QLineEdit*>("member")->setText("顶板DB2");
                dialog->findChild<QLineEdit*>("date")->setText("2027-01-05");
                QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject");
            });
            QCOMPARE(gui::editBookHeader(nullptr, h), accept);
            project::BookHeader expected = header;
            if (accept) expected.member = "顶板DB2", expected.date = "2027-01-05";
            QVERIFY(h == expected);
        }
    }
};

QTEST_MAIN(BookTest)
#include "book_test.moc"
