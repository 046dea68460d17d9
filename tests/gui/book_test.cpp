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
#include <QRegularExpression>
#include <QStandardPaths>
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
        // The text layer is the characters shown: found as they are, no radical, no private use.
        const QString raw = run("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
        QVERIFY(!raw.isEmpty());
        for (const char* word : {"工程名称", "混凝土", "满足要求", "kN/m³", "mm²", "裂缝宽度"})
            QVERIFY2(raw.contains(QString::fromUtf8(word)), word);
        for (const QChar c : raw) {
            QVERIFY2(c.unicode() < 0x2F00 || c.unicode() > 0x2FDF, "a Kangxi radical");
            QVERIFY2(c.unicode() < 0xE000 || c.unicode() > 0xF8FF, "a private-use sign");
        }
        // Without blanks and line ends: a long line wraps on the page.
        const auto bare = [](QString t) { return t.remove(QRegularExpression("\\s")); };
        const QString text = bare(raw);
        for (const std::string& field :
             {header.project, header.member, header.designer, header.checker, header.date})
            QVERIFY2(text.contains(bare(q(field))), field.c_str());
        QVERIFY(text.contains(q(page->caption())));
        for (const std::string& line : signedLines(*page))
            QVERIFY2(text.contains(bare(q(project::plainSigns(line)))), line.c_str());

        // Every page headed with the project and member and numbered of how many.
        const int pages =
            run("pdfinfo", {path}).section("Pages:", 1).simplified().section(' ', 0, 0).toInt();
        QVERIFY(pages >= 2);
        for (int i = 1; i <= pages; ++i) {
            QString one = run("pdftotext", {"-f", QString::number(i), "-l", QString::number(i),
                                            "-enc", "UTF-8", path, "-"});
            QVERIFY2(one.contains(QStringLiteral("工程名称：某住宅楼地下室")), qPrintable(one));
            QVERIFY(one.contains(QStringLiteral("构件：外墙WQ1")));
            QVERIFY(one.remove(' ').contains(QStringLiteral("第%1页共%2页").arg(i).arg(pages)));
        }

        // name type encoding emb sub uni object ID: every font embedded.
        const QStringList fonts = run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& f : fonts) {
            const QStringList cols = f.split(' ', Qt::SkipEmptyParts);
            QVERIFY(cols.size() >= 5);
            QVERIFY2(cols.contains("yes"), qPrintable(f));
        }
    }

    void odtHoldsHeaderAndMappedReport() {
        const auto page = calculatedForm1();
        const QString path = dir.filePath("form1.odt");
        const auto error = project::exportBook(*page, header, path.toStdString());
        QVERIFY2(!error, error ? error->c_str() : "");
        keep(path);
        QVERIFY(run("unzip", {"-t", path}).contains("No errors"));
        QCOMPARE(run("unzip", {"-p", path, "mimetype"}),
                 QStringLiteral("application/vnd.oasis.opendocument.text"));
        const QString content = run("unzip", {"-p", path, "content.xml"});
        QVERIFY(content.contains(q(header.project)));
        QVERIFY(content.contains(q(header.checker)));
        // ODF: the bar's stand-in in the text, superscripts as raised runs, no private use.
        QVERIFY(content.contains("实配钢筋为：Φ"));
        QVERIFY(content.contains("<text:span text:style-name=\"Sup\">3</text:span>"));
        for (const project::SignMapping& m : project::signTable())
            QVERIFY(!content.contains(QChar(char16_t(m.code))));
        // The drawings go along as pictures.
        QVERIFY(run("unzip", {"-l", path}).contains("Pictures/"));
        // Every text style names its Asian face, size and weight, and Chinese; the pages are
        // headed and numbered; a wrapped report line hangs.
        const QString styles = run("unzip", {"-p", path, "styles.xml"});
        const int texts = styles.count("<style:text-properties style:font-name=");
        QVERIFY(texts >= 6);
        for (const char* attribute :
             {"style:font-name-asian=", "style:font-size-asian=", "style:font-weight-asian=",
              "style:language-asian=\"zh\"", "style:country-asian=\"CN\""})
            QCOMPARE(styles.count(attribute), texts);
        QVERIFY(styles.contains("<text:page-number"));
        QVERIFY(styles.contains("<text:page-count"));
        QVERIFY(styles.contains(
            QStringLiteral("工程名称：某住宅楼地下室<text:s text:c=\"4\"/>构件：外墙WQ1")));
        QVERIFY(styles.contains("fo:font-size=\"9pt\" style:font-size-asian=\"9pt\""));
        QVERIFY(styles.contains("fo:margin-left=\"1.2cm\" fo:text-indent=\"-1.2cm\""));
    }

    // Where LibreOffice is installed: it opens the file and lays it out headed and numbered.
    void odtOpensInLibreOffice() {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty()) QSKIP("LibreOffice is not installed");
        const auto page = calculatedForm1();
        const QString path = dir.filePath("office.odt");
        QVERIFY(!project::exportBook(*page, header, path.toStdString()));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path()); // a profile of its own
        p.setProcessEnvironment(env);
        p.start(office, {"--headless", "--convert-to", "pdf", "--outdir", dir.path(), path});
        QVERIFY(p.waitForFinished(180000));
        const QString pdf = dir.filePath("office.pdf");
        QVERIFY2(QFile::exists(pdf), p.readAllStandardError().constData());
        const QString text = run("pdftotext", {"-enc", "UTF-8", pdf, "-"}).remove(' ');
        QVERIFY(text.contains(QStringLiteral("工程名称：某住宅楼地下室")));
        QVERIFY(text.contains(QStringLiteral("第1页共")));
        QVERIFY(text.contains(QStringLiteral("混凝土")));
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

    void theExportIsNamedAfterTheMemberAndThePage() {
        const auto page = createPage("Form18");
        QCOMPARE(gui::defaultBookName(*page, {}), QStringLiteral("梁配筋.pdf"));
        project::BookHeader h;
        h.member = " KL-1/2 ";
        QCOMPARE(gui::defaultBookName(*page, h), QStringLiteral("KL-1_2-梁配筋.pdf"));
        QCOMPARE(gui::defaultBookName(*calculatedForm1(), header),
                 QStringLiteral("外墙WQ1-单层地下室侧墙计算.pdf"));
    }

    // A report is the calculation's: it takes no keys, so the book is what the page computed.
    void aReportTakesNoTyping() {
        gui::MainWindow window;
        QVERIFY(showActive(window));
        window.showPage("Form1");
        gui::PageWindow* pw = window.pageWindow("Form1");
        QVERIFY(pw);
        auto* report = pw->findChild<QPlainTextEdit*>("Text20");
        QVERIFY(report && report->isReadOnly());
    }

    void copyBookPutsBothFormats() {
        const auto page = calculatedForm1();
        QApplication::clipboard()->clear();
        gui::copyBook(*page, header);
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime && mime->hasText() && mime->hasHtml());
        // The header block comes along.
        QVERIFY(mime->text().contains(QStringLiteral("工程名称：某住宅楼地下室")));
        QVERIFY(mime->text().contains(QStringLiteral("构件：外墙WQ1")));
        QVERIFY(mime->html().contains(QStringLiteral("某住宅楼地下室")));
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
